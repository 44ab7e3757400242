// Writes a Vemora home with a year of data in every tracker, up to today, for the whole-program
// start-up timing: basal readings and signs, weights, workouts, blood pressure readings, sleep
// and baby sleep, alarm lists, meals, to-do lists, health records and journal notes.
// Usage: make_startup_home HOME_DIR

#include "core/shared/alarm_rules.h"
#include "core/shared/clock.h"
#include "core/shared/datetime.h"
#include "core/shared/format.h"
#include "core/shared/list_file.h"
#include "core/shared/note_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// One fixed locale for labels and alarm entries, so the month and day names do not follow the
// machine's language.
const core::Locale& English = core::Locale::English();

// Makes the missing folders first, since an ofstream does not create them. Truncating lets a
// second run replace a file instead of adding to it, and binary mode keeps "\r\n" as written on
// every platform.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Gives a label such as "March 5", without the year, which the year tables carry in their file
// names.
std::string DayLabel(core::TDateTime day) {
    return core::FormatDateTime("mmmm d", day, English);
}

void WriteYear(const std::filesystem::path& home, int year) {
    const std::string y = std::to_string(year);
    const core::TDateTime first = core::EncodeDate(year, 1, 1);
    const int days = core::IsLeapYear(year) ? 366 : 365;
    // Each table starts with its header and gains one row per pass of the day loop, and is written
    // in one go after it.
    std::string basal = "Date,Farenheit,Celsius,BarHeight,Cycle Day,,\r\n";
    std::string weight = "Weight,Hours,Minutes,,,,,,,\r\n";
    std::string exercise = "Date,Hours,Minutes,Intensity,Activities,Calories,Description,Run,Bike,"
                           "Swim,Climb\r\n";
    std::string sleep = "Date,Farenheit,Celsius\r\n";
    std::string pressure = "Date,Time,Systolic,Diastolic,Pulse\r\n";
    for (int d = 0; d < days; ++d) {
        // A TDateTime counts in days, so adding d moves d days on: in 2008, d = 59 is February 29.
        const core::TDateTime day = first + d;
        const std::string label = "\"" + DayLabel(day) + "\"";
        // The first five days of every 28 carry the "P": d = 0 to 4, then 28 to 32. Both branches
        // begin with the comma, so the number of columns stays the same.
        basal += label + ",97.60,36.50," + std::to_string(d % 16 + 1) + (d % 28 < 5 ? ",P" : ",") +
                 ",*,S\r\n";
        weight += label + "," + std::to_string(150 + d % 7) + ".5,,,,,,,,\r\n";
        // The activities are quoted because they contain a comma, which would otherwise split them
        // into two columns.
        exercise += label + ",1,15,5,\"Aerobics,Yoga\"," + std::to_string(300 + d % 50) +
                    ",\"Aerobics and Yoga\",2.5,10,,\r\n";
        std::string slots;
        // Slots 0 to 13 and 45 to 47 are marked. These 17 half hours make the 8.5 hours written in
        // front of them, so a change to the bounds needs a change to that figure.
        for (int s = 0; s < 48; ++s)
            slots += s < 14 || s > 44 ? ",*" : ", ";
        sleep +=
            label + ",\"" + core::FormatDateTime("mmm d", day, English) + "\",8.5" + slots + "\r\n";
        // This date form has a comma before the year and needs its quotes. The three values cycle
        // through 110 to 139, 70 to 84 and 60 to 79, with different periods, so the rows vary.
        pressure += "\"" + core::FormatDateTime("mmm d, yyyy", day, English) + "\",\"8:00 AM\"," +
                    std::to_string(110 + d % 30) + "," + std::to_string(70 + d % 15) + "," +
                    std::to_string(60 + d % 20) + "\r\n";
    }
    Write(home / "Data/Basal" / (y + "-Basal.txt"), basal);
    Write(home / "Data/Weight" / (y + ".txt"), weight);
    Write(home / "Data/Exercise" / (y + ".txt"), exercise);
    Write(home / "Data/Sleep" / (y + "-Sleep.txt"), sleep);
    // The baby tracker gets the same table as the sleep tracker, in a folder of its own.
    Write(home / "Data/Baby" / (y + "-Sleep.txt"), sleep);
    Write(home / "Data/Heart" / ("Y" + y + "-pressure.txt"), pressure);
    for (int month = 1; month <= 12; ++month) {
        // One section per month with a key per day: March gives [M3], then D1=151.5, D2=152.5 and
        // D7=150.5. The goal is added once, after the last day, so it falls in the same section.
        std::string ini = "[M" + std::to_string(month) + "]\r\n";
        for (int day = 1; day <= core::DaysInMonth(year, month); ++day)
            ini += "D" + std::to_string(day) + "=" + std::to_string(150 + day % 7) + ".5\r\n";
        Write(home / "Data/Weight" / ("Y" + y + "M" + std::to_string(month) + ".ini"),
              ini + "Goal=150\r\n");
    }
}

