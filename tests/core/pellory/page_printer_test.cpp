/*
 * Exercises the page layout and the printing of text lines on a device that records instead of
 * printing. The layout tests check ComputePrintLayout by its rectangles; the others run
 * PrintString and look at what was drawn on which page, the returned page count, and whether the
 * job was ended or aborted. Positions are pixels at 600 dpi, so an inch is 600.
 */
#include "core/pellory/page_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace pellory {
namespace {

// A printer that records what is drawn, page by page.
class RecordingPrinter : public TPrinterDevice {
public:
    // Each text keeps a copy of the font current when it was drawn, so a later SetFont does not
    // change what was recorded.
    struct Text {
        int page;
        int x;
        int y;
        std::string text;
        TPrintFont font;
    };
    // The pen width is stored with each rule but the colour is not; penColour shows only the last
    // one set.
    struct Rule {
        int page;
        int x1, y1, x2, y2;
        int width;
    };

    explicit RecordingPrinter(TPageGeometry geometry, int textHeight = 100)
        : geometry_(geometry), textHeight_(textHeight) {}

    TPageGeometry Geometry() override { return geometry_; }
    // The page number stays 0 until a job begins, then counts up with NewPage.
    void BeginDoc() override {
        ++begun;
        page = 1;
    }
    void NewPage() override { ++page; }
    void EndDoc() override { ++ended; }
    void Abort() override { ++aborted; }
    int PixelsPerInchY() const override { return geometry_.dpiY; }
    void SetFont(const TPrintFont& f) override { font = f; }
    void SetPen(TPrintColour colour, int width) override {
        penColour = colour;
        penWidth = width;
    }
    // Fixed sizes make positions predictable: text in Arial, the font of the standard header and
    // footer, is 50 high and anything else has the height given to the constructor. The measured
    // strings are kept so that a test can see which text was used.
    int TextHeight(const std::string& text) override {
        measured.push_back(text);
        return font.Name == "Arial" ? 50 : textHeight_;
    }
    // Every byte is 40 pixels wide, so "Page 1" measures 240.
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 40; }
    void TextOut(int x, int y, const std::string& text) override {
        texts.push_back({page, x, y, text, font});
    }
    void Line(int x1, int y1, int x2, int y2) override {
        rules.push_back({page, x1, y1, x2, y2, penWidth});
    }

    // Tells note lines from header and footer by the font alone, so it works only while the body
    // is printed in something other than Arial.
    std::vector<Text> BodyLines() const {
        std::vector<Text> body;
        for (const auto& t : texts)
            if (t.font.Name != "Arial")
                body.push_back(t);
        return body;
    }

    int begun = 0, ended = 0, aborted = 0, page = 0;
    TPrintFont font;
    TPrintColour penColour;
    int penWidth = 0;
    std::vector<std::string> measured;
    std::vector<Text> texts;
    std::vector<Rule> rules;

private:
    TPageGeometry geometry_;
    int textHeight_;
};

// Letter paper at 600 dpi: 8.5 by 11 inches, no unprintable border.
TPageGeometry Letter600() {
    return {600, 600, 0, 0, 5100, 6600, 5100, 6600};
}

TPrintFont Courier() {
    TPrintFont font;
    font.Name = "Courier New";
    font.PointSize = 10;
    return font;
}

std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line " + std::to_string(i + 1));
    return lines;
}

// The margins are half an inch left and right, 0.75 at the top and 1 at the bottom, with 6 lines
// to the inch. On the letter page this gives 55 lines a page.
int PrintNote(RecordingPrinter& printer, const std::vector<std::string>& lines,
              bool discard = false) {
    const TPrintFont font = Courier();
    TPagePrinter pagePrinter(printer);
    return pagePrinter.PrintString(lines, &font, 0.5f, 0.5f, 0.75f, 1.0f, 6, discard,
                                   TPagePrinter::StandardHeader, TPagePrinter::StandardFooter);
}

