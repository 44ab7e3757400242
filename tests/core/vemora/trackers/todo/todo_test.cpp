/*
 * The first half calls the free functions behind the to-do lists: date keys, file names, line
 * format, category names and report text. The second half drives TToDoLists on a temporary program
 * folder with a clock fixed at 31 December 2024. A test there writes raw bytes into the to-do
 * folder, shows a list by date or by category, edits it, and compares both the items in memory and
 * the bytes on disk. Edits of text wait for SaveCurrentList, while adding, deleting and moving
 * rows write at once, so the order of calls decides what a file holds at each check.
 */
#include "core/shared/file_io.h"
#include "core/vemora/config.h"
#include "core/vemora/trackers/todo/todo_lists.h"
#include "core/vemora/trackers/todo/todo_report.h"

#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using namespace std::string_literals;

// Month and day carry no leading zeros, so 5 March 2024 is Y2024M3D5. The keys must come from real
// date arithmetic: the day before 1 March 2024 is 29 February, while the day after 28 February
// 2023 is 1 March.
TEST(ToDoKeys, FollowTheCalendarAcrossMonthAndYearEnds) {
    struct Case {
        int y, m, d;
        const char* today;
        const char* yesterday;
        const char* tomorrow;
    };
    const Case cases[] = {
        {2024, 12, 31, "Y2024M12D31", "Y2024M12D30", "Y2025M1D1"},
        {2025, 1, 1, "Y2025M1D1", "Y2024M12D31", "Y2025M1D2"},
        {2024, 3, 1, "Y2024M3D1", "Y2024M2D29", "Y2024M3D2"},
        {2023, 2, 28, "Y2023M2D28", "Y2023M2D27", "Y2023M3D1"},
        {2024, 3, 5, "Y2024M3D5", "Y2024M3D4", "Y2024M3D6"},
    };
    for (const Case& c : cases) {
        // A time of day changes nothing.
        const TToDoKeys keys = ToDoKeys(EncodeDate(c.y, c.m, c.d) + 0.75);
        EXPECT_EQ(keys.Today, c.today);
        EXPECT_EQ(keys.Yesterday, c.yesterday);
        EXPECT_EQ(keys.Tomorrow, c.tomorrow);
    }
}

TEST(ToDoFileNames, DatedNamesTakeTheirDayAndOthersTheirOwnName) {
    const TToDoKeys keys = ToDoKeys(EncodeDate(2024, 12, 31));
    const std::string dir = "/p/Data/ToDo/";
    // The three dated categories share the prefix Today and differ in the key. The list called
    // Tomorrow is therefore the file that Today opens a day later, and no item has to be copied at
    // midnight.
    EXPECT_EQ(CategoryFileName(dir, keys, "Today"), dir + "TodayY2024M12D31.txt");
    EXPECT_EQ(CategoryFileName(dir, keys, "Yesterday"), dir + "TodayY2024M12D30.txt");
    EXPECT_EQ(CategoryFileName(dir, keys, "Tomorrow"), dir + "TodayY2025M1D1.txt");
    // The match on the dated names minds letter case, so "today" is an ordinary category with a
    // file of its own.
    EXPECT_EQ(CategoryFileName(dir, keys, "today"), dir + "today.txt");
    EXPECT_EQ(CategoryFileName(dir, keys, "@Home"), dir + "@Home.txt");
    // The empty name is allowed, because the separator entry among the categories has an empty
    // name and can hold items.
    EXPECT_EQ(CategoryFileName(dir, keys, ""), dir + ".txt");
    // Dots alone cannot climb out once ".txt" follows them.
    EXPECT_EQ(CategoryFileName(dir, keys, ".."), dir + "...txt");
    // This is the longest name accepted: 251 characters and the four of ".txt" make a file name of
    // 255 bytes. The next test refuses 252.
    EXPECT_EQ(CategoryFileName(dir, keys, std::string(251, 'n')),
              dir + std::string(251, 'n') + ".txt");
}

