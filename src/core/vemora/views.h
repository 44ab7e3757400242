#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// The views of the main window.
enum class TView {
    Calendar,
    Basal,
    Health,
    Heart,
    Sleep,
    Kids,
    Weight,
    Exercise,
    Eat,
    ToDo,
    Note,
    Forum
};

// The pages of the main page stack, in the order they stand. A view shows one of them.
enum TMainPage : int {
    kOwnMainPage = -1, // a page of the tracker's own, named as its panel, after those below
    kCalendarPage,     // the month calendar with the side pages beside it
    kBasalPage,
    kEmptyMainPage,
    kSleepPage,
    kForumPage,
    kHealthPage,
    kKidsPage,
    kMainPageCount
};

// The side pages beside the month calendar, in the order they stand.
enum TSidePage : int {
    kOwnSidePage = -2,   // a side page of the tracker's own, named as its panel, after those below
    kSideUnchanged = -1, // the side pages stay as they are
    kDayPanelPage,
    kBasalSidePage,
    kToDoPage,
    kJournalPage,
    kHealthSidePage,
    kWeightPage,
    kExercisePage,
    kEmptySidePage,
    kEatPage,
    kHeartPage,
    kSidePageCount
};

// What a view switch does to the pages and bars.
enum class TShow { Shown, Hidden, Unchanged };

struct TViewLayout {
    TMainPage PgMain = kCalendarPage;
    TSidePage UiPg = kSideUnchanged;
    bool Footer = false;
    TShow DateBar = TShow::Shown;
    TShow PickerPanel = TShow::Shown;
    bool PickerCentred = false; // the basal view centres the picker panel left of the middle
    std::optional<std::string_view> Title; // nothing: the title stays
};

// What the date dispatcher does in a view, besides the tracker's own ShowDate.
struct TDispatchRow {
    bool SaveFirst = false;    // the tracker's SaveData before its ShowDate
    bool ShowDate = false;     // the tracker of the view gets the date
    bool MoveCalendar = false; // the month calendar follows the date
    bool CalendarPage = false; // month label and pregnancy chart follow the date
};

// The picture button of a view in the icon bar and the caption under it.
struct TIconRow {
    int Slot = 0;             // 0-based slot from the left
    std::string_view Name;    // object name of the button
    std::string_view Hint;    // tool tip
    std::string_view Caption; // a doubled ampersand shows as one
    std::string_view Picture; // picture file without its extension
};

// Everything the main window knows about a view.
struct TViewRow {
    TView View;
    std::string_view Name; // the view name the window and the calendar use
    TIconRow Icon;
    TViewLayout Layout = {};
    TDispatchRow Dispatch = {};
    std::string_view Panel = {};     // object name of the panel its tracker docks into; empty: none
    std::string_view MarkGlyph = {}; // picture of the calendar's entry marks; empty: no marks
};

inline constexpr int kViewCount = 12;

// The views that show no tracker; each tracker's view row is in its descriptor.
extern const TViewRow kCalendarView;
extern const TViewRow kNoteView;
extern const TViewRow kForumView;

// Every view: the calendar, each tracker's in the order of the tracker list, the journal and the
// forum.
const std::vector<std::reference_wrapper<const TViewRow>>& ViewRows();
const TViewRow& Row(TView view);
// The row of a view name; nullptr for a name that is not a view.
const TViewRow* FindView(std::string_view name);

// The icon that launches the planner instead of showing a view.
inline constexpr TIconRow kPlannerIcon = {.Slot = 11,
                                          .Name = "Calendar_Icon",
                                          .Hint = "Note",
                                          .Caption = "Calendar",
                                          .Picture = "calendar"};
inline constexpr int kIconBarSlots = 13;

} // namespace vemora
