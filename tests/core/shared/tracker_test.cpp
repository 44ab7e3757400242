#include "core/shared/tracker.h"

#include "core/shared/file_io.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace core {
namespace {

// Records what the base asks of it, in order. A date in `unreadable` reads a folder where its
// file should be, as a damaged home would.
class RecordingTracker : public TTrackerBase {
public:
    std::vector<std::string> calls;
    std::set<int> unreadable;
    std::string folder;

    // Loads another list of the date shown, as the to-do view does for a category.
    void LoadOther(TDateTime date) {
        LoadUnderRule(date, [&] { Read(date, "other "); });
    }

protected:
    void LoadDate(TDateTime date) override { Read(date, "load "); }
    void Save() override { calls.push_back("save"); }
    void ShowReadFailure(TDateTime date, const TReadFailure& failure) override {
        calls.push_back("failed " + std::to_string(DayNumber(date)) + " " +
                        std::filesystem::path(failure.File).filename().string());
    }
    void ReadFailureCleared() override { calls.push_back("cleared"); }

private:
    void Read(TDateTime date, const std::string& what) {
        if (unreadable.count(DayNumber(date)) != 0) {
            std::string content;
            ReadWholeFile(folder + std::to_string(DayNumber(date)) + ".txt", content);
        }
        calls.push_back(what + std::to_string(DayNumber(date)));
    }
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
        void ShowReadFailure(TDateTime, const TReadFailure&) override {}
        void ReadFailureCleared() override {}
    } tracker;
    EXPECT_THROW(tracker.ShowDate(EncodeDate(2008, 3, 5)), std::runtime_error);
    EXPECT_FALSE(tracker.Loaded());
    tracker.SaveData();
    EXPECT_EQ(tracker.saves, 0);
}

class TrackerReadFailure : public testing::Test {
protected:
    TrackerReadFailure() {
        tracker.folder = folder.Slash();
        for (int day : {39512, 39513})
            std::filesystem::create_directory(folder.File(std::to_string(day) + ".txt"));
        tracker.unreadable = {39512, 39513};
        tracker.SetReadFailureListener(
            [this](const TReadFailure& failure) { heard.push_back(failure); });
    }

    testfiles::TempFolder folder{"tracker"};
    RecordingTracker tracker;
    std::vector<TReadFailure> heard;
};

// The day asked for is shown (empty) whatever the load got through, and nothing is saved, by
// the host's save points or the date changes, until a load succeeds.
TEST_F(TrackerReadFailure, NothingIsSavedFromAFailedLoadUntilALoadSucceeds) {
    tracker.ShowDate(EncodeDate(2008, 3, 4));
    tracker.ShowDate(EncodeDate(2008, 3, 5));
    EXPECT_TRUE(tracker.Loaded());
    ASSERT_TRUE(tracker.ReadFailure().has_value());
    EXPECT_EQ(tracker.ReadFailure()->File, folder.File("39512.txt"));
    EXPECT_EQ(tracker.ReadFailure()->Reason, "It is a folder.");
    tracker.SaveData();
    tracker.ShowDate(EncodeDate(2008, 3, 6));
    tracker.ShowDate(EncodeDate(2008, 3, 7));
    EXPECT_FALSE(tracker.ReadFailure().has_value());
    tracker.SaveData();
    EXPECT_EQ(tracker.calls, (std::vector<std::string>{
                                 "load 39511", "save", "failed 39512 39512.txt",
                                 "failed 39513 39513.txt", "load 39514", "cleared", "save"}));
    // The listener hears each failure once the view shows it.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].File, folder.File("39513.txt"));
}

TEST_F(TrackerReadFailure, AFailedLoadOfTheFirstDateStillCountsAsShown) {
    tracker.ShowDate(EncodeDate(2008, 3, 5));
    EXPECT_TRUE(tracker.Loaded());
    EXPECT_TRUE(tracker.ReadFailure().has_value());
    tracker.SaveData();
    EXPECT_EQ(tracker.calls, (std::vector<std::string>{"failed 39512 39512.txt"}));
}

// A tracker that loads another list of the same date keeps the same rule, and a list that
// reads well lifts it again.
TEST_F(TrackerReadFailure, ALoadOfTheTrackersOwnKeepsTheRule) {
    tracker.ShowDate(EncodeDate(2008, 3, 4));
    tracker.LoadOther(EncodeDate(2008, 3, 5));
    tracker.SaveData();
    tracker.LoadOther(EncodeDate(2008, 3, 4));
    tracker.SaveData();
    EXPECT_EQ(tracker.calls, (std::vector<std::string>{"load 39511", "failed 39512 39512.txt",
                                                       "other 39511", "cleared", "save"}));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(ReadFailureText, NamesTheFileAndTheReason) {
    const struct {
        TReadFailure Failure;
        std::string Text;
    } cases[] = {
        {{"/home/a/2024-Sleep.txt", "It is a folder."},
         "Cannot read /home/a/2024-Sleep.txt: It is a folder \u2014 nothing here is saved"},
        {{"/home/a/2024.txt", "Permission denied"},
         "Cannot read /home/a/2024.txt: Permission denied \u2014 nothing here is saved"},
        // An error raised with its message only says it as it stands.
        {{"", "Cannot open file \"x.ini\". Bad."},
         "Cannot open file \"x.ini\". Bad \u2014 nothing here is saved"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFailureText(c.Failure), c.Text);
    EXPECT_EQ(ReadFailureOf(FileError("Cannot open file \"x.ini\". Bad.")),
              (TReadFailure{"", "Cannot open file \"x.ini\". Bad."}));
}

} // namespace
} // namespace core
