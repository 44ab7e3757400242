#include "core/vemora/views.h"

namespace vemora {

namespace {

using enum TShow;
using enum TView;

// Dispatch rows: which trackers save first, get the date, move the calendar.
constexpr TDispatchRow kNothing{};
constexpr TDispatchRow kShowDate{false, true, false, false};
constexpr TDispatchRow kSaveAndShow{true, true, false, false};

const std::array<TViewRow, kViewCount> kRows = {{
    {Calendar,
     "calendar",
     {0, "Ovulation_Icon", "Ovulation Calendar", "Ovulation", "ovulation"},
     {kCalendarPage, kDayPanelPage, true, Shown, Shown, false, "Ovulation Calendar"},
     {false, false, true, true},
     "",
     ""},
    {Basal,
     "basal",
     {1, "Basal_Icon", "Basal Temperature", "Basal Temp", "basal"},
     {kBasalPage, kBasalSidePage, true, Shown, Shown, true, "Basal Temperature"},
     kShowDate,
     "pnlBasal",
     ""},
    {Eat,
     "eat",
     {2, "Calories_Icon", "Diet Diary", "Calories", "calories"},
     {kCalendarPage, kEatPage, false, Shown, Shown, false, "Calorie Tracker"},
     kShowDate,
     "pnlEat",
     "berry"},
    {Exercise,
     "exercise",
     {3, "Exercise_Icon", "Fitness Tracker", "Exercise", "exercise"},
     {kCalendarPage, kExercisePage, false, Shown, Shown, false, "Exercise Tracker"},
     kShowDate,
     "pnlExercise",
     "arrow"},
    {Weight,
     "weight",
     {4, "Weight_Icon", "Weight Tracker", "Weight", "weight"},
     {kCalendarPage, kWeightPage, false, Shown, Shown, false, "Weight Tracker"},
     kSaveAndShow,
     "pnlWeight",
     "arrow"},
    {Health,
     "health",
     {5, "Health_Icon", "Health", "Health", "health"},
     {kHealthPage, kHealthSidePage, false, Hidden, Hidden, false, "Health Information"},
     kNothing,
     "Health_Panel",
     ""},
    {Heart,
     "heart",
     {6, "Heart_Icon", "Blood Pressure", "Blood Pressure", "pressure"},
     {kCalendarPage, kHeartPage, false, Shown, Shown, false, "Blood Pressure Tracker"},
     kShowDate,
     "pnlHeart",
     ""},
    {Sleep,
     "sleep",
     {7, "Sleep_Icon", "Sleep Tracker", "Sleep", "sleep"},
     {kSleepPage, kEmptySidePage, false, Hidden, Unchanged, false, std::nullopt},
     kShowDate,
     "pnlSleep",
     ""},
    {Kids,
     "kids",
     {8, "Kids_Icon", "ToDo", "Baby && Kids", "kids"},
     {kKidsPage, kEmptySidePage, false, Shown, Unchanged, false, "Baby && Kids Tracker"},
     kShowDate,
     "pnlKids",
     ""},
    {ToDo,
     "todo",
     {9, "ToDo_Icon", "ToDo", "To Do", "todo"},
     {kCalendarPage, kToDoPage, false, Shown, Shown, false, "Today's ToDo"},
     {true, true, true, false},
     "pnlToDo",
     ""},
    {Note,
     "note",
     {10, "Journal_icon", "Note", "Journal", "journal"},
     {kCalendarPage, kJournalPage, false, Shown, Shown, false, "Journal"},
     {false, false, true, false}, // the calendar, and with it the note, follows the date
     "",
     ""},
    {Forum,
     "forum",
     {12, "Forum_Icon", "Note", "Forum", "forum"},
     {kForumPage, kSideUnchanged, false, Unchanged, Hidden, false, ""},
     kNothing,
     "",
     ""},
}};

} // namespace

const std::array<TViewRow, kViewCount>& ViewRows() {
    return kRows;
}

const TViewRow& Row(TView view) {
    for (const TViewRow& row : kRows) {
        if (row.View == view)
            return row;
    }
    return kRows.front();
}

const TViewRow* FindView(std::string_view name) {
    for (const TViewRow& row : kRows) {
        if (row.Name == name)
            return &row;
    }
    return nullptr;
}

} // namespace vemora
