/*
 * Turns a list of text lines into pages on a printer device. ComputePrintLayout converts margins
 * in inches into pixel rectangles, and PrintString fills the text rectangle line by line, handing
 * the bands above and below it to the header and footer procedures. Once BeginDoc has returned,
 * each way out of PrintString closes the job with EndDoc or Abort. The standard header reads the
 * shared PrintTitle at the moment it draws, so the title must be set before printing starts.
 */
#include "core/pellory/page_printer.h"

#include <algorithm>
#include <cmath>

namespace pellory {

std::string PrintTitle;

namespace {

constexpr TPrintColour kGrey{128, 128, 128};

TPrintFont HeaderFont() {
    TPrintFont font;
    font.Name = "Arial";
    font.PointSize = 8;
    font.Colour = kGrey;
    return font;
}

void GreyPen(TPrintCanvas& canvas) {
    // The pen is one point wide: at 600 pixels per inch 600 / 72 is 8.33, so 8 pixels.
    canvas.SetPen(kGrey, RoundHalfEven(canvas.PixelsPerInchY() / 72.0));
}

// The capital A with diaeresis and a small y cover accents and descenders.
const std::string kMeasureText = "\xC3\x84y";

} // namespace

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result = floor;
    if (diff > 0.5)
        result = floor + 1;
    else if (diff == 0.5)
        result = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    return static_cast<int>(result);
}

TPrintLayout ComputePrintLayout(const TPageGeometry& page, float leftMargin, float rightMargin,
                                float topMargin, float bottomMargin, int linesPerInch) {
    if (linesPerInch <= 0)
        throw std::invalid_argument("PrintString: linesPerInch must be positive.");
    // Margins count from the paper's edge but cannot reach outside the printable area: at 600 dpi
    // a margin of 0.1 inch is 60 pixels, and with an offset of 100 the text starts at 100.
    int left = std::max(RoundHalfEven(page.dpiX * static_cast<double>(leftMargin)), page.offX);
    int top = std::max(RoundHalfEven(page.dpiY * static_cast<double>(topMargin)), page.offY);
    int right = std::min(page.paperW - RoundHalfEven(page.dpiX * static_cast<double>(rightMargin)),
                         page.pageW + page.offX);
    int bottom =
        std::min(page.paperH - RoundHalfEven(page.dpiY * static_cast<double>(bottomMargin)),
                 page.pageH + page.offY);
    if (left >= right || top >= bottom)
        throw PrinterError("PrintString: the supplied margins are too large, there is no area to "
                           "print left on the page.");
    // From here on the origin is the corner of the printable area, as the canvas expects: 600 on
    // the paper with an offset of 100 becomes 500.
    left -= page.offX;
    right -= page.offX;
    top -= page.offY;
    bottom -= page.offY;

    TPrintLayout layout;
    layout.Text = {left, top, right, bottom};
    layout.Header = {left, 0, right, top};
    layout.Footer = {left, bottom, right, page.pageH};
    // At 300 dpi and 8 lines per inch the step is 37.5, rounded to 38.
    layout.LineStep = RoundHalfEven(static_cast<double>(page.dpiY) / linesPerInch);
    return layout;
}

int LinesPerPage(const TPrintLayout& layout, int textHeight) {
    // A step of zero would never move y, and the loop below would not end.
    if (layout.LineStep <= 0)
        return 0;
    int count = 0;
    for (int y = layout.Text.top; y <= layout.Text.bottom - textHeight; y += layout.LineStep)
        ++count;
    return count;
}

int TPagePrinter::PrintString(const std::vector<std::string>& lines, const TPrintFont* aFont,
                              float leftMargin, float rightMargin, float topMargin,
                              float bottomMargin, int linesPerInch, bool discardJob,
                              const TPrintPartProc& header, const TPrintPartProc& footer) {
    if (aFont == nullptr)
        throw std::invalid_argument("PrintString: requires a valid aFont parameter!");
    bool cont = true;
    bool refused = false;
    int pages = 1;
    std::size_t next = 0;
    // Stands outside the try block: when it throws, neither Abort nor EndDoc is called.
    printer_.BeginDoc();
    try {
        const TPrintLayout layout = ComputePrintLayout(printer_.Geometry(), leftMargin, rightMargin,
                                                       topMargin, bottomMargin, linesPerInch);
        printer_.SetFont(*aFont);
        const int textHeight = printer_.TextHeight(kMeasureText);
        // A page that cannot hold one line would print blank pages without end.
        if (!lines.empty() && layout.Text.top > layout.Text.bottom - textHeight) {
            // Tells the catch block to abort, since nothing has been printed yet.
            refused = true;
            throw PrinterError("The page is too small for one line of text in this font. Choose "
                               "a larger paper, smaller margins or a smaller font.");
        }
        while (next < lines.size() && cont) {
            if (header) {
                header(printer_, pages, cont, layout.Header);
                // The procedure may have set its own font, so the text font is set again.
                printer_.SetFont(*aFont);
            }
            if (cont) {
                int y = layout.Text.top;
                while (next < lines.size() && y <= layout.Text.bottom - textHeight) {
                    printer_.TextOut(layout.Text.left, y, lines[next]);
                    ++next;
                    y += layout.LineStep;
                }
                if (footer) {
                    footer(printer_, pages, cont, layout.Footer);
                    printer_.SetFont(*aFont);
                }
            }
            // A new page is begun only while lines remain, so the job does not end with an empty
            // one.
            if (next < lines.size() && cont) {
                ++pages;
                printer_.NewPage();
            }
        }
    } catch (...) {
        // Other failures end the job normally before the exception goes on.
        if (!cont || discardJob || refused)
            printer_.Abort();
        else
            printer_.EndDoc();
        throw;
    }
    // A discarded job still returns its page count; only a cancelled one returns 0.
    if (!cont || discardJob)
        printer_.Abort();
    else
        printer_.EndDoc();
    return cont ? pages : 0;
}

void TPagePrinter::StandardHeader(TPrintCanvas& canvas, int, bool&, const TPrintRect& area) {
    const int dpiY = canvas.PixelsPerInchY();
    GreyPen(canvas);
    const int ruleY = area.bottom - dpiY / 18;
    canvas.Line(area.left, ruleY, area.right, ruleY);
    canvas.SetFont(HeaderFont());
    canvas.TextOut(area.left, area.bottom - dpiY / 10 - canvas.TextHeight("W"), PrintTitle);
}

void TPagePrinter::StandardFooter(TPrintCanvas& canvas, int page, bool&, const TPrintRect& area) {
    const int dpiY = canvas.PixelsPerInchY();
    GreyPen(canvas);
    canvas.Line(area.left, area.top, area.right, area.top);
    canvas.SetFont(HeaderFont());
    const std::string text = "Page " + std::to_string(page);
    // The width is measured after the font is set, which makes the text end exactly at the right
    // edge.
    canvas.TextOut(area.right - canvas.TextWidth(text), area.top + dpiY / 18, text);
}

std::string PagesPrintedText(int pages) {
    return std::to_string(pages) + " pages printed";
}

} // namespace pellory
