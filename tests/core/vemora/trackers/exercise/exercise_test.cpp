/*
 * Runs an exercise log that keeps one file per year, with a row for each day, and the list of
 * activity names kept beside it. Workouts go in through Write and reach the disk with Save; a
 * fresh log then reads them back. Totals and week bars pull in the years they need, which matters
 * in early January, while the calendar marks rely on a year already read. The remaining tests
 * cover the calorie estimate and how damaged or foreign-format files are read.
 */
#include "core/shared/file_io.h"
#include "core/shared/grid.h"
#include "core/vemora/trackers/exercise/exercise.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vemora {
namespace {

using core::EncodeDate;

// In these cases the rate is twice the intensity plus 2 and the speed is the intensity plus 1:
// intensity 4 gives 10 calories a minute and 5 miles an hour, so 90 minutes burn 900. The verb
// moves from walking through jogging to Running as intensity rises, and the text is compared
// letter for letter.
TEST(ExerciseEstimate, CaloriesAndTheLikeLine) {
    struct Case {
        int hours, minutes, intensity, calories;
        const char* like;
    };
    const Case cases[] = {
        {1, 30, 4, 900, "10 calories/minute. Like jogging 5 miles/hour"},
        {0, 45, 3, 360, "8 calories/minute. Like walking 4 miles/hour"},
        {2, 0, 7, 1920, "16 calories/minute. Like Running 8 miles/hour"},
        {0, 0, 10, 0, "22 calories/minute. Like Running 11 miles/hour"},
        {0, 5, 0, 10, "2 calories/minute. Like walking 1 miles/hour"},
        {1, 0, 6, 840, "14 calories/minute. Like jogging 7 miles/hour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        EXPECT_EQ(EstimateCalories(c.hours, c.minutes, c.intensity), c.calories);
        EXPECT_EQ(IntensityLike(c.intensity), c.like);
    }
    EXPECT_EQ(JoinActivities({"Aerobics", "Yoga"}), "Aerobics and Yoga");
    EXPECT_EQ(JoinActivities({}), "");
}

class ExerciseFiles : public ::testing::Test {
protected:
    std::string Dir() const { return folder.Slash(); }
    void Write(const std::string& name, const std::string& text) {
        testfiles::WriteBytes(folder.File(name), text);
    }
    // A year file written by hand: `rows` maps a day of the year to its row's cells after the
    // date.
    void WriteYear(int year, const std::vector<std::pair<int, std::string>>& rows) {
        std::string text = "Date,Hours,Minutes,Intensity,Activities,Calories,Workout,Run,Bike,"
                           "Swim,Climb\r\n";
        // The date cell is just "x" because a day is found by its row number, not by its date
        // text. 366 rows are written for every year, leap year or not.
        for (int day = 1; day <= 366; ++day) {
            text += "x";
            for (const auto& [row, cells] : rows)
                if (row == day)
                    text += "," + cells;
            text += "\r\n";
        }
        Write(std::to_string(year) + ".txt", text);
    }

    testfiles::TempFolder folder{"exercise"};
};

TEST_F(ExerciseFiles, AWorkoutRoundTripsThroughTheYearFile) {
    TExerciseLog log(Dir());
    TWorkout workout;
    workout.Hours = 1;
    workout.Minutes = 30;
    workout.Intensity = 4;
    // "Boxing " ends in a blank that belongs to the name, so it has to survive the file unchanged.
    workout.Activities = {"Aerobics", "Boxing ", "Child Care"};
    workout.Calories = 900;
    workout.Workout = "  Aerobics and Boxing  ";
    workout.Run = 2.5;
    workout.Climb = 300;
    const core::TDateTime day = EncodeDate(2024, 5, 7);
    log.Write(day, workout);
    log.Save();

    core::TGrid stored;
    core::LoadGridFromFile(stored, folder.File("2024.txt"));
    EXPECT_EQ(stored.RowCells(0),
              (std::vector<std::string>{"Date", "Hours", "Minutes", "Intensity", "Activities",
                                        "Calories", "Workout", "Run", "Bike", "Swim", "Climb"}));
    // The activities share one cell as a comma-separated list of its own, with names that contain
    // a blank in quotes. The description loses its outer blanks, and distances left unset are
    // stored as 0.
    EXPECT_EQ(
        stored.RowCells(128),
        (std::vector<std::string>{"May 7", "1", "30", "4", "Aerobics,\"Boxing \",\"Child Care\"",
                                  "900", "Aerobics and Boxing", "2.5", "0", "0", "300"}));
    EXPECT_EQ(stored.Cell(0, 1), "January 1");
    // In a leap year 29 February has row 60, after 31 + 28 days, which keeps the later rows in
    // step with the day of the year.
    EXPECT_EQ(stored.Cell(0, 60), "February 29");

    TExerciseLog again(Dir());
    TWorkout read = again.Read(day);
    EXPECT_EQ(read.Workout, "Aerobics and Boxing");
    // The description was trimmed when it was stored, so the original text is put back before all
    // the other fields are compared at once.
    read.Workout = workout.Workout;
    EXPECT_EQ(read, workout);
}

TEST_F(ExerciseFiles, ADayOnlyLookedAtWritesNoFile) {
    TExerciseLog log(Dir());
    const core::TDateTime day = EncodeDate(2024, 5, 7);
    // Storing exactly what was read counts as no change, so browsing through days creates no year
    // file.
    log.Write(day, log.Read(day));
    log.Save();
    EXPECT_FALSE(std::filesystem::exists(folder.File("2024.txt")));
}

TEST_F(ExerciseFiles, ADamagedYearFileLoadsWhatItCan) {
    // Day 2: a ragged row with text where numbers belong; day 3: good values.
    Write("2024.txt", "Date,Hours\r\n\"January 1\"\r\n\"January 2\",abc,1.5,x,\"Yoga,Ghost\",lots,"
                      "\" \",2;5,-3\r\n\"January 3\",1,15,2,Yoga,150,Walk,1.5,0,0,0\r\n");
    TExerciseLog log(Dir());
    const TWorkout bad = log.Read(EncodeDate(2024, 1, 2));
    // A cell that does not fit its field reads as 0 without spoiling the rest of the row: "abc" is
    // no number, 1.5 is no whole number of minutes and "2;5" is no distance. A blank description
    // becomes empty, and the activities are still split into two names.
    EXPECT_EQ(bad.Hours, 0);
    EXPECT_EQ(bad.Minutes, 0);
    EXPECT_EQ(bad.Calories, 0);
    EXPECT_EQ(bad.Workout, "");
    EXPECT_EQ(bad.Run, 0);
    EXPECT_EQ(bad.Activities, (std::vector<std::string>{"Yoga", "Ghost"}));
    const TWorkout good = log.Read(EncodeDate(2024, 1, 3));
    EXPECT_EQ(good.Minutes, 15);
    EXPECT_EQ(good.Run, 1.5);
    // The file ends at 3 January, so a later day reads as an empty workout.
    EXPECT_EQ(log.Read(EncodeDate(2024, 12, 31)), TWorkout{});
}

TEST_F(ExerciseFiles, DistancesWrittenWithTheOtherSeparatorStillRead) {
    // The distance 2,5 needs quotes because a bare comma would start the next cell. Both locales
    // must read it as 2.5, so a file stays usable when the regional settings change.
    Write("2024.txt", "Date\r\n\"January 1\",0,0,0,,0,,\"2,5\",3.25\r\n");
    TExerciseLog english(Dir());
    EXPECT_EQ(english.Read(EncodeDate(2024, 1, 1)).Run, 2.5);
    core::Locale german;
    german.DecimalSeparator = ',';
    TExerciseLog log(Dir(), german);
    EXPECT_EQ(log.Read(EncodeDate(2024, 1, 1)).Run, 2.5);
    EXPECT_EQ(log.Read(EncodeDate(2024, 1, 1)).Bike, 3.25);
}

TEST_F(ExerciseFiles, CalendarMarksOnlyDaysWithADescriptionOfAYearInMemory) {
    WriteYear(2024, {{10, "1,0,0,,100,Swim"}, {11, "1,0,0,,100,\" \""}});
    TExerciseLog log(Dir());
    EXPECT_FALSE(log.HasWorkout(EncodeDate(2024, 1, 10))); // not read yet
    // Reading one day brings the whole year into memory. Before that, HasWorkout reports nothing
    // even though day 10 is in the file, since it does not load a year by itself.
    log.Read(EncodeDate(2024, 1, 1));
    EXPECT_TRUE(log.HasWorkout(EncodeDate(2024, 1, 10)));
    // Row 11 has calories but a blank description, and the description decides whether a day is
    // marked.
    EXPECT_FALSE(log.HasWorkout(EncodeDate(2024, 1, 11)));
    EXPECT_FALSE(log.HasWorkout(EncodeDate(2024, 1, 12)));
    EXPECT_FALSE(log.HasWorkout(EncodeDate(2023, 1, 10)));
}

// Early in January the last days of December come from the previous year's own file; this
// year's rows of the same day numbers (late December, later in the year) never count.
TEST_F(ExerciseFiles, TheWeekAtTheStartOfJanuaryReadsThePreviousYear) {
    // In 2023, rows 361, 362 and 365 are 27, 28 and 31 December. The large figures in the 2024
    // rows would show at once if a row of the wrong year or a day still to come were counted.
    WriteYear(2023, {{361, "0,0,0,,100,,1"}, {362, "0,0,0,,200"}, {365, "0,0,0,,400,,2.5"}});
    WriteYear(2024, {{1, "0,0,0,,1000"},
                     {3, "0,0,0,,3000,,0,0,0,300"},
                     {4, "0,0,0,,50000"},
                     {362, "0,0,0,,70000"},
                     {366, "0,0,0,,90000"}});
    TExerciseLog log(Dir());
    const core::TDateTime today = EncodeDate(2024, 1, 3);
    const std::vector<TCaloriesBar> bars = log.WeekCalories(today);
    // The week runs from seven days back up to today, both included, hence eight bars. Days
    // without a workout keep their bar with 0.
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(bars.front().Date, EncodeDate(2023, 12, 27));
    EXPECT_EQ(bars.back().Date, today);
    std::vector<int> calories;
    for (const TCaloriesBar& bar : bars)
        calories.push_back(bar.Calories);
    EXPECT_EQ(calories, (std::vector<int>{100, 200, 0, 0, 400, 1000, 0, 3000}));

    const TExerciseTotal total = log.Total(today, kExCalories);
    EXPECT_EQ(total.Week, 4700);  // 27 December 2023 .. today
    EXPECT_EQ(total.Month, 4700); // 4 December 2023 .. today; the 4th of January is to come
    // The year starts on 1 January: 1000 + 3000, without the 700 from December that the two other
    // windows include.
    EXPECT_EQ(total.Year, 4000);
    // Fat is calories divided by 3500 to one decimal: 4700 gives 1.3 and 4000 gives 1.1.
    EXPECT_EQ(CaloriesGrid(log, today), (std::vector<std::vector<std::string>>{
                                            {"Burned", "7 Days", "30 Days", "Year so far"},
                                            {"Calories", "4700 KCal", "4700 KCal", "4000 KCal"},
                                            {"Fat", "1.3 lbs", "1.3 lbs", "1.1 lbs"}}));
    const auto cardio = CardioGrid(log, today);
    ASSERT_EQ(cardio.size(), 5u);
    // The runs of 1 and 2.5 miles make 3.5, which is shown as 3.
    EXPECT_EQ(cardio[1], (std::vector<std::string>{"Run", "3 miles", "3 miles", "0 miles"}));
    EXPECT_EQ(cardio[4], (std::vector<std::string>{"Climb", "300 feet", "300 feet", "300 feet"}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("2022.txt")));
}

// A week of 3500 calories is a pound of fat; the month window reaches back 30 days, and a
// workout entered for tomorrow is not counted yet.
TEST_F(ExerciseFiles, FatRowAndWindowsEndingToday) {
    WriteYear(2024,
              {{100, "0,0,0,,3500"}, {70, "0,0,0,,35"}, {69, "0,0,0,,1000"}, {101, "0,0,0,,9999"}});
    TExerciseLog log(Dir());
    // Three quarters of a day are added so that a time of day must not shift the windows. Day 70
    // is exactly 30 days back and counts for the month, 3500 + 35; day 69 counts just for the
    // year, giving 4535.
    const auto grid = CaloriesGrid(log, EncodeDate(2024, 4, 9) + 0.75); // day 100, evening
    EXPECT_EQ(grid[1],
              (std::vector<std::string>{"Calories", "3500 KCal", "3535 KCal", "4535 KCal"}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"Fat", "1.0 lbs", "1.0 lbs", "1.3 lbs"}));
}

TEST_F(ExerciseFiles, ActivityList) {
    TActivityList list;
    EXPECT_EQ(list.Names().size(), 63u);
    EXPECT_EQ(list.Names().front(), "Aerobics");
    EXPECT_EQ(list.Names()[7], "Boxing ");
    EXPECT_EQ(list.Names().back(), "Yoga");
    // A missing file leaves the built-in names in place.
    list.Load(folder.File("missing.txt"));
    EXPECT_EQ(list.Names().size(), 63u);

    struct Case {
        const char* name;
        bool added;
    };
    // Names are compared without outer blanks and without regard to case, so " boxing" matches the
    // built-in "Boxing " and "ZUMBA" matches the "Zumba" added just before. Blank text and the
    // word "Activity" are refused as well.
    for (const Case& c : {Case{"yoga", false}, Case{"Activity", false}, Case{"   ", false},
                          Case{" boxing", false}, Case{"  Zumba ", true}, Case{"ZUMBA", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.Add(c.name), c.added);
    }
    EXPECT_EQ(list.Names().back(), "Zumba");
    // Deleting the first entry removes "Aerobics", which is why the saved file opens with
    // "Badminton". The index 500 lies past the end and changes nothing.
    list.Delete(0);
    list.Delete(500);
    list.Save(folder.File("activity.txt"));
    const std::string saved = testfiles::ReadBytes(folder.File("activity.txt"));
    EXPECT_EQ(saved.substr(0, 11), "Badminton\r\n");
    EXPECT_TRUE(saved.ends_with("\r\nYoga\r\nZumba\r\n"));

    // Loading replaces the built-in names, skips the empty line and accepts both kinds of line
    // ending as well as a last line without one. Saving writes CRLF after every name.
    Write("own.txt", "Walking\r\n\r\nCaf\xe9 dancing\nYoga");
    TActivityList own;
    own.Load(folder.File("own.txt"));
    EXPECT_EQ(own.Names(), (std::vector<std::string>{"Walking", "Caf\xc3\xa9 dancing", "Yoga"}));
    own.Save(folder.File("own.txt"));
    EXPECT_EQ(testfiles::ReadBytes(folder.File("own.txt")),
              "Walking\r\nCaf\xe9 dancing\r\nYoga\r\n"); // kept in its Windows code page
}

} // namespace
} // namespace vemora
