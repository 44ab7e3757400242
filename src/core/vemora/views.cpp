/*
 * Holds the rows of the views that have no tracker and joins them with the trackers' own rows into
 * one list. Row and FindView both search that list from the front, by enum value and by name. The
 * list refers to the rows and copies none, so each row must live as long as the program.
 */
#include "core/vemora/views.h"

#include "core/vemora/trackers/tracker_descriptor.h"

namespace vemora {

constinit const TViewRow kCalendarView = {
    .View = TView::Calendar,
    .Name = "calendar",
    .Icon = {.Slot = 0,
             .Name = "Ovulation_Icon",
             .Hint = "Ovulation Calendar",
             .Caption = "Ovulation",
             .Picture = "ovulation"},
    .Layout = {.PgMain = kCalendarPage,
               .UiPg = kDayPanelPage,
               .Footer = true,
               .Title = "Ovulation Calendar"},
    .Dispatch = {.MoveCalendar = true, .CalendarPage = true},
};

constinit const TViewRow kNoteView = {
    .View = TView::Note,
    .Name = "note",
    .Icon = {.Slot = 10,
             .Name = "Journal_icon",
             .Hint = "Note",
             .Caption = "Journal",
             .Picture = "journal"},
    .Layout = {.PgMain = kCalendarPage, .UiPg = kJournalPage, .Title = "Journal"},
    // The calendar, and with it the note, follows the date.
    .Dispatch = {.MoveCalendar = true},
};

// The empty Title clears the window's title, whereas leaving it out would keep the previous one.
constinit const TViewRow kForumView = {
    .View = TView::Forum,
    .Name = "forum",
    .Icon =
        {.Slot = 12, .Name = "Forum_Icon", .Hint = "Note", .Caption = "Forum", .Picture = "forum"},
    .Layout = {.PgMain = kForumPage,
               .UiPg = kSideUnchanged,
               .DateBar = TShow::Unchanged,
               .PickerPanel = TShow::Hidden,
               .Title = ""},
};

// The list is built on the first call and shared by later ones; C++ makes that first
// initialisation safe across threads.
const std::vector<std::reference_wrapper<const TViewRow>>& ViewRows() {
    static const std::vector<std::reference_wrapper<const TViewRow>> rows = [] {
        std::vector<std::reference_wrapper<const TViewRow>> all{kCalendarView};
        for (const TTrackerDescriptor* tracker : TrackerDescriptors())
            all.emplace_back(tracker->View);
        all.emplace_back(kNoteView);
        all.emplace_back(kForumView);
        return all;
    }();
    return rows;
}

// A view without a row falls back to the calendar, so the result can be used without a test,
// unlike that of FindView.
const TViewRow& Row(TView view) {
    for (const TViewRow& row : ViewRows()) {
        if (row.View == view)
            return row;
    }
    return kCalendarView;
}

const TViewRow* FindView(std::string_view name) {
    for (const TViewRow& row : ViewRows()) {
        if (row.Name == name)
            return &row;
    }
    return nullptr;
}

} // namespace vemora