TEST(ToDoFileNames, NamesThatWouldLeaveTheFolderAreRefused) {
    const TToDoKeys keys = ToDoKeys(EncodeDate(2024, 3, 5));
    // Both kinds of slash are refused, as is a NUL inside the name. The s suffix is what keeps
    // that NUL and the x after it in the string; a plain literal would end at the NUL and test the
    // harmless name "nul".
    for (const std::string& name :
         {"../escape"s, "a/b"s, "/etc/passwd"s, "..\\up"s, "nul\0x"s, std::string(252, 'n')}) {
        EXPECT_FALSE(IsSafeCategoryName(name)) << name;
        // The path function checks the name itself and throws, so a caller that skips
        // IsSafeCategoryName still gets no path outside the folder.
        EXPECT_THROW(CategoryFileName("/p/Data/ToDo/", keys, name), core::FileError) << name;
    }
}

// Each line goes through parsing, writing back and moving. Splitting at the first equals sign lets
// the text hold more of them: "T=x=F=y" has the flag T and the text "x=F=y".
TEST(ToDoLines, FlagIsBeforeTheFirstEqualsSign) {
    struct Case {
        const char* line;
        const char* flag;
        const char* text;
        const char* moved;
    };
    // The last column is the line as another list receives it. F and T pass unchanged, but an odd
    // or empty flag becomes T on a move, so "X=odd flag" arrives as "T=odd flag".
    const Case cases[] = {
        {"F=", "F", "", "F="},
        {"T=x=F=y", "T", "x=F=y", "T=x=F=y"},
        {"F=a, \"b\" <i>&amp;</i>", "F", "a, \"b\" <i>&amp;</i>", "F=a, \"b\" <i>&amp;</i>"},
        {"X=odd flag", "X", "odd flag", "T=odd flag"},
        {"=no flag", "", "no flag", "T=no flag"},
    };
    for (const Case& c : cases) {
        const TToDoItem item = ParseToDoLine(c.line);
        EXPECT_EQ(item.Flag, c.flag) << c.line;
        EXPECT_EQ(item.Text, c.text) << c.line;
        // Writing an item back without a move must give the same line byte for byte, odd flags
        // included, or a save would alter lines the user did not touch.
        EXPECT_EQ(ToDoLine(item), c.line);
        EXPECT_EQ(MovedToDoLine(item), c.moved);
    }
    // A line without an equals sign keeps all of its text as an open item.
    EXPECT_EQ(ParseToDoLine("call Anna"), (TToDoItem{"F", "call Anna"}));
    EXPECT_EQ(ToggledFlag("F"), "T");
    EXPECT_EQ(ToggledFlag("T"), "F");
    // Toggling treats an odd flag as checked and opens it, which agrees with a move turning such a
    // flag into T.
    EXPECT_EQ(ToggledFlag("X"), "F");
}

