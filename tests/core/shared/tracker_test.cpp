#include "core/shared/tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

// Records what the base asks of it, in order.
class RecordingTracker : public TTrackerBase {
public:
    std::vector<std::string> calls;

protected:
    void LoadDate(TDateTime date) override {
        calls.push_back("load " + std::to_string(DayNumber(date)));
    }
    void Save() override { calls.push_back("save"); }
};

TEST(TrackerBase, SavesBeforeEachLoadButNothingBeforeTheFirst) {
    RecordingTracker tracker;
    tracker.SaveData();
    EXPECT_FALSE(tracker.Loaded());
    EXPECT_TRUE(tracker.calls.empty()); // an empty view never overwrites a day it has not read

    tracker.ShowDate(EncodeDate(2008, 3, 5));
    EXPECT_TRUE(tracker.Loaded());
    tracker.ShowDate(EncodeDate(2008, 3, 6));
    tracker.SaveData();
    EXPECT_EQ(tracker.calls,
              (std::vector<std::string>{"load 39512", "save", "load 39513", "save"}));
}

TEST(TrackerBase, AFailedLoadLeavesNothingToSave) {
    class FailingTracker : public TTrackerBase {
    public:
        int saves = 0;

    protected:
        void LoadDate(TDateTime) override { throw std::runtime_error("unreadable"); }
        void Save() override { ++saves; }
    } tracker;
    EXPECT_THROW(tracker.ShowDate(EncodeDate(2008, 3, 5)), std::runtime_error);
    EXPECT_FALSE(tracker.Loaded());
    tracker.SaveData();
    EXPECT_EQ(tracker.saves, 0);
}

} // namespace
} // namespace core