TEST(PagePrinterLayout, LetterPageAt600DpiHoldsFiftyFiveLinesFromY450) {
    const TPrintLayout layout = ComputePrintLayout(Letter600(), 0.5f, 0.5f, 0.75f, 1.0f, 6);
    // Left is 0.5 * 600 = 300 and right 5100 - 300 = 4800; top is 0.75 * 600 = 450 and bottom 6600
    // - 600 = 6000.
    EXPECT_EQ(layout.Text, (TPrintRect{300, 450, 4800, 6000}));
    EXPECT_EQ(layout.Header, (TPrintRect{300, 0, 4800, 450}));
    EXPECT_EQ(layout.Footer, (TPrintRect{300, 6000, 4800, 6600}));
    EXPECT_EQ(layout.LineStep, 100);
    // A line must start at 6000 - 100 = 5900 or above. Starting from 450 in steps of 100, the last
    // one that fits is at 5850, the 55th.
    EXPECT_EQ(LinesPerPage(layout, 100), 55);
}

TEST(PagePrinterLayout, MarginsInsideTheUnprintableBorderAreClampedAndShifted) {
    // A printer that cannot print the outer quarter inch (150 pixels) on any side.
    const TPageGeometry page{600, 600, 150, 150, 5100, 6600, 4800, 6300};
    // Positions count from the printable corner. A margin of 60 pixels less the border of 150 is
    // negative and becomes 0; the right edge, 5100 - 60 - 150 = 4890, is cut to the printable
    // width of 4800, and the bottom, 6390, to 6300.
    const TPrintLayout layout = ComputePrintLayout(page, 0.1f, 0.1f, 0.1f, 0.1f, 6);
    EXPECT_EQ(layout.Text, (TPrintRect{0, 0, 4800, 6300}));
    EXPECT_EQ(layout.Footer.bottom, 6300);
}

TEST(PagePrinterLayout, RoundingTakesTheEvenNeighbourOnAHalf) {
    struct Case {
        double value;
        int expected;
    };
    // Halves are exact in binary, so 0.5 and 2.5 really are ties and go to 0 and 2, while 2.51 is
    // past the tie and goes to 3.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{2.51, 3}, Case{8.33, 8},
                          Case{-0.5, 0}, Case{-1.5, -2}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    // 300 dpi and 0.25 inch margins: 75 exactly; 7 lines per inch at 600 dpi: 85.7 -> 86.
    EXPECT_EQ(ComputePrintLayout(Letter600(), 0.25f, 0.5f, 0.75f, 1.0f, 7).LineStep, 86);
}

TEST(PagePrinterLayout, MarginsThatLeaveNoAreaAreAPrinterError) {
    // The values are left, right, top and bottom. Each pair uses up the paper exactly, 8.5 inches
    // across or 11 down, so an area of zero size already counts as an error.
    for (auto margins : {std::array<float, 4>{4.25f, 4.25f, 0.5f, 0.5f},
                         std::array<float, 4>{0.5f, 0.5f, 6.0f, 5.0f}}) {
        try {
            ComputePrintLayout(Letter600(), margins[0], margins[1], margins[2], margins[3], 6);
            FAIL() << "no error";
        } catch (const PrinterError& e) {
            EXPECT_STREQ(e.what(), "PrintString: the supplied margins are too large, there is no "
                                   "area to print left on the page.");
        }
    }
}

// No header, footer or rule is drawn for an empty list, yet the job is begun, ended normally and
// reported as one page.
TEST(PagePrinter, EmptyListStartsAndEndsAnEmptyJobOfOnePage) {
    RecordingPrinter printer(Letter600());
    EXPECT_EQ(PrintNote(printer, {}), 1);
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.aborted, 0);
    EXPECT_TRUE(printer.texts.empty());
    EXPECT_TRUE(printer.rules.empty());
}

TEST(PagePrinter, AFullPageIsOnePageAndOneMoreLineStartsASecond) {
    {
        RecordingPrinter printer(Letter600());
        EXPECT_EQ(PrintNote(printer, Lines(55)), 1);
        EXPECT_EQ(printer.page, 1);
        const auto body = printer.BodyLines();
        ASSERT_EQ(body.size(), 55u);
        EXPECT_EQ(body.front().y, 450);
        EXPECT_EQ(body.front().x, 300);
        EXPECT_EQ(body.back().y, 5850);
    }
    {
        RecordingPrinter printer(Letter600());
        EXPECT_EQ(PrintNote(printer, Lines(56)), 2);
        EXPECT_EQ(printer.page, 2);
        const auto body = printer.BodyLines();
        ASSERT_EQ(body.size(), 56u);
        EXPECT_EQ(body.back().page, 2);
        EXPECT_EQ(body.back().y, 450);
        EXPECT_EQ(body.back().text, "line 56");
        // The footer of page 2 reads "Page 2".
        EXPECT_EQ(printer.texts.back().text, "Page 2");
        EXPECT_EQ(printer.texts.back().page, 2);
    }
}

