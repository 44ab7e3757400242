#include "core/vemora/views.h"

#include "core/vemora/trackers/tracker_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vemora {
namespace {

// The table is what the main window walks: a mistake in it is a view that cannot be reached or
// a tracker docked nowhere.
TEST(Views, EveryIconSlotOpensOneViewAndTheRestLaunchesThePlanner) {
    std::set<int> slots;
    std::set<std::string_view> names;
    for (const TViewRow& row : ViewRows()) {
        EXPECT_TRUE(slots.insert(row.Icon.Slot).second) << row.Name;
        EXPECT_TRUE(names.insert(row.Icon.Name).second) << row.Name;
        EXPECT_EQ(&Row(row.View), &row) << row.Name;
        EXPECT_EQ(FindView(row.Name), &row) << row.Name;
    }
    EXPECT_TRUE(slots.insert(kPlannerIcon.Slot).second);
    EXPECT_EQ(slots.size(), std::size_t(kIconBarSlots));
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), kIconBarSlots - 1);
    EXPECT_EQ(FindView("Calendar"), nullptr);
}

// The main window names each tracker's page after the one row that stands on it: two trackers on
// one page would dock into the same panel.
TEST(Views, EachTrackerHasAPageOfItsOwn) {
    std::set<std::pair<int, int>> pages;
    std::set<std::string_view> panels;
    for (const TTrackerDescriptor* tracker : TrackerDescriptors()) {
        const TViewRow& row = tracker->View;
        EXPECT_FALSE(row.Panel.empty()) << row.Name;
        EXPECT_TRUE(panels.insert(row.Panel).second) << row.Name;
        const bool fullPage = row.Layout.PgMain != kCalendarPage;
        const bool ownPage = row.Layout.PgMain == kOwnMainPage || row.Layout.UiPg == kOwnSidePage;
        if (!ownPage) {
            EXPECT_TRUE(pages.insert({row.Layout.PgMain, fullPage ? -1 : row.Layout.UiPg}).second)
                << row.Name;
        }
        if (!fullPage) {
            EXPECT_NE(row.Layout.UiPg, kSideUnchanged) << row.Name;
        }
        EXPECT_EQ(FindTracker(row.View), tracker) << row.Name;
        EXPECT_EQ(&Row(row.View), &row) << row.Name;
    }
    for (const TViewRow& row : {kCalendarView, kNoteView, kForumView}) {
        EXPECT_EQ(FindTracker(row.View), nullptr) << row.Name;
        EXPECT_TRUE(row.Panel.empty()) << row.Name;
    }
    EXPECT_EQ(ViewRows().size(), std::size_t(kViewCount));
}

TEST(Views, OnlyDietExerciseAndWeightMarkTheCalendar) {
    for (const TViewRow& row : ViewRows()) {
        const bool marks =
            row.View == TView::Eat || row.View == TView::Exercise || row.View == TView::Weight;
        EXPECT_EQ(!row.MarkGlyph.empty(), marks) << row.Name;
        EXPECT_EQ(!row.MarkGlyph.empty() && !row.Panel.empty(), marks) << row.Name;
    }
}

} // namespace
} // namespace vemora
