/*
 * Checks the grid's text format in both directions: text or a file is parsed into a TGrid,
 * sometimes edited, then written out and compared or read again. Stored inputs run through one
 * parameterised test, while smaller texts are spelled out where they are used. Many cases turn on
 * the difference between a cell holding one blank, which an empty field can give, and a cell
 * holding nothing. The last tests cover refused texts and failed writes, where the file on disk
 * must stay as it was; the simulated write failure has to be switched off again after use.
 */
#include "core/shared/grid.h"

#include "core/shared/file_io.h"
#include "core/shared/locale.h"
#include "support/failing_writes.h"
#include "support/grid_cells.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace core {
namespace {

using testfiles::DataFile;
using testfiles::RandomBytes;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

using testgrid::CellsOf;
using testgrid::GridOf;

// ---- Stored files: each input loads into the grid shown and saves back as <name>.saved.txt.

struct FileCase {
    // Names the input file, the expected output file and the test itself, so it must be unique and
    // keep to letters, digits and underscores, as googletest asks of test names.
    const char* name;
    int cols;
    std::vector<std::vector<std::string>> cells;
};

class GridFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(GridFile, LoadsAndSavesBack) {
    const FileCase& c = GetParam();
    // The grid starts larger than the stored tables and with its last cell filled, so loading has
    // to shrink it and drop what it held.
    TGrid grid(7, 9);
    grid.SetCell(6, 8, "old content");
    LoadGridFromFile(grid, DataFile(std::string("grid/") + c.name + ".txt").string());
    EXPECT_EQ(grid.ColCount(), c.cols);
    EXPECT_EQ(CellsOf(grid), c.cells);