TEST(PagePrinter, StandardHeaderAndFooterSitAtTheirFixedDistances) {
    // The standard header prints this shared variable, which keeps its value after the test.
    PrintTitle = "Tuesday Mar 05";
    RecordingPrinter printer(Letter600());
    PrintNote(printer, {"a\tb", std::string(300, 'x')});
    // The text font is measured with the accent-and-descender text.
    EXPECT_EQ(printer.measured.front(), "\xC3\x84y");

    ASSERT_EQ(printer.rules.size(), 2u);
    const auto& headerRule = printer.rules[0];
    EXPECT_EQ(headerRule.y1, 450 - 33);
    EXPECT_EQ(headerRule.y2, 450 - 33);
    EXPECT_EQ(headerRule.x1, 300);
    EXPECT_EQ(headerRule.x2, 4800);
    EXPECT_EQ(headerRule.width, 8);
    // This is the pen after the whole job, so it is the colour last set, not necessarily that of
    // the header rule alone.
    EXPECT_EQ(printer.penColour, (TPrintColour{128, 128, 128}));
    const auto& footerRule = printer.rules[1];
    EXPECT_EQ(footerRule.y1, 6000);

    // The order of drawing is title, the two lines, then page number; the indexes below rely on
    // it.
    ASSERT_EQ(printer.texts.size(), 4u);
    const auto& title = printer.texts[0];
    EXPECT_EQ(title.text, "Tuesday Mar 05");
    EXPECT_EQ(title.font.Name, "Arial");
    EXPECT_EQ(title.font.PointSize, 8);
    EXPECT_EQ(title.y + 50, 450 - 60); // its bottom ("W" is 50 high here) 60 above the margin
    // Lines go out unchanged: tabs as they are, long lines past the right margin, in the
    // caller's font after the header changed it.
    EXPECT_EQ(printer.texts[1].text, "a\tb");
    EXPECT_EQ(printer.texts[1].font, Courier());
    EXPECT_EQ(printer.texts[2].text.size(), 300u);
    const auto& pageNumber = printer.texts[3];
    EXPECT_EQ(pageNumber.text, "Page 1");
    // The page number is right-aligned: 240 pixels wide, it starts at 4560 to end at the right
    // margin.
    EXPECT_EQ(pageNumber.x + 6 * 40, 4800);
    EXPECT_EQ(pageNumber.y, 6000 + 33);
}

// The header runs before a page's lines, so clearing the flag on page 2 leaves page 1 complete,
// with 55 lines and its footer, and nothing of page 2. The job is then aborted instead of ended.
TEST(PagePrinter, AHeaderThatCancelsAbortsTheJobAndReturnsZero) {
    RecordingPrinter printer(Letter600());
    const TPrintFont font = Courier();
    int headerCalls = 0;
    int footerCalls = 0;
    TPagePrinter pagePrinter(printer);
    const int pages = pagePrinter.PrintString(
        Lines(200), &font, 0.5f, 0.5f, 0.75f, 1.0f, 6, false,
        [&](TPrintCanvas&, int page, bool& cont, const TPrintRect&) {
            ++headerCalls;
            if (page == 2)
                cont = false;
        },
        [&](TPrintCanvas&, int, bool&, const TPrintRect&) { ++footerCalls; });
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(headerCalls, 2);
    EXPECT_EQ(footerCalls, 1);
    EXPECT_EQ(printer.BodyLines().size(), 55u);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(printer.ended, 0);
}

// 120 lines take 55 + 55 + 10, so three pages are counted even though the job is thrown away at
// the end.
TEST(PagePrinter, DiscardedJobIsAbortedButCountsItsPages) {
    RecordingPrinter printer(Letter600());
    EXPECT_EQ(PrintNote(printer, Lines(120), true), 3);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(printer.ended, 0);
}

TEST(PagePrinter, WithoutHeaderOrFooterOnlyTheLinesAreDrawn) {
    RecordingPrinter printer(Letter600());
    const TPrintFont font = Courier();
    TPagePrinter pagePrinter(printer);
    EXPECT_EQ(pagePrinter.PrintString(Lines(3), &font, 0.25f, 0.5f, 0.75f, 1.0f, 6, false, nullptr,
                                      nullptr),
              1);
    EXPECT_EQ(printer.texts.size(), 3u);
    EXPECT_EQ(printer.texts[0].x, 150);
    EXPECT_TRUE(printer.rules.empty());
}

