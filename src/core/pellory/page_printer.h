#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellory {

// The title that StandardHeader prints; the caller sets it before printing.
extern std::string PrintTitle;

// A printer that refuses the job: margins that leave nothing to print, no printer, a spooler
// failure. The message is meant for the user.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TPrintRect&) const = default;
};

// Colours as red, green, blue.
struct TPrintColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const TPrintColour&) const = default;
};

struct TPrintFont {
    std::string Name;
    double PointSize = 10;
    bool Bold = false;
    bool Italic = false;
    TPrintColour Colour;
    bool operator==(const TPrintFont&) const = default;
};

// The page as the printer reports it when the job starts, all in printer pixels.
struct TPageGeometry {
    int dpiX = 0, dpiY = 0;     // pixels per inch across and down
    int offX = 0, offY = 0;     // printable area's offset from the paper's corner
    int paperW = 0, paperH = 0; // the whole sheet
    int pageW = 0, pageH = 0;   // the printable area
};

// The drawing surface handed to header and footer procedures. Coordinates are printer pixels
// with the origin at the top-left corner of the printable area.
class TPrintCanvas {
public:
    virtual ~TPrintCanvas() = default;
    virtual int PixelsPerInchY() const = 0;
    virtual void SetFont(const TPrintFont& font) = 0;
    virtual void SetPen(TPrintColour colour, int width) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    // Draws `text` with its top-left corner at (x, y); no wrapping, no clipping, tabs as they are.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

// A printer: a canvas plus the job. BeginDoc and NewPage may throw PrinterError.
class TPrinterDevice : public TPrintCanvas {
public:
    virtual TPageGeometry Geometry() = 0;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0; // sends the job to the printer
    virtual void Abort() = 0;  // throws the job away
};

// A header or footer: the canvas, the page number (from 1), a flag the procedure may clear to
// cancel the job, and the procedure's area.
using TPrintPartProc =
    std::function<void(TPrintCanvas& canvas, int page, bool& cont, const TPrintRect& area)>;

// Where PrintString puts things, worked out from the page and the margins.
struct TPrintLayout {
    TPrintRect Text;   // the print area, in printable-area coordinates
    TPrintRect Header; // (left, 0, right, top)
    TPrintRect Footer; // (left, bottom, right, pageH)
    int LineStep = 0;
};

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value);

// The print area for the margins (in inches); throws PrinterError when they leave nothing.
TPrintLayout ComputePrintLayout(const TPageGeometry& page, float leftMargin, float rightMargin,
                                float topMargin, float bottomMargin, int linesPerInch);

// How many lines fit on one page: lines start at Text.top and go on while y <= bottom - textHeight.
int LinesPerPage(const TPrintLayout& layout, int textHeight);

// Prints text lines page after page with a header and a footer. Keeps nothing between calls.
class TPagePrinter {
public:
    explicit TPagePrinter(TPrinterDevice& printer) : printer_(printer) {}

    // Returns the number of pages, or 0 when a header or footer cancelled the job. A missing
    // font throws std::invalid_argument; printer failures throw PrinterError after the job has
    // been ended or aborted. A page too small for one line of the font (a label-sized paper, a
    // tall font) throws PrinterError after aborting the job, before anything is printed.
    int PrintString(const std::vector<std::string>& lines, const TPrintFont* aFont,
                    float leftMargin, float rightMargin, float topMargin, float bottomMargin,
                    int linesPerInch, bool discardJob, const TPrintPartProc& header,
                    const TPrintPartProc& footer);

    // A grey rule above the top margin with PrintTitle over it.
    static void StandardHeader(TPrintCanvas& canvas, int page, bool& cont, const TPrintRect& area);
    // A grey rule at the bottom margin with "Page n" under it, ending at the right margin.
    static void StandardFooter(TPrintCanvas& canvas, int page, bool& cont, const TPrintRect& area);

private:
    TPrinterDevice& printer_;
};

// "%d pages printed" with the count.
std::string PagesPrintedText(int pages);

} // namespace pellory
