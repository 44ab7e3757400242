/*
 * Keeps a failed load from leading to a save. ShowDate saves the date shown, then loads the new
 * one through LoadUnderRule, which sets loaded_ and failure_; SaveData checks both before it lets
 * Save run.
 */
#include "core/shared/tracker.h"

namespace core {

TReadFailure ReadFailureOf(const FileError& error) {
    if (error.Path().empty())
        return {{}, error.what()};
    return {error.Path(), error.Reason()};
}

std::string ReadFailureText(const TReadFailure& failure) {
    std::string reason = failure.Reason;
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    const std::string said =
        failure.File.empty() ? reason : "Cannot read " + failure.File + ": " + reason;
    return said + " \u2014 nothing here is saved";
}

const std::optional<TReadFailure>& TTracker::ReadFailure() const {
    static const std::optional<TReadFailure> none;
    return none;
}

void TTracker::SetReadFailureListener(std::function<void(const TReadFailure&)>) {}

void TTrackerBase::ShowDate(TDateTime date) {
    // This stands outside the try of LoadUnderRule: an exception from Save leaves here before
    // anything is loaded.
    SaveData();
    LoadUnderRule(date, [&] { LoadDate(date); });
}

void TTrackerBase::SaveData() {
    if (loaded_ && !failure_)
        Save();
}

void TTrackerBase::LoadUnderRule(TDateTime date, const std::function<void()>& load) {
    try {
        load();
    } catch (const FileError& error) {
        // Set for a failed load too, so from here on failure_ alone holds back Save.
        loaded_ = true;
        failure_ = ReadFailureOf(error);
        ShowReadFailure(date, *failure_);
        if (listener_)
            listener_(*failure_);
        return;
    }
    loaded_ = true;
    if (failure_) {
        failure_.reset();
        ReadFailureCleared();
    }
}

} // namespace core