TEST(PagePrinter, ATallFontFitsFewerLinesButKeepsTheLineStep) {
    RecordingPrinter printer(Letter600(), 400);
    PrintNote(printer, Lines(60));
    const auto body = printer.BodyLines();
    // y <= 6000 - 400: 450 .. 5550 is 52 lines, 100 apart (the tall text overlaps).
    ASSERT_GE(body.size(), 53u);
    EXPECT_EQ(body[51].y, 5550);
    EXPECT_EQ(body[51].page, 1);
    EXPECT_EQ(body[52].page, 2);
    EXPECT_EQ(body[1].y - body[0].y, 100);
}

// A page that cannot hold one line of the font, by a label-sized paper or a tall font, is
// refused before anything is drawn, and the job is thrown away; a page with room for exactly
// one line prints one line a page.
TEST(PagePrinter, APageTooSmallForOneLineIsRefused) {
    // The text heights exceed the areas by 100 pixels: 6400 against 6300 on letter paper, 400
    // against 300 on the label.
    struct Case {
        const char* name;
        TPageGeometry page;
        int textHeight;
    };
    // A label of 2 by 1 inches at 600 dpi: with quarter-inch margins the text area runs from y
    // 150 to 450. On letter paper it runs from 150 to 6450.
    const TPageGeometry label{600, 600, 0, 0, 1200, 600, 1200, 600};
    for (const Case& c :
         {Case{"tall font on letter", Letter600(), 6400}, Case{"label", label, 400}}) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer(c.page, c.textHeight);
        const TPrintFont font = Courier();
        TPagePrinter pagePrinter(printer);
        try {
            pagePrinter.PrintString(Lines(3), &font, 0.1f, 0.1f, 0.25f, 0.25f, 6, false,
                                    TPagePrinter::StandardHeader, TPagePrinter::StandardFooter);
            FAIL() << "no error";
        } catch (const PrinterError& e) {
            EXPECT_NE(std::string(e.what()).find("too small for one line"), std::string::npos)
                << e.what();
        }
        // The job had begun when the page was refused, so it is aborted; no header was drawn and
        // no second page was started.
        EXPECT_EQ(printer.aborted, 1);
        EXPECT_EQ(printer.ended, 0);
        EXPECT_EQ(printer.page, 1);
        EXPECT_TRUE(printer.texts.empty());
    }

    // A 300-pixel font just fits one line on the label: each line gets its own page.
    RecordingPrinter printer(label, 300);
    const TPrintFont font = Courier();
    TPagePrinter pagePrinter(printer);
    // The line starts at 150 and ends at 450, exactly on the lower edge, which still counts as
    // fitting. The next would start at 250, so it moves to a new page.
    EXPECT_EQ(pagePrinter.PrintString(Lines(3), &font, 0.1f, 0.1f, 0.25f, 0.25f, 6, false, nullptr,
                                      nullptr),
              3);
    ASSERT_EQ(printer.texts.size(), 3u);
    EXPECT_EQ(printer.texts[2].page, 3);
}

TEST(PagePrinter, MissingFontAndTooLargeMarginsFail) {
    RecordingPrinter printer(Letter600());
    TPagePrinter pagePrinter(printer);
    try {
        // A missing font is refused before the job begins, so the count of begun jobs is still 0
        // afterwards.
        pagePrinter.PrintString(Lines(1), nullptr, 0.5f, 0.5f, 0.75f, 1.0f, 6, false, nullptr,
                                nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PrintString: requires a valid aFont parameter!");
    }
    EXPECT_EQ(printer.begun, 0);

    const TPrintFont font = Courier();
    // Margins of 5 inches on each side are wider than the paper. This check comes after the job
    // has begun, and here the job is ended, not aborted as for a page too small for one line.
    EXPECT_THROW(pagePrinter.PrintString(Lines(1), &font, 5.0f, 5.0f, 0.75f, 1.0f, 6, false,
                                         nullptr, nullptr),
                 PrinterError);
    // The job was started and is ended without content.
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_TRUE(printer.texts.empty());
}

} // namespace
} // namespace pellory
