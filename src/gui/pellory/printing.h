#pragma once

#include "core/pellory/page_printer.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace pellory {

// The page printer's printer: a QPrinter drawn on with a QPainter.
class TQtPrinterDevice : public TPrinterDevice {
public:
    explicit TQtPrinterDevice(QPrinter& printer);
    ~TQtPrinterDevice() override;

    TPageGeometry Geometry() override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    int PixelsPerInchY() const override;
    void SetFont(const TPrintFont& font) override;
    void SetPen(TPrintColour colour, int width) override;
    int TextHeight(const std::string& text) override;
    int TextWidth(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPrinter& printer_;
    QPainter painter_;
    QColor textColour_;
    QColor penColour_;
    int penWidth_ = 1;
};

TPrintFont PrintFontOf(const QFont& font);
// The lines of a text area as they are saved (a line break at the end makes no extra line).
QStringList AreaLines(const QString& text);

// For tests and unattended runs: print to this PDF file instead of the printer (empty: printer).
void SetPrintOutputFile(const QString& fileName);

// Margins in inches and the line pitch of a printed list of lines.
struct TLinesLayout {
    float leftMargin;
    float rightMargin;
    float topMargin;
    float bottomMargin;
    int linesPerInch;
};

inline constexpr TLinesLayout kDayNoteLayout{0.5f, 0.5f, 0.75f, 1.0f, 6};
inline constexpr TLinesLayout kProjectListLayout{0.25f, 0.5f, 0.75f, 1.0f, 6};

// Prints the lines on `printer` with the standard header (PrintTitle := title) and footer.
// Returns the page count, 0 when the job was cancelled; throws PrinterError.
int PrintLines(QPrinter& printer, const QString& title, const QStringList& lines, const QFont& font,
               const TLinesLayout& layout);

// Prints the lines on the program's printer, then shows "%d pages printed"; a printer error is
// shown as the standard error. Returns the page count, or -1 after an error.
int PrintLinesWithCount(QWidget* parent, const QString& title, const QStringList& lines,
                        const QFont& font, const TLinesLayout& layout);

// "Save as PDF…": the pages as they print, in a PDF file the user chooses, offered under
// `suggestedName`. Returns the path written; empty when cancelled or failed (after the
// message).
QString SaveLinesAsPdf(QWidget* parent, const QString& title, const QStringList& lines,
                       const QFont& font, const TLinesLayout& layout, const QString& suggestedName);

} // namespace pellory