// Each character unfit for a file name becomes a blank, and blanks at the ends are then dropped. "
// a/b:c  " gives "a b c", and " /// " has nothing left, which callers must expect. Text beyond
// ASCII, the ampersand and the apostrophe stay.
TEST(ToDoCategories, CleaningKeepsNamesFitForAFile) {
    struct Case {
        const char* typed;
        const char* clean;
    };
    const Case cases[] = {
        {"  a/b:c  ", "a b c"},
        {"\t@Home\r\n", "@Home"},
        {"a\\b?c*d\"e<f>g|h;i", "a b c d e f g h i"},
        {" /// ", ""},
        {"line\nbreak", "line break"},
        {"Caf\xC3\xA9 & 'Co'", "Caf\xC3\xA9 & 'Co'"},
        {"..", ".."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanCategoryName(c.typed), c.clean) << c.typed;
}

TEST(ToDoCategories, NamesCompareWithoutLetterCase) {
    EXPECT_TRUE(SameCategoryName("@Home", "@home"));
    // In UTF-8 the capital and small letters here differ by 0x20 in their second byte, 89 against
    // A9. The signs × and ÷ below differ by the same amount, 97 against B7, so folding case by
    // adding 0x20 over the whole range would wrongly make them equal.
    EXPECT_TRUE(SameCategoryName("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9")); // ÉTÉ, été
    EXPECT_FALSE(SameCategoryName("@Home", "@Home "));
    EXPECT_FALSE(SameCategoryName("\xC3\x97", "\xC3\xB7")); // × is no capital of ÷
}

TEST(ToDoReport, ShowsTextAsTypedAndLeavesOutEmptyLists) {
    // The first block has an empty item between two others, the second has nothing but empty
    // items, and the third has a flag that is neither F nor T. The empty item gets no row and the
    // second block gets no table at all.
    const std::vector<TToDoReportBlock> blocks = {
        {"Today", {{"T", "x=F=y"}, {"F", ""}, {"F", "<b>bread</b> & \"milk\""}}},
        {"@Work", {{"F", ""}, {"T", ""}}},
        {"@Caf\xC3\xA9", {{"X", "odd"}, {"F", "\xE2\x82\xAC 5"}}},
    };
    const std::string text = ToDoReportText("Tuesday, December 31, 2024 <b>", blocks, "12/31/2024");
    // The whole page is compared, line ends included. Markup characters in the title and the items
    // are escaped, and characters beyond ASCII become numeric references, so é is &#233; and € is
    // &#8364;. Headings are put in capitals for ASCII letters, which is why the é of the third
    // block stays small. An odd flag has no picture and is printed as "X=odd".
    EXPECT_EQ(text, "<html><head>\r\n"
                    "</head><body>\r\n"
                    "<center><h2>\r\n"
                    "Tuesday, December 31, 2024 &lt;b&gt; To-Do Items</h2>\r\n"
                    "<table width=600 ><th bgcolor=#E0EEF1 >TODAY</th><tr>\r\n"
                    "<tr><td><img src=checkon.jpg />&nbsp;&nbsp;x=F=y</td></tr>\r\n"
                    "<tr><td><img src=checkoff.jpg />&nbsp;&nbsp;&lt;b&gt;bread&lt;/b&gt; "
                    "&amp; &quot;milk&quot;</td></tr>\r\n"
                    "</table><br>\r\n"
                    "<table width=600 ><th bgcolor=#E0EEF1 >@CAF&#233;</th><tr>\r\n"
                    "<tr><td>X=odd</td></tr>\r\n"
                    "<tr><td><img src=checkoff.jpg />&nbsp;&nbsp;&#8364; 5</td></tr>\r\n"
                    "</table><br>\r\n"
                    "<div > .: created: 12/31/2024</div><br>\r\n"
                    "</center></body></html>\r\n");
}

// A program folder of its own with the lists of 31 December 2024 shown.
class ToDoListsTest : public ::testing::Test {
protected:
    // The initializers depend on the order in which the members are declared: dir needs the path
    // of folder, and lists needs dir and clock. Moving lists above them would hand it objects that
    // do not exist yet.
    ToDoListsTest() : dir(folder.Slash()), lists(dir, clock, core::Locale::English()) {
        lists.InitLists(kDefaultToDoCategories);
    }
    // The write failure is switched on through a free function, not through the fixture, so it is
    // switched off here even when an assertion ends a test early. Otherwise the tests that follow
    // could fail to save.
    void TearDown() override { core::testing::FailWritesAfter(-1); }

    std::string ToDo(const std::string& name) const { return dir.ToDoDir + name; }
    std::string Read(const std::string& name) const { return ReadBytes(ToDo(name)); }
    // Files are written directly, past the class under test, so that a test decides on the line
    // ends, the code page and the damage itself.
    void Write(const std::string& name, const std::string& bytes) { WriteBytes(ToDo(name), bytes); }
    // A name that is not in the list gives the number of categories, one past the last index. The
    // deletion test relies on this.
    int IndexOf(const std::string& category) const {
        const auto& all = lists.Categories();
        return static_cast<int>(std::find(all.begin(), all.end(), category) - all.begin());
    }
    // Select picks the category and LoadCurrentList reads its file. Tests that expect the read to
    // fail make the two calls themselves.
    void ShowCategory(const std::string& category) {
        lists.Select(IndexOf(category));
        lists.LoadCurrentList();
    }

    testfiles::TempFolder folder{"todo"};
    // The time of day matters for StampTime, which writes 15:05 as "03:05 PM", and the date for
    // the created line of the report.
    core::FixedClock clock{EncodeDate(2024, 12, 31) + core::EncodeTime(15, 5, 0)};
    TDir dir;
    TToDoLists lists;
    const core::TDateTime day = EncodeDate(2024, 12, 31);
};

TEST_F(ToDoListsTest, DefaultCategoriesHoldTheEmptySeparator) {
    // The default text has an empty name between Yesterday and @Home. It must survive as an entry,
    // since dropping it would shift the index of each category after it.
    EXPECT_EQ(lists.Categories(),
              (std::vector<std::string>{"Today", "Tomorrow", "Yesterday", "", "@Home", "@Work",
                                        "@Play", "@Family", "@School", "@Other"}));
    EXPECT_EQ(lists.CurrentCategory(), "Today");
    // Written back, the empty entry stays two commas in a row.
    EXPECT_EQ(lists.CategoriesText(),
              "Today,Tomorrow,Yesterday,,@Home,@Work,@Play,@Family,@School,@Other");
}

TEST_F(ToDoListsTest, MissingListShowsOneEmptyItemAndWritesNothingUntilChanged) {
    lists.ShowDate(day);
    // The view gets one empty open item to type into, though no file exists. That item does not
    // count as a change, so the save below leaves the list file unmade but still builds the
    // report.
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", ""}}));
    lists.SaveCurrentList();
    EXPECT_FALSE(core::FileExists(ToDo("TodayY2024M12D31.txt")));
    EXPECT_TRUE(core::FileExists(lists.ReportFileName()));

    ASSERT_TRUE(lists.SetItemText(0, "buy bread"));
    lists.SaveCurrentList();
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=buy bread\r\n");
}

TEST_F(ToDoListsTest, AwkwardTextSurvivesASaveAndAReload) {
    // Each text could upset a format that splits or quotes. With the flag F, the text "T=" is
    // stored as "F=T=", which reads back correctly only if the first equals sign ends the flag.
    const std::vector<std::string> texts = {"a=b==c",
                                            "x=F=y",
                                            "T=",
                                            "one, two,, three",
                                            "\"quoted\" and 'single'",
                                            "<script>alert(1)</script> &amp;",
                                            "  blanks around  ",
                                            "Caf\xC3\xA9 \xE2\x82\xAC"};
    lists.ShowDate(day);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const int row = lists.AppendItem();
        ASSERT_TRUE(lists.SetItemText(row, texts[k]));
        // Every second item is toggled, so both flags pass through the file.
        if (k % 2 == 1)
            lists.ToggleItem(row);
    }
    lists.SaveCurrentList();
    const std::vector<TToDoItem> kept = lists.Items();
    // Showing the next day replaces the items in memory, so the comparison below is with what the
    // file gave back.
    lists.ShowDate(day + 1);
    lists.ShowDate(day);
    EXPECT_EQ(lists.Items(), kept);
}