// The days of the last month: meals, to-do lists, notes.
void WriteDays(const std::filesystem::path& home, core::TDateTime today) {
    const char* meals[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};
    // Counts back from today, 0 to 30, so the 31 days usually reach into the month before and in
    // January into the year before.
    for (int back = 0; back < 31; ++back) {
        const core::TDateTime day = today - back;
        // One key names all files of the day, so the trackers' entries for a date belong together.
        const std::string name = core::DateKey(day);
        for (const char* meal : meals)
            Write(home / "Data/Food" / (name + "-" + meal + ".txt"),
                  "Food,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                  "\"Oatmeal\",150,27,5,3\r\n\"Banana\",105,27,1,0.4\r\n\"Milk\",122,12,8,5\r\n");
        Write(home / "Data/ToDo" / ("Today" + name + ".txt"),
              "T=buy bread\r\nF=call the doctor\r\nF=water the plants\r\n");
        Write(home / "Data/Exercise" / (name + ".txt"), "felt good\r\n");
        Write(home / "Data/Sleep" / (name + "-note.txt"), "slept well\r\n");
        Write(home / "Data/Baby" / (name + "-note.txt"), "a good day\r\n");
        Write(home / "Data/Notes" / (name + ".txt"), "A note for the day.\r\n");
    }
}

void WriteAlarms(const std::filesystem::path& home) {
    core::TListViewData list{true, {}};
    // The same two entries, one daily at 22:30 and one for Monday and Friday at 6:45, go into all
    // three lists below.
    list.Items.push_back(core::MakeAlarmEntry("Daily", core::EncodeTime(22, 30, 0), English));
    list.Items.push_back(core::MakeAlarmEntry("Mon Fri ", core::EncodeTime(6, 45, 0), English));
    // The lists are saved without Write, so their folders are made here and this function does not
    // depend on an earlier one having run.
    std::filesystem::create_directories(home / "Data/Sleep");
    std::filesystem::create_directories(home / "Data/Baby");
    core::SaveListViewToFile(list, (home / "Data/Sleep/bedtimes.txt").string());
    core::SaveListViewToFile(list, (home / "Data/Sleep/wakeuptimes.txt").string());
    core::SaveListViewToFile(list, (home / "Data/Baby/wakeuptimes.txt").string());
}

// These records carry no date, so they are the same whatever day the program runs.
void WriteHealth(const std::filesystem::path& home) {
    Write(home / "Data/Health/info.ini", "[Settings]\r\nBloodType=4\r\n");
    Write(home / "Data/Health/Alergies.txt", "Penicillin\r\nPollen\r\n");
    Write(home / "Data/Health/contacts.txt", "\"Doctor\",\"Dr. Smith\",\"555 0100\"\r\n"
                                             "\"Dentist\",\"Dr. Jones\",\"555 0101\"\r\n");
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program name too, so 2 means exactly one argument. Anything else ends with 2
    // before a file is touched.
    if (argc != 2) {
        std::cerr << "Usage: make_startup_home HOME_DIR\n";
        return 2;
    }
    const std::filesystem::path home = argv[1];
    const core::TDateTime today = core::AppClock().Today();
    const int year = core::DecodeDate(today).year;
    // The year before is written as well, so that even early in January there is a full year
    // behind today. Both calls fill whole calendar years, including the days of this year still to
    // come.
    WriteYear(home, year - 1);
    WriteYear(home, year);
    WriteDays(home, today);
    WriteAlarms(home);
    WriteHealth(home);
    return 0;
}
