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

// Prints the lines with the standard header (PrintTitle := title) and footer, then shows
// "%d pages printed"; a printer error is shown as the standard error. Returns the page count,
// or -1 after an error.
int PrintLinesWithCount(QWidget* parent, const QString& title, const QStringList& lines,
                        const QFont& font, float leftMargin, float rightMargin, float topMargin,
                        float bottomMargin, int linesPerInch);

} // namespace pellory