// A list file holds one item a line, so a text with a line break would come back as two items.
// SetItemText answers false and keeps the old text.
TEST_F(ToDoListsTest, LineBreaksAreRefused) {
    lists.ShowDate(day);
    ASSERT_TRUE(lists.SetItemText(0, "first"));
    EXPECT_FALSE(lists.SetItemText(0, "two\nlines"));
    EXPECT_FALSE(lists.SetItemText(0, "two\rlines"));
    EXPECT_EQ(lists.Items()[0].Text, "first");
}

TEST_F(ToDoListsTest, DamagedFileLoadsWhatItCan) {
    // No equals sign, a stray CR, bytes that are not UTF-8 (an older Windows file), a NUL.
    Write("@Home.txt", "T=done\r\nno flag here\rF=caf\xE9\nF=a\0b\r\nT=last"s);
    ShowCategory("@Home");
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"T", "done"},
                                                     {"F", "no flag here"},
                                                     {"F", "caf\xC3\xA9"},
                                                     {"F", "a\0b"s},
                                                     {"T", "last"}}));
    // A change keeps the file's code page where every character fits.
    lists.ToggleItem(0);
    // The toggle turns "T=done" into "F=done", and the move swaps it with the row below and saves.
    // The file then has CR LF after each line and a flag on the line that had none, while é is
    // still the single byte E9.
    lists.MoveItemDown(0);
    EXPECT_EQ(Read("@Home.txt"), "F=no flag here\r\nF=done\r\nF=caf\xE9\r\nF=a\0b\r\nT=last\r\n"s);
}