    TempFolder folder;
    const std::string out = folder.File("out.txt");
    SaveGridToFile(grid, out);
    // The written form can differ from the input, for instance where a short line gains the commas
    // it lacked, so the output has its own expected file.
    EXPECT_EQ(ReadBytes(out), ReadBytes(DataFile(std::string("grid/") + c.name + ".saved.txt")));
}

// The lambda names each test after its case, as in Grid/GridFile.LoadsAndSavesBack/ragged. The
// "nul" cell is built with an explicit length, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridFile,
    ::testing::Values(
        FileCase{"two_rows", 3, {{"a b", " ", "c"}, {"x", "y,z", "q\"r"}}},
        // Lines of 3, 5 and 2 fields: five columns, the missing cells empty, not blank.
        FileCase{"ragged",
                 5,
                 {{"a", "b", "c", "", ""}, {"1", "2", "3", "4", "5"}, {"p", "q", "", "", ""}}},
        FileCase{"line_ends", 1, {{"a"}, {"b"}, {"c"}, {"d"}}},
        // LF then CR is two line breaks.
        FileCase{"lf_cr", 1, {{"a"}, {""}, {"b"}}},
        FileCase{"nul", 2, {{"a", "b"}, {std::string("c\0d", 3), ""}, {"e", ""}}},
        FileCase{"empty", 1, {{""}}}, FileCase{"trailing_comma", 2, {{"a", " "}}},
        FileCase{"one_empty_cell", 1, {{" "}}},
        FileCase{"empty_line", 2, {{"h1", "h2"}, {"", ""}, {"x", "y"}}},
        FileCase{"only_breaks", 1, {{""}, {""}}},
        // Cut off inside a quoted field: the field takes what is there.
        FileCase{"cut_off", 2, {{"Date", "Weight"}, {"1", "72.5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every prefix of a valid file loads without error, with one row per line begun so far.
TEST(Grid, EveryPrefixOfAFileLoads) {
    const std::string bytes = ReadBytes(DataFile("grid/two_rows.txt"));
    const std::size_t secondLine = bytes.find('\n') + 1;
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        TGrid grid(9, 9);
        ParseGridText(std::string_view(bytes).substr(0, length), grid);
        // A prefix that ends exactly with the first line break is still one row, hence > and not
        // >=: the second row begins with its first byte. Even the empty prefix gives one row.
        EXPECT_EQ(grid.RowCount(), length > secondLine ? 2 : 1);
        EXPECT_LE(grid.ColCount(), 3);
        if (length > secondLine) {
            EXPECT_EQ(grid.RowCells(0), (std::vector<std::string>{"a b", " ", "c"}));
        }
    }
}

// CR LF, LF and a lone CR each end one line, in any mix and order in one text.
TEST(Grid, EachLineBreakEndsOneLine) {
    struct BreakCase {
        const char* text;
        std::vector<std::string> lines;
    };
    // Breaks are taken from left to right. In "\n\r\n\r" LF ends one line, CR LF the next and CR
    // the third, so three lines come out and not four. A break at the end of the text opens no
    // further line.
    const BreakCase cases[] = {
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb\r\n", {"a", "", "b"}},
        {"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"a\rb\rc\r", {"a", "b", "c"}},
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r\n\r", {"", "", ""}},
        {"abc", {"abc"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        TGrid grid;
        ParseGridText(c.text, grid);
        std::vector<std::string> lines;
        // An empty line's cell may hold nothing or one blank; both are folded into "" since this
        // test is about lines.
        for (int r = 0; r < grid.RowCount(); ++r)
            lines.push_back(grid.Cell(0, r) == " " ? "" : grid.Cell(0, r));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Grid, SavesTheDocumentedLines) {
    TGrid grid = GridOf({{"a b", "", "c"}, {"x", "y,z", "q\"r"}});
    TempFolder folder;
    SaveGridToFile(grid, folder.File("g.txt"));
    // A cell with a blank, comma or quote goes in quotes, with inner quotes doubled; the empty
    // cell is simply nothing between its commas.
    EXPECT_EQ(ReadBytes(folder.File("g.txt")), "\"a b\",,c\r\nx,\"y,z\",\"q\"\"r\"\r\n");
}

TEST(Grid, OneColumnGridWritesEmptyCellsAsTwoQuotes) {
    TGrid grid(1, 3);
    grid.SetCell(0, 1, "x");
    // With one column there are no commas to show an empty cell, so it is written as an empty
    // quoted field rather than an empty line.
    EXPECT_EQ(GridFileText(grid), "\"\"\r\nx\r\n\"\"\r\n");
}

TEST(Grid, EveryLineHasOneFieldPerColumn) {
    TGrid grid(4, 2);
    grid.SetCell(1, 1, "v");
    // Four columns need three commas on each line, even in a row with no text, so the column count
    // survives in the file.
    EXPECT_EQ(GridFileText(grid), ",,,\r\n,v,,\r\n");
}

// A file from an older Windows installation (Windows-1252) reads as text and, saved with no
// change, is written back byte for byte; a character it cannot hold makes the file UTF-8. A
// UTF-8 file keeps its byte-order mark.
TEST(Grid, EightBitAndUtf8FilesReadAsTextAndSaveBackAsTheyWere) {
    TempFolder folder;
    // The byte E9 followed by a blank is not valid UTF-8, so the text is taken as Windows-1252; in
    // the grid the same letter is the UTF-8 pair C3 A9.
    const std::string eightBit = "\"Caf\xe9 cr\xe8me\",\xa0x\r\n";
    WriteBytes(folder.File("in.txt"), eightBit);
    TGrid grid;
    LoadGridFromFile(grid, folder.File("in.txt"));
    EXPECT_EQ(grid.Cell(0, 0), "Caf\xc3\xa9 cr\xc3\xa8me");
    EXPECT_EQ(grid.Cell(1, 0), "\xc2\xa0x");
    SaveGridToFile(grid, folder.File("in.txt"));
    EXPECT_EQ(ReadBytes(folder.File("in.txt")), eightBit);
    grid.SetCell(1, 0, "\xce\xa9"); // Omega has no Windows-1252 byte
    SaveGridToFile(grid, folder.File("in.txt"));
    // The whole file changes encoding, so the accented letters in the untouched first cell now
    // take two bytes each as well.
    EXPECT_EQ(ReadBytes(folder.File("in.txt")), "\"Caf\xc3\xa9 cr\xc3\xa8me\",\xce\xa9\r\n");

    // The literal is split before the "e" because a hex escape takes in as many hex digits as
    // follow: "\x9fe" would be one escape.
    const std::string withMark = "\xef\xbb\xbfGr\xc3\xb6\xc3\x9f"
                                 "e,x\r\n";
    WriteBytes(folder.File("bom.txt"), withMark);
    LoadGridFromFile(grid, folder.File("bom.txt"));
    EXPECT_EQ(grid.Cell(0, 0), "Gr\xc3\xb6\xc3\x9f"
                               "e");
    SaveGridToFile(grid, folder.File("bom.txt"));
    EXPECT_EQ(ReadBytes(folder.File("bom.txt")), withMark);
}

TEST(Grid, ReadAndWrittenTwiceIsStable) {
    TempFolder folder;
    TGrid grid;
    LoadGridFromFile(grid, DataFile("grid/two_rows.txt").string());
    SaveGridToFile(grid, folder.File("1.txt"));
    LoadGridFromFile(grid, folder.File("1.txt"));
    SaveGridToFile(grid, folder.File("2.txt"));
    EXPECT_EQ(ReadBytes(folder.File("1.txt")), ReadBytes(folder.File("2.txt")));
}

TEST(Grid, LoadWidensAndShrinksToTheFile) {
    TempFolder folder;
    WriteBytes(folder.File("wide.txt"), "1,2,3,4,5,6,7,8\r\n");
    TGrid grid(2, 2);
    LoadGridFromFile(grid, folder.File("wide.txt"));
    EXPECT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cell(7, 0), "8");

    WriteBytes(folder.File("narrow.txt"), "a\r\nb\r\n");
    LoadGridFromFile(grid, folder.File("narrow.txt"));
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 2);
    // Column 1 no longer exists, and reading a cell there gives an empty text.
    EXPECT_EQ(grid.Cell(1, 0), "");
}

// A grid loaded again keeps nothing of what it held before, even where it is widened later.
TEST(Grid, LoadingAgainLeavesNothingOfTheOldContent) {
    TGrid grid;
    ParseGridText("a,b,c\r\nd,e,f\r\ng,h,i\r\n", grid);
    ParseGridText("x\r\ny,z\r\n", grid);
    EXPECT_EQ(GridFileText(grid), "x,\r\ny,z\r\n");
    // Widening to three columns and rows again uncovers the places that held "c", "f" and the
    // third row; they have to come up empty.
    grid.SetColCount(3);
    grid.SetRowCount(3);
    EXPECT_EQ(GridFileText(grid), "x,,\r\ny,z,\r\n,,\r\n");
}

TEST(Grid, LoadDropsFixedColumnsAndKeepsFixedRowsWhileTheFileHasMoreLines) {
    TempFolder folder;
    WriteBytes(folder.File("three.txt"), "h,h\r\n1,2\r\n3,4\r\n");
    WriteBytes(folder.File("one.txt"), "h,h\r\n");
    WriteBytes(folder.File("empty.txt"), "");

    TGrid grid(5, 10);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    LoadGridFromFile(grid, folder.File("three.txt"));
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 0);

    // No more lines than fixed rows: the fixed rows drop to one less than the line count.
    grid.SetFixedRows(2);
    LoadGridFromFile(grid, folder.File("one.txt"));
    EXPECT_EQ(grid.FixedRows(), 0);

    // The last load left one row, so the grid is enlarged before three rows are fixed. The
    // three-line file then allows 3 - 1 = 2.
    grid.SetRowCount(4);
    grid.SetFixedRows(3);
    LoadGridFromFile(grid, folder.File("three.txt"));
    EXPECT_EQ(grid.FixedRows(), 2);

    LoadGridFromFile(grid, folder.File("empty.txt"));
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST(Grid, LoadKeepsTheCurrentRowInsideTheGrid) {
    TempFolder folder;
    WriteBytes(folder.File("two.txt"), "a\r\nb\r\n");
    TGrid grid(1, 10);
    grid.SetRow(8);
    LoadGridFromFile(grid, folder.File("two.txt"));
    EXPECT_LT(grid.Row(), grid.RowCount());
}

TEST(Grid, FileThatCannotBeOpenedThrowsAndLeavesTheGridAlone) {
    TempFolder folder;
    // A folder with a file's name exists but cannot be read as a file, which is a different
    // failure from a missing name.
    std::filesystem::create_directory(folder.Path() / "folder.txt");
    TGrid grid = GridOf({{"keep", "me"}, {"1", "2"}});
    grid.SetFixedRows(1);
    const auto before = CellsOf(grid);
    for (const std::string& name : {folder.File("missing.txt"), folder.File("folder.txt"),
                                    folder.File("missing/inside.txt")}) {
        // The file has to be opened before the grid is touched, or a failed load would lose the
        // cells and the fixed rows.
        EXPECT_THROW(LoadGridFromFile(grid, name), FileError) << name;
        EXPECT_EQ(CellsOf(grid), before);
        EXPECT_EQ(grid.FixedRows(), 1);
    }
}

// ---- The empty fields a line ends with read as blank cells, and act as cells in every edit.

struct BlankEdit {
    const char* name;
    std::function<void(TGrid&)> edit;
    std::vector<std::vector<std::string>> cells;
    std::string text; // as written
};

TEST(Grid, EmptyFieldsAtALinesEndAreBlankCellsThroughEveryEdit) {
    // The text parsed below gives row 0 a blank for each of its three empty fields, and row 1
    // cells holding nothing, as its line ends after "a". The writer keeps the two apart: a blank
    // goes out as " " in quotes, an empty cell as nothing between commas. SetCell takes the column
    // first, then the row.
    const BlankEdit cases[] = {
        {"as read",
         [](TGrid&) {},
         {{"x", " ", " ", " "}, {"a", "", "", ""}},
         "x,\" \",\" \",\" \"\r\na,,,\r\n"},
        {"a cell among the blanks set",
         [](TGrid& g) { g.SetCell(2, 0, "y"); },
         {{"x", " ", "y", " "}, {"a", "", "", ""}},
         "x,\" \",y,\" \"\r\na,,,\r\n"},
        {"a blank emptied",
         [](TGrid& g) { g.SetCell(1, 0, ""); },
         {{"x", "", " ", " "}, {"a", "", "", ""}},
         "x,,\" \",\" \"\r\na,,,\r\n"},
        {"the last blank set",
         [](TGrid& g) { g.SetCell(3, 0, "z"); },
         {{"x", " ", " ", "z"}, {"a", "", "", ""}},
         "x,\" \",\" \",z\r\na,,,\r\n"},
        {"narrowed and widened again",
         [](TGrid& g) {
             // Narrowing drops the blanks in columns 2 and 3 for good, so widening brings back
             // empty cells there.
             g.SetColCount(2);
             g.SetColCount(4);
         },
         {{"x", " ", "", ""}, {"a", "", "", ""}},
         "x,\" \",,\r\na,,,\r\n"},
        {"row cleared",
         [](TGrid& g) { g.ClearRow(0); },
         {{"", "", "", ""}, {"a", "", "", ""}},
         ",,,\r\na,,,\r\n"},
        {"rows moved",
         [](TGrid& g) { g.MoveRow(0, 1); },
         {{"a", "", "", ""}, {"x", " ", " ", " "}},
         "a,,,\r\nx,\" \",\" \",\" \"\r\n"},
        {"a blank swapped with an empty cell",
         [](TGrid& g) { g.SwapCells(2, 0, 1); },
         {{"x", " ", "", " "}, {"a", "", " ", ""}},
         "x,\" \",,\" \"\r\na,,\" \",\r\n"},
    };
    for (const BlankEdit& c : cases) {
        SCOPED_TRACE(c.name);
        TGrid grid;
        ParseGridText("x,,,\r\na\r\n", grid);
        c.edit(grid);
        EXPECT_EQ(CellsOf(grid), c.cells);
        EXPECT_EQ(grid.Cell(4, 0), "");
        EXPECT_EQ(GridFileText(grid), c.text);
        // Read back, the empty cells are blank ones.
        TGrid again;
        ParseGridText(GridFileText(grid), again);
        // An exact comparison would not do: the row written as "a,,," held empty cells and comes
        // back with blanks, so the check is one that takes the two alike.
        EXPECT_TRUE(SameKeptCells(grid, again));
    }
}

TEST(Grid, QuotedBlanksAndEmptyFieldsReadAlike) {
    TGrid empty;
    TGrid quoted;
    ParseGridText("x,,\r\n", empty);
    ParseGridText("x,\" \",\" \"\r\n", quoted);
    EXPECT_EQ(CellsOf(empty), CellsOf(quoted));
    EXPECT_EQ(GridFileText(empty), GridFileText(quoted));
}

TEST(Grid, SameKeptCellsTakesBlankAndEmptyAlike) {
    TGrid read;
    ParseGridText("x,,,\r\n\"a b\"\r\n", read);
    // Extra columns holding nothing or blanks make no difference, but blanks inside a text do, and
    // so does an extra row, even an empty one.
    const struct {
        const char* name;
        TGrid other;
        bool same;
    } cases[] = {
        {"the cells set by hand", GridOf({{"x"}, {"a b"}}), true},
        {"wider with blanks", GridOf({{"x", "", "  ", "", " ", ""}, {"a b"}}), true},
        {"a cell differs", GridOf({{"x"}, {"a  b"}}), false},
        {"a blank holds text", GridOf({{"x", "", "", "y"}, {"a b"}}), false},
        {"text past the other's columns", GridOf({{"x", "", "", "", "y"}, {"a b"}}), false},
        {"another row count", GridOf({{"x"}, {"a b"}, {""}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameKeptCells(read, c.other), c.same);
        // The answer must not depend on which grid comes first, although one may have more columns
        // than the other.
        EXPECT_EQ(SameKeptCells(c.other, read), c.same);
    }
}

// ---- Texts beyond what a table holds, or no text at all: refused with the reason, never read
// in part (a part saved back would cost the rest).
std::string Lines(std::size_t count, std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.append(line).append("\r\n");
    return text;
}

TEST(Grid, TextsBeyondATablesLimitsOrNotTextAreRefused) {
    const std::string wideRow = std::string(kMaxGridColumns - 1, ',');
    // The limits are passed by the smallest step. The last case is about the table's size, not the
    // text's: short lines count at the width of the widest one, so one wide row and kMaxGridCells
    // / kMaxGridColumns short ones make one row too many.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } refused[] = {
        {"random bytes", RandomBytes(4096), "does not hold text"},
        {"UTF-16 text", std::string("a\0b\0c\0,\0d\0\r\0\n\0", 14) + std::string(20, '\0'),
         "does not hold text"},
        {"line ends only", std::string(kMaxGridRows + 1, '\n'), "100001 lines"},
        {"one line of commas", std::string(kMaxGridColumns, ','), "Line 1 has more than"},
        {"a wide row among many", wideRow + "\r\n" + Lines(kMaxGridCells / kMaxGridColumns, "x"),
         "cells"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        TGrid grid = GridOf({{"old", "cells"}});
        try {
            ParseGridText(c.text, grid);
            ADD_FAILURE() << "accepted";
        } catch (const GridTextError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Unlike a file that cannot be opened, a refused text costs the grid its old content: the
        // two columns are gone and a grid of one by one is left.
        EXPECT_EQ(grid.RowCount(), 1);
        EXPECT_EQ(grid.ColCount(), 1);
    }

    // The same limits, this time reached and not passed. In the last case the literal is split
    // after "\x01" because "\x01e" would be read as one escape, and the length of 14 keeps the NUL
    // inside the string.
    const struct {
        const char* name;
        std::string text;
        int rows;
        int cols;
    } accepted[] = {
        {"as many rows as a table holds", std::string(kMaxGridRows, '\n'),
         static_cast<int>(kMaxGridRows), 1},
        {"as many columns", std::string(kMaxGridColumns - 1, ','), 1,
         static_cast<int>(kMaxGridColumns)},
        {"as many cells", wideRow + "\r\n" + Lines(kMaxGridCells / kMaxGridColumns - 1, "x"),
         static_cast<int>(kMaxGridCells / kMaxGridColumns), static_cast<int>(kMaxGridColumns)},
        {"a stray NUL and a few controls",
         std::string("a,b\r\nc\0d,\x01"
                     "e\x1b\r\n",
                     14) +
             Lines(10, "1,97.5"),
         12, 2},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.name);
        TGrid grid;
        ParseGridText(c.text, grid);
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(grid.ColCount(), c.cols);
        // What was taken in is taken in again once written.
        TGrid again;
        EXPECT_NO_THROW(ParseGridText(GridFileText(grid), again));
    }
}

// Control characters inside cells are text the writer quotes: a table holding them, cut down
// to a few rows and written, reads again, however few other bytes are left around them.
TEST(Grid, AWrittenTableIsNeverTakenForBinary) {
    for (const char control : {'\x01', '\x7F'}) {
        const std::string controls(8, control);
        TGrid grid;
        ParseGridText("\"" + controls + "\",x\r\n" + Lines(40, "a row of plain text"), grid);
        ASSERT_EQ(grid.Cell(0, 0), controls);
        // Now eight of the 14 written bytes are control characters, which a check on their share
        // alone would take for binary.
        grid.SetRowCount(1);
        TGrid again;
        ASSERT_NO_THROW(ParseGridText(GridFileText(grid), again));
        EXPECT_EQ(again.Cell(0, 0), controls);
    }
}

// A zero-width no-break space (U+FEFF) opening the first cell is text, not a byte-order mark.
TEST(Grid, AFirstCellOpeningWithU_FEFFStaysACell) {
    // In the first text the form feed ahead of U+FEFF is dropped on reading, so the cell opens
    // with U+FEFF. In the second the first EF BB BF is the mark and the next one is text.
    for (const std::string& text : {std::string("\f\xEF\xBB\xBF"), std::string("\xEF\xBB\xBF"
                                                                               "\xEF\xBB\xBF"
                                                                               "a,b")}) {
        TGrid grid;
        ParseGridText(text, grid);
        TGrid again;
        // If the written text simply opened with the cell's own bytes, the second read would take
        // them for a mark and drop them.
        ParseGridText(GridFileText(grid), again);
        EXPECT_EQ(CellsOf(again), CellsOf(grid));
        EXPECT_EQ(again.Cell(0, 0).substr(0, 3), "\xEF\xBB\xBF");
    }
}

TEST(Grid, AFileThatIsNoTableIsRefusedNamingItAndKept) {
    TempFolder folder;
    const std::string file = folder.File("2026-Basal.txt");
    const std::string bytes = RandomBytes(2000);
    WriteBytes(file, bytes);
    TGrid grid;
    try {
        ReadGridFile(file, grid);
        ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), file);
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
        EXPECT_NE(e.Reason().find("does not hold text"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(file), bytes);
    // A missing file is no error for ReadGridFile: it returns false, where LoadGridFromFile
    // throws.
    EXPECT_FALSE(ReadGridFile(folder.File("missing.txt"), grid));
}

TEST(Grid, SaveIntoAMissingFolderThrowsFileError) {
    TempFolder folder;
    EXPECT_THROW(SaveGridToFile(TGrid(), folder.File("no/such/folder.txt")), FileError);
}

TEST(Grid, SaveThatFailsPartWayKeepsTheOldFile) {
    TempFolder folder;
    const std::string file = folder.File("2024-Sleep.txt");
    SaveGridToFile(GridOf({{"old", "content"}}), file);
    const std::string before = ReadBytes(file);

    TGrid grid(3, 200);
    for (int r = 0; r < 200; ++r)
        grid.SetCell(1, r, "row " + std::to_string(r));
    // The failure stays switched on until -1 is passed. The check between the two calls is an
    // EXPECT and not an ASSERT, since leaving the test early would leave later saves failing.
    testing::FailWritesAfter(100);
    EXPECT_THROW(SaveGridToFile(grid, file), FileError);
    testing::FailWritesAfter(-1);
    EXPECT_EQ(ReadBytes(file), before);
    // The folder holds just the old file, so the failed save has left no partial file behind.
    EXPECT_EQ(testfiles::Tree(folder.Path()), std::set<std::string>{"2024-Sleep.txt"});
}

} // namespace
} // namespace core
