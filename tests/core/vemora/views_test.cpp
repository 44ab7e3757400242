#include "core/vemora/views.h"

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

TEST(Views, TrackerPanelsArePagesOfTheirView) {
    for (const TViewRow& row : ViewRows()) {
        if (row.Panel.empty())
            continue;
        const TViewLayout& layout = row.Layout;
        const bool fullPage = layout.PgMain != kCalendarPage;
        if (fullPage) {
            EXPECT_EQ(kMainPageNames[layout.PgMain], row.Panel) << row.Name;
        } else if (row.View == TView::ToDo) {
            EXPECT_EQ(layout.UiPg, kToDoPage); // the panel under the to-do title
        } else {
            ASSERT_GE(layout.UiPg, 0) << row.Name;
            EXPECT_EQ(kSidePageNames[layout.UiPg], row.Panel) << row.Name;
        }
    }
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