TEST_F(ToDoListsTest, UnreadableListIsShownEmptyAndNeverWritten) {
    std::filesystem::create_directory(ToDo("@Work.txt")); // cannot be read as a file
    // A readable list is shown first, so the failed load has to clear the old items. If "keep me"
    // stayed on view under @Work, a later save could put it into the wrong file.
    Write("@Home.txt", "F=keep me\r\n");
    ShowCategory("@Home");
    lists.Select(IndexOf("@Work"));
    EXPECT_THROW(lists.LoadCurrentList(), core::FileError);
    EXPECT_FALSE(lists.Editable());
    EXPECT_TRUE(lists.Items().empty());
    // With the list not editable, the edits do nothing and need no check by the caller: AppendItem
    // answers with the title row in place of a new row, and the save skips the list file.
    EXPECT_EQ(lists.AppendItem(), TToDoLists::kTitleRow);
    lists.AddItem(0);
    lists.DeleteItem(0);
    lists.SaveCurrentList();
    EXPECT_TRUE(std::filesystem::is_directory(ToDo("@Work.txt")));
    // The report still shows the lists that can be read.
    EXPECT_NE(ReadBytes(lists.ReportFileName()).find("keep me"), std::string::npos);
}

// A list of more items, or a longer item, than a person keeps takes long to show: refused,
// naming the file, and never written; up to the limits it reads.
TEST_F(ToDoListsTest, ListsBeyondWhatAViewShowsAreRefused) {
    std::string items;
    for (std::size_t i = 0; i < kToDoFileLimits.Lines; ++i)
        items += "F=x\r\n";
    // The limit counts the flag and the equals sign but not the line end. "F=" and LineBytes - 2
    // letters reach it exactly and are read; one letter more is refused. The number of lines is
    // likewise accepted up to and including its limit.
    const std::string longItem = "F=" + std::string(kToDoFileLimits.LineBytes - 2, 'x') + "\r\n";
    const struct {
        std::string bytes;
        bool read;
    } cases[] = {
        {items, true},
        {items + "F=one more\r\n", false},
        {longItem, true},
        {"F=" + std::string(kToDoFileLimits.LineBytes - 1, 'x') + "\r\n", false},
    };
    for (const auto& c : cases) {
        // The size names the failing case without printing the whole list.
        SCOPED_TRACE(c.bytes.size());
        Write("@Home.txt", c.bytes);
        lists.Select(IndexOf("@Home"));
        if (c.read) {
            EXPECT_NO_THROW(lists.LoadCurrentList());
            continue;
        }
        // EXPECT_THROW could not look into the exception, and the message to the user needs the
        // path it carries.
        try {
            lists.LoadCurrentList();
            ADD_FAILURE() << "read";
        } catch (const core::FileError& e) {
            EXPECT_EQ(e.Path(), ToDo("@Home.txt"));
        }
        EXPECT_FALSE(lists.Editable());
        // A save after the refusal must leave the long file as it is, since the empty list now in
        // memory would otherwise replace it.
        lists.SaveCurrentList();
        EXPECT_EQ(Read("@Home.txt"), c.bytes);
    }
}

