/*
 * Prints lists of text lines on a QPrinter, either to the program's printer or to a PDF.
 * PrintLines converts the Qt strings and font to the core types and runs a TPagePrinter, which
 * draws through TQtPrinterDevice. The two functions with a parent widget wrap PrintLines: one
 * reports the page count or error, the other saves the pages to a file. Failures of the device
 * travel as PrinterError exceptions up to these wrappers.
 */
#include "gui/pellory/printing.h"

#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "core/shared/text_lines.h"
#include "gui/shared/message_box.h"
#include "gui/shared/program_printer.h"
#include "gui/shared/report_pdf.h"
#include "gui/shared/widget_builders.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinter>

#include <exception>
#include <memory>

namespace pellory {

namespace {

QString outputFile;

QColor ColourOf(TPrintColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

using gui::Q;

} // namespace

// The device keeps only a reference, so the printer must outlive it.
TQtPrinterDevice::TQtPrinterDevice(QPrinter& printer) : printer_(printer) {}

TQtPrinterDevice::~TQtPrinterDevice() {
    if (painter_.isActive())
        painter_.end();
}

TPageGeometry TQtPrinterDevice::Geometry() {
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    TPageGeometry g;
    g.dpiX = printer_.logicalDpiX();
    g.dpiY = printer_.logicalDpiY();
    // The offsets are the unprintable strips at the paper's left and top edges, in device pixels:
    // a strip of a quarter inch at 600 dpi gives 150.
    g.offX = page.left() - paper.left();
    g.offY = page.top() - paper.top();
    g.paperW = paper.width();
    g.paperH = paper.height();
    g.pageW = page.width();
    g.pageH = page.height();
    return g;
}

void TQtPrinterDevice::BeginDoc() {
    // Beginning the painter starts the print job. When that fails, having neither a printer name
    // nor an output file is reported as a missing printer.
    if (!painter_.begin(&printer_))
        throw PrinterError(printer_.printerName().isEmpty() && printer_.outputFileName().isEmpty()
                               ? "There is no printer to print on."
                               : "The printer could not start the print job.");
}

void TQtPrinterDevice::NewPage() {
    if (!printer_.newPage())
        throw PrinterError("The printer could not start a new page.");
}

void TQtPrinterDevice::EndDoc() {
    if (painter_.isActive())
        painter_.end();
}

void TQtPrinterDevice::Abort() {
    // The abort comes while the painter is still active, because ending the painter first would
    // finish the job as a normal one.
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
    // A file job cannot be withdrawn from a spooler; what was written is removed instead.
    if (!printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

int TQtPrinterDevice::PixelsPerInchY() const {
    return printer_.logicalDpiY();
}

void TQtPrinterDevice::SetFont(const TPrintFont& font) {
    // The painter must be active here, so BeginDoc comes first. A size of zero or less is replaced
    // by 10 points, since Qt rejects it. The colour is kept aside because text and lines share the
    // painter's one pen.
    QFont f(Q(font.Name));
    f.setPointSizeF(font.PointSize > 0 ? font.PointSize : 10);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    painter_.setFont(f);
    textColour_ = ColourOf(font.Colour);
}

void TQtPrinterDevice::SetPen(TPrintColour colour, int width) {
    penColour_ = ColourOf(colour);
    penWidth_ = width;
}

int TQtPrinterDevice::TextHeight(const std::string&) {
    // Measuring against the printer gives its device pixels rather than the screen's. The font
    // comes from the painter, so SetFont must precede any measuring.
    return QFontMetrics(painter_.font(), &printer_).height();
}

int TQtPrinterDevice::TextWidth(const std::string& text) {
    return QFontMetrics(painter_.font(), &printer_).horizontalAdvance(Q(text));
}

void TQtPrinterDevice::TextOut(int x, int y, const std::string& text) {
    painter_.setPen(textColour_);
    const QFontMetrics metrics(painter_.font(), &printer_);
    // Qt draws text from its baseline while y is the top of the line: with y 100 and an ascent of
    // 30 the baseline is 130.
    painter_.drawText(QPoint(x, y + metrics.ascent()), Q(text));
}

void TQtPrinterDevice::Line(int x1, int y1, int x2, int y2) {
    // The flat cap ends the line at its end points; QPen's default square cap would lengthen it by
    // half the pen width at each end.
    painter_.setPen(QPen(penColour_, penWidth_, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(x1, y1, x2, y2);
}

TPrintFont PrintFontOf(const QFont& font) {
    TPrintFont result;
    result.Name = font.family().toStdString();
    // A font sized in pixels reports a point size of -1, so it prints at 10 points.
    result.PointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    result.Bold = font.bold();
    result.Italic = font.italic();
    return result;
}

QStringList AreaLines(const QString& text) {
    QStringList lines;
    for (const std::string& line : core::SplitLines(text.toStdString()))
        lines << QString::fromStdString(line);
    return lines;
}

void SetPrintOutputFile(const QString& fileName) {
    outputFile = fileName;
    // This changes the shared program printer, so the choice holds for later jobs until it is set
    // again. Setting the format explicitly makes a PDF even when the file name lacks that suffix.
    QPrinter& printer = gui::ProgramPrinter();
    if (fileName.isEmpty()) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
    }
}

int PrintLines(QPrinter& printer, const QString& title, const QStringList& lines, const QFont& font,
               const TLinesLayout& layout) {
    PrintTitle = title.toStdString();
    std::vector<std::string> text;
    text.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        text.push_back(line.toStdString());
    const TPrintFont printFont = PrintFontOf(font);
    // The device is declared before the page printer that uses it, so it is destroyed after it.
    TQtPrinterDevice device(printer);
    TPagePrinter pages(device);
    return pages.PrintString(text, &printFont, layout.leftMargin, layout.rightMargin,
                             layout.topMargin, layout.bottomMargin, layout.linesPerInch, false,
                             TPagePrinter::StandardHeader, TPagePrinter::StandardFooter);
}

int PrintLinesWithCount(QWidget* parent, const QString& title, const QStringList& lines,
                        const QFont& font, const TLinesLayout& layout) {
    int pages = -1;
    // A false result means the error was already shown, so no page count follows. A cancelled job
    // is no error: its count of 0 is shown and returned.
    if (!gui::TryOrShowError(
            parent, [&] { pages = PrintLines(gui::ProgramPrinter(), title, lines, font, layout); }))
        return -1;
    gui::ShowInfo(parent, QString::fromStdString(PagesPrintedText(pages)));
    return pages;
}

QString SaveLinesAsPdf(QWidget* parent, const QString& title, const QStringList& lines,
                       const QFont& font, const TLinesLayout& layout,
                       const QString& suggestedName) {
    return gui::SaveAsPdf(parent, suggestedName, [&](const QString& pdfPath) {
        // The pages are made in memory first, so a failed or cancelled print never reaches the
        // saving step. A count of 0 is turned into an exception to stop there.
        const QByteArray pdf = gui::PrintToPdf(title, [&](QPrinter& printer) {
            if (PrintLines(printer, title, lines, font, layout) == 0)
                throw PrinterError("The print job was cancelled.");
        });
        core::SaveFileDurably(
            pdfPath.toStdString(),
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    });
}

} // namespace pellory
