/*
 * Checks the rules behind switching views: the layout and the dispatcher flags looked up by view
 * name, the left edges computed for the icon bar and the picker, and the day number passed to the
 * planner. Each test calls free functions with plain values and shares nothing with the others, so
 * they can run in any order.
 */
#include "core/vemora/navigation.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(Navigation, ViewTable) {
    struct Case {
        const char* view;
        int pgMain, uiPg;
        bool footer;
        TShow dateBar, picker;
        bool centred;
        // No value and an empty text differ: "sleep" has std::nullopt while "forum" has "", and
        // the comparison below keeps them apart.
        std::optional<std::string> title;
    } cases[] = {
        {"calendar", 0, 0, true, TShow::Shown, TShow::Shown, false, "Ovulation Calendar"},
        {"basal", 1, 1, true, TShow::Shown, TShow::Shown, true, "Basal Temperature"},
        {"health", 5, 4, false, TShow::Hidden, TShow::Hidden, false, "Health Information"},
        {"sleep", 3, 7, false, TShow::Hidden, TShow::Unchanged, false, std::nullopt},
        {"kids", 6, 7, false, TShow::Shown, TShow::Unchanged, false, "Baby && Kids Tracker"},
        {"weight", 0, 5, false, TShow::Shown, TShow::Shown, false, "Weight Tracker"},
        {"note", 0, 3, false, TShow::Shown, TShow::Shown, false, "Journal"},
        {"forum", 4, -1, false, TShow::Unchanged, TShow::Hidden, false, ""},
    };
    for (const Case& c : cases) {
        const auto layout = ViewLayout(c.view);
        ASSERT_TRUE(layout) << c.view;
        EXPECT_EQ(layout->PgMain, c.pgMain) << c.view;
        EXPECT_EQ(layout->UiPg, c.uiPg) << c.view;
        EXPECT_EQ(layout->Footer, c.footer) << c.view;
        EXPECT_EQ(layout->DateBar, c.dateBar) << c.view;
        EXPECT_EQ(layout->PickerPanel, c.picker) << c.view;
        EXPECT_EQ(layout->PickerCentred, c.centred) << c.view;
        EXPECT_EQ(layout->Title, c.title) << c.view;
    }
    // Names match by case, and an unknown or empty one yields no layout instead of a default.
    EXPECT_FALSE(ViewLayout("Calendar"));
    EXPECT_FALSE(ViewLayout(""));
}

TEST(Navigation, DispatcherRows) {
    EXPECT_TRUE(DispatchRow("calendar").MoveCalendar);
    EXPECT_TRUE(DispatchRow("calendar").CalendarPage);
    EXPECT_FALSE(DispatchRow("calendar").ShowDate);
    EXPECT_TRUE(DispatchRow("todo").SaveFirst);
    EXPECT_TRUE(DispatchRow("todo").MoveCalendar);
    EXPECT_TRUE(DispatchRow("weight").SaveFirst);
    EXPECT_FALSE(DispatchRow("weight").MoveCalendar);
    for (const char* view : {"basal", "eat", "exercise", "sleep", "kids", "heart"}) {
        EXPECT_TRUE(DispatchRow(view).ShowDate) << view;
        EXPECT_FALSE(DispatchRow(view).SaveFirst) << view;
        EXPECT_FALSE(DispatchRow(view).MoveCalendar) << view;
    }
    // In the journal the calendar, and with it the note shown, follows the date.
    EXPECT_TRUE(DispatchRow("note").MoveCalendar);
    EXPECT_FALSE(DispatchRow("note").ShowDate || DispatchRow("note").CalendarPage);
    // Unlike ViewLayout, DispatchRow has no failure result: an unknown name comes back with all
    // four flags off.
    for (const char* view : {"health", "forum", "", "unknown"}) {
        const TDispatchRow row = DispatchRow(view);
        EXPECT_FALSE(row.ShowDate || row.SaveFirst || row.MoveCalendar || row.CalendarPage) << view;
    }
}

TEST(Navigation, IconBarLayoutCutsHalvesTowardZero) {
    // 859 / 13 = 66 pixels a slot.
    EXPECT_EQ(IconBarLeft(1, 859, 40), 13);
    // Slots count from 1, so twelve lie to the left, and (66 - 40) / 2 = 13 centres the caption.
    EXPECT_EQ(IconBarLeft(13, 859, 40), 12 * 66 + 13);
    EXPECT_EQ(IconBarLeft(2, 859, 41), 66 + 12);
    // A caption wider than its slot starts left of it; -7.5 is cut to -7.
    EXPECT_EQ(IconBarLeft(1, 859, 81), -7);
    // Both results fit half the difference less 200: 559 / 2 = 279 gives 79, and -401 / 2 = -200
    // gives -400, where rounding down would give -401.
    EXPECT_EQ(CentredPickerLeft(859, 300), 79);
    EXPECT_EQ(CentredPickerLeft(300, 701), -400);
}

TEST(Navigation, PlannerArgumentIsTheDayNumber) {
    EXPECT_EQ(PlannerArgument(core::EncodeDate(2008, 3, 5)), "39512");
    // The time of day is cut off, not rounded.
    EXPECT_EQ(PlannerArgument(core::EncodeDate(2008, 3, 5) + 0.99), "39512");
    EXPECT_EQ(PlannerArgument(core::EncodeDate(1899, 12, 30)), "0");
}

} // namespace
} // namespace vemora