TEST_F(ToDoListsTest, HandEditedNamesNeverLeaveTheFolder) {
    // InitLists takes the names as they stand and does not clean them as AddCategory does. The
    // refusal comes later, when a name is turned into a path.
    lists.InitLists("Today,../escape,a/b,@Home");
    lists.ShowDate(day);
    ASSERT_TRUE(lists.SetItemText(0, "stay"));
    for (int category : {1, 2})
        EXPECT_THROW(lists.MoveItemToCategory(0, category), core::FileError);
    EXPECT_EQ(lists.Items()[0].Text, "stay");
    lists.Select(1);
    EXPECT_THROW(lists.LoadCurrentList(), core::FileError);
    lists.SaveCurrentList();
    // The tree holds folders and no files. Even the list of today is absent, so the refused moves
    // wrote neither the target nor the source, and the changed text "stay" was still waiting for a
    // save.
    EXPECT_EQ(testfiles::Tree(folder.Path() / "Data"),
              (std::set<std::string>{"Basal/", "Baby/", "Exercise/", "Food/", "Health/", "Heart/",
                                     "Notes/", "Sleep/", "ToDo/", "Weight/"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Data/escape.txt"));
}

TEST_F(ToDoListsTest, DeletingTheOnlyItemLeavesOneEmptyItem) {
    Write("TodayY2024M12D31.txt", "F=buy milk\r\n");
    lists.ShowDate(day);
    // DeleteItem returns the row to make current. With no row left it puts an empty open item in
    // row 0 and saves that, so the view has something to select and the file holds "F=".
    EXPECT_EQ(lists.DeleteItem(0), 0);
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", ""}}));
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=\r\n");
}

TEST_F(ToDoListsTest, EditingRowsKeepsTheOrderAndSavesWhereTheRulesSay) {
    Write("TodayY2024M12D31.txt", "F=one\r\nT=two\r\nF=three\r\n");
    lists.ShowDate(day);
    // The new item goes in at the given row and pushes "two" down to row 2. The result is the row
    // of the new item.
    EXPECT_EQ(lists.AddItem(1), 1);
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=one\r\nF=\r\nT=two\r\nF=three\r\n");
    EXPECT_EQ(lists.DeleteItem(3), 2); // the last row: the one above becomes current
    // The rows are now one, two and the empty one. Moving row 2 up would put the empty item before
    // "two" and returns the row it went to.
    EXPECT_EQ(lists.MoveItemUp(2), 1);
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=one\r\nT=two\r\nF=\r\n");
    EXPECT_EQ(lists.ToggleItem(TToDoLists::kTitleRow), 0); // the title row checks row 0
    lists.StampTime(1);
    EXPECT_EQ(lists.Items()[1].Text, "03:05 PM two");
    // Toggles and time stamps wait for the next save.
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=one\r\nT=two\r\nF=\r\n");
    // The move saves the whole list, so the toggle of row 0 and the time stamp reach the file
    // together with the new order.
    EXPECT_EQ(lists.MoveItemDown(1), 2);
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "T=one\r\nF=\r\nT=03:05 PM two\r\n");
}

TEST_F(ToDoListsTest, MovesThatCannotMoveSaveNothing) {
    Write("TodayY2024M12D31.txt", "F=one\r\nF=two\r\n");
    lists.ShowDate(day);
    lists.ToggleItem(0); // an unsaved change that a save would write
    // The first row cannot go up, the last cannot go down, and the title row is no item. Each call
    // returns the row it was given. Had any of them saved, the file would show "T=one" and a
    // report would exist.
    EXPECT_EQ(lists.MoveItemUp(0), 0);
    EXPECT_EQ(lists.MoveItemDown(1), 1);
    EXPECT_EQ(lists.MoveItemUp(TToDoLists::kTitleRow), TToDoLists::kTitleRow);
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=one\r\nF=two\r\n");
    EXPECT_FALSE(core::FileExists(lists.ReportFileName()));
}

TEST_F(ToDoListsTest, DroppingOnTomorrowPostponesTheItemByOneDay) {
    Write("TodayY2025M1D1.txt", "F=already there\r\n");
    Write("TodayY2024M12D31.txt", "F=stay\r\nX=call Anna\r\n");
    lists.ShowDate(day);
    // The item goes to the end of the target list and leaves the list shown, and both files are
    // written at once. Its odd flag X becomes T on the way. The result 0 is the row above the
    // removed last row.
    EXPECT_EQ(lists.MoveItemToCategory(1, IndexOf("Tomorrow")), 0);
    EXPECT_EQ(Read("TodayY2025M1D1.txt"), "F=already there\r\nT=call Anna\r\n");
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=stay\r\n");

    lists.ShowDate(day + 1);
    // A new date shows Today again, which now reads the file that was Tomorrow before.
    EXPECT_EQ(lists.CurrentCategory(), "Today");
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", "already there"}, {"T", "call Anna"}}));
    // Yesterday on 1 January is the list of 31 December.
    ShowCategory("Yesterday");
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", "stay"}}));
}

TEST_F(ToDoListsTest, DropOnTheListShownKeepsTheItem) {
    Write("@Home.txt", "F=paint\r\n");
    ShowCategory("@Home");
    // Source and target are the same file here, so a normal move would append the item and then
    // take it away again. The title row as result tells that nothing moved.
    EXPECT_EQ(lists.MoveItemToCategory(0, IndexOf("@Home")), TToDoLists::kTitleRow);
    EXPECT_EQ(Read("@Home.txt"), "F=paint\r\n");
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", "paint"}}));
}

TEST_F(ToDoListsTest, DropOnAListFromOlderWindowsKeepsItsBytes) {
    Write("@Work.txt", "F=r\xE9sum\xE9"); // Windows-1252, no line end after the last line
    lists.ShowDate(day);
    ASSERT_TRUE(lists.SetItemText(0, "na\xC3\xAFve"));
    lists.MoveItemToCategory(0, IndexOf("@Work"));
    // The old last line had no line end, so one is added first; otherwise the two items would run
    // together. The new text is stored in the code page of the target, with ï as the single byte
    // EF.
    EXPECT_EQ(Read("@Work.txt"), "F=r\xE9sum\xE9\r\nF=na\xEFve\r\n");
    // The separator entry is a list like any other.
    ASSERT_TRUE(lists.SetItemText(0, "spare"));
    lists.MoveItemToCategory(0, IndexOf(""));
    EXPECT_EQ(Read(".txt"), "F=spare\r\n");
}

TEST_F(ToDoListsTest, FailedSavesKeepTheListInMemoryAndTheFileWhole) {
    Write("TodayY2024M12D31.txt", "F=one\r\nF=two\r\n");
    lists.ShowDate(day);
    core::testing::FailWritesAfter(3);
    // The row is gone from memory although the write failed, and the old file remains complete.
    // Memory and file differ until a save succeeds.
    EXPECT_THROW(lists.DeleteItem(0), core::FileError);
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", "two"}}));
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=one\r\nF=two\r\n");
    // A failed drop leaves the item where it was.
    EXPECT_THROW(lists.MoveItemToCategory(0, IndexOf("@Play")), core::FileError);
    // For a move the order is the other way round: the item may leave the list only after the
    // target has taken it, or a full disk would lose it.
    EXPECT_EQ(lists.Items(), (std::vector<TToDoItem>{{"F", "two"}}));
    EXPECT_FALSE(core::FileExists(ToDo("@Play.txt")));
    core::testing::FailWritesAfter(-1);
    // The failed delete still counts as an unsaved change, so a plain save is enough to bring the
    // file up to date.
    lists.SaveCurrentList();
    EXPECT_EQ(Read("TodayY2024M12D31.txt"), "F=two\r\n");
}

TEST_F(ToDoListsTest, NewCategoriesAreCleanAndNeverTwice) {
    using Result = TToDoLists::TAddResult;
    EXPECT_EQ(lists.AddCategory("  a/b:c  "), Result::Added);
    EXPECT_EQ(lists.Categories().back(), "a b c");
    // The comparison ignores letter case and runs on the cleaned name, so "@home" meets "@Home"
    // and "A B C" meets the entry just added.
    EXPECT_EQ(lists.AddCategory("@home"), Result::Present);
    EXPECT_EQ(lists.AddCategory("A B C"), Result::Present);
    // Nothing is left after cleaning. The answer is Empty and not Present, although the separator
    // is an entry with an empty name.
    EXPECT_EQ(lists.AddCategory(" ?*| "), Result::Empty);
    EXPECT_EQ(lists.AddCategory(std::string(300, 'x')), Result::TooLong);
    EXPECT_EQ(lists.Categories().size(), 11u);
    // A name with blanks is written in quotes, and the separator remains as two commas in a row.
    EXPECT_EQ(lists.CategoriesText(),
              "Today,Tomorrow,Yesterday,,@Home,@Work,@Play,@Family,@School,@Other,\"a b c\"");
}

TEST_F(ToDoListsTest, TodayIsReservedAndDeletedListsKeepTheirFiles) {
    using Result = TToDoLists::TDeleteResult;
    Write("@Play.txt", "F=ball\r\n");
    lists.Select(IndexOf("Today"));
    EXPECT_EQ(lists.DeleteSelectedCategory(), Result::Reserved);
    lists.Select(IndexOf("@Play"));
    EXPECT_EQ(lists.DeleteSelectedCategory(), Result::Removed);
    // Ten categories less one leave nine, and IndexOf gives that number for a name it cannot find.
    // The file stays, so adding the category again would bring its items back.
    EXPECT_EQ(IndexOf("@Play"), 9);
    EXPECT_EQ(Read("@Play.txt"), "F=ball\r\n");
    lists.Select(99);
    // An index past the end selects nothing, so there is nothing to delete, yet CurrentCategory
    // still answers Today.
    EXPECT_EQ(lists.DeleteSelectedCategory(), Result::NoneSelected);
    EXPECT_EQ(lists.CurrentCategory(), "Today");
}

TEST_F(ToDoListsTest, ReportShowsEveryListFromItsOwnFile) {
    lists.ReportTitle = "Tuesday, December 31, 2024";
    Write("TodayY2024M12D31.txt", "T=x=F=y\r\n");
    Write("TodayY2025M1D1.txt", "F=tomorrow's\r\n");
    Write("TodayY2024M12D30.txt", "F=yesterday's\r\n");
    // This is a decoy: the category Tomorrow reads the file with the date in its name, so an item
    // stored under the plain name must not appear.
    Write("Tomorrow.txt", "F=never shown\r\n");
    Write("@Home.txt", "F=\r\nT=\r\n");
    Write("@Work.txt", "F=report\r\n");
    lists.ShowDate(day);
    lists.SaveCurrentList();
    const std::string html = ReadBytes(lists.ReportFileName());
    EXPECT_NE(html.find("<center><h2>\r\nTuesday, December 31, 2024 To-Do Items</h2>\r\n"),
              std::string::npos);
    // One long search text proves the order as well as the content. The tables follow the order of
    // the categories, and the separator and @Home between Yesterday and @Work leave no trace, as
    // neither has an item with text.
    EXPECT_NE(html.find(">TODAY</th><tr>\r\n<tr><td><img src=checkon.jpg />&nbsp;&nbsp;x=F=y"
                        "</td></tr>\r\n</table><br>\r\n<table width=600 ><th bgcolor=#E0EEF1 "
                        ">TOMORROW</th><tr>\r\n<tr><td><img src=checkoff.jpg />&nbsp;&nbsp;"
                        "tomorrow&#39;s</td></tr>\r\n</table><br>\r\n<table width=600 ><th "
                        "bgcolor=#E0EEF1 >YESTERDAY</th><tr>\r\n<tr><td><img src=checkoff.jpg "
                        "/>&nbsp;&nbsp;yesterday&#39;s</td></tr>\r\n</table><br>\r\n<table "
                        "width=600 ><th bgcolor=#E0EEF1 >@WORK</th>"),
              std::string::npos);
    EXPECT_EQ(html.find("never shown"), std::string::npos);
    EXPECT_EQ(html.find("@HOME"), std::string::npos);
    EXPECT_NE(html.find("<div > .: created: 12/31/2024</div><br>\r\n</center></body></html>"),
              std::string::npos);
}

TEST_F(ToDoListsTest, ReportTakesTheCheckPicturesFromTheInstallFolder) {
    testfiles::TempFolder install{"todo-install"};
    std::filesystem::create_directories(install.Path() / "Build");
    WriteBytes(install.Path() / "Build/checkon.jpg", "on");
    WriteBytes(install.Path() / "Build/checkoff.jpg", "off");
    dir.SetInstallFolder(install.Slash());
    // One picture is already in the build folder and differs from the installed one. The report
    // copies in what is missing and keeps what is there, so a picture the user has changed
    // survives.
    WriteBytes(dir.BuildDir + "checkon.jpg", "own");
    lists.ShowDate(day);
    lists.BuildReport();
    EXPECT_EQ(ReadBytes(dir.BuildDir + "checkoff.jpg"), "off");
    EXPECT_EQ(ReadBytes(dir.BuildDir + "checkon.jpg"), "own");
}

} // namespace
} // namespace vemora
