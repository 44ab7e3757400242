/*
 * Prints HTML reports and lays them out as PDF. PrintHtmlReport settles on a printer, lets the
 * installed renderer make a PDF, and saves that to the printer's output file or pipes it to the lp
 * program. Without a renderer or a queue, or when the renderer throws std::runtime_error,
 * PrintAsTextDocument draws the page through Qt's rich-text classes instead. RenderHtmlReportPdf
 * makes the same choice of renderer but returns the bytes. SaveJpeg stands apart and shares only
 * the durable save.
 */
#include "gui/shared/html_report_printer.h"

#include "core/shared/file_io.h"
#include "gui/shared/program_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace gui {

namespace {

// Empty until SetHtmlPdfRenderer is called, and tested before each use. No lock guards it, so it
// must not be replaced while another thread prints.
HtmlPdfRenderer pdfRenderer;

// Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor does
// it on every return and throw.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::runtime_error ReportError(const QString& text) {
    return std::runtime_error(text.toStdString());
}

QString ReadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("Cannot open the report %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// A type of its own leaves Qt's handler for ordinary images in place, so PNG and JPEG pictures are
// still drawn by it.
constexpr int kSvgPicture = QTextFormat::UserObject + 1;

QString PictureFile(const QTextDocument* document, const QTextFormat& format) {
    return document->baseUrl().resolved(QUrl(format.toImageFormat().name())).toLocalFile();
}

// Draws an SVG picture of the page as its lines and words, where Qt's own would draw it as
// pixels.
class SvgPictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    // The layout asks for this size to reserve room. If either width or height is missing, both
    // come from the SVG file. A picture 96 pixels wide takes 96 * 1200 / 96 = 1200 dots on a 1200
    // dpi printer.
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QTextImageFormat picture = format.toImageFormat();
        QSizeF size(picture.width(), picture.height());
        if (size.width() <= 0 || size.height() <= 0)
            size = QSvgRenderer(PictureFile(document, format)).defaultSize();
        // The page counts in pixels of a screen, 96 to the inch; the layout in the device's.
        if (QPaintDevice* device = document->documentLayout()->paintDevice())
            size *= device->logicalDpiY() / 96.0;
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        // rect is the room the layout reserved, and the drawing is scaled to fill it.
        QSvgRenderer(PictureFile(document, format)).render(painter, rect);
    }
};

// The SVG pictures of the document become objects that SvgPictureHandler draws.
void DrawSvgPicturesAsVectors(QTextDocument& document, SvgPictureHandler& handler) {
    // The layout does not own the handler, so the caller must keep it alive until the last page is
    // drawn.
    document.documentLayout()->registerHandler(kSvgPicture, &handler);
    // Fragments are collected first and changed afterwards, because a new format changes the very
    // fragments the loop is walking over.
    QList<QTextFragment> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat() &&
                fragment.charFormat().toImageFormat().name().endsWith(QStringLiteral(".svg"),
                                                                      Qt::CaseInsensitive))
                pictures << fragment;
        }
    for (const QTextFragment& fragment : pictures) {
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        // The selection covers the whole fragment: neighbouring pictures with the same format
        // share one, so its length can exceed 1.
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        // Only the object type changes in this copy; the picture's name and size stay in it, and
        // SvgPictureHandler reads them from there.
        QTextCharFormat format = fragment.charFormat();
        format.setObjectType(kSvgPicture);
        cursor.setCharFormat(format);
    }
}

// Qt's rich-text document draws the page straight onto the printer, text as text.
void PrintAsTextDocument(const QString& path, QPrinter& printer) {
    const QString html = ReadPage(path);
    // With full page off, the painter's origin is the corner of the printable area, which is why
    // only the size of pageRect is used below.
    printer.setFullPage(false);
    QTextDocument document;
    // Relative picture names resolve against the page's folder.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QLatin1Char('/')));
    document.setHtml(html);
    SvgPictureHandler svgPictures;
    // This has to follow setHtml, which creates the fragments it looks for.
    DrawSvgPicturesAsVectors(document, svgPictures);
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("The printer could not start the report."));
    // Lay the page out at the printer's resolution; QTextDocument::print would add page
    // numbers, so the pages are drawn here, with nothing but the report on them.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The device must be set before pages are counted: the fonts and SvgPictureHandler's sizes
    // follow its resolution, and so does the number of pages.
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(page.size());
    // An empty report still prints one blank page.
    const int pages = std::max(1, document.pageCount());
    for (int i = 0; i < pages; ++i) {
        // begin() has already opened the first page.
        if (i > 0)
            printer.newPage();
        painter.save();
        // The document is one tall column, and each page shows a slice of it. With a page height
        // of 3000, i = 2 moves the column up by 6000 and draws only 6000 to 9000.
        painter.translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        document.drawContents(&painter, clip);
        painter.restore();
    }
    // Finishes the output, which RenderHtmlReportPdf reads back right after this function returns.
    painter.end();
}

// A print queue takes the PDF as it is, so the paper carries the same text and lines.
void SubmitToQueue(const QString& lp, const QString& queue, const QString& title,
                   const QByteArray& pdf) {
    QProcess process;
    // "--" ends the options and "-" makes lp read the PDF from its standard input. The arguments
    // go as a list without a shell, so spaces in the queue or title need no quoting.
    process.start(lp, {QStringLiteral("-d"), queue, QStringLiteral("-t"), title,
                       QStringLiteral("--"), QStringLiteral("-")});
    if (!process.waitForStarted(10000))
        throw ReportError(QStringLiteral("The report could not be handed to the printer %1: %2")
                              .arg(queue, process.errorString()));
    process.write(pdf);
    // lp reads until its input ends; left open, it would wait until the time-out below.
    process.closeWriteChannel();
    // A time-out after 60 seconds, a crash and a non-zero exit code all count as a refusal; what
    // lp wrote to its error output is added to the message when there is any.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        throw ReportError(
            QStringLiteral("The printer %1 did not take the report%2")
                .arg(queue, why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
    }
}

// The program that hands a PDF to the printer's queue; empty when there is none to hand it to.
QString QueueProgram(const QPrinter& printer) {
    // A printer that writes to a file, or has no name, has no queue to hand the PDF to.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return QString();
    return QStandardPaths::findExecutable(QStringLiteral("lp"));
}

} // namespace

// An empty function takes the renderer away again, and reports go back to the rich-text document.
void SetHtmlPdfRenderer(HtmlPdfRenderer renderer) {
    pdfRenderer = std::move(renderer);
}

void PrintHtmlReport(const QString& path, ReportWait, QPrinter* printer) {
    WaitCursor cursor;
    if (!QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("Cannot open the report %1: it is missing.").arg(path));

    // Owns the default printer when one has to be made; it stays in scope until printing ends
    // because `printer` then points into it.
    std::unique_ptr<QPrinter> own;
    if (printer == nullptr && ProgramPrinterChosen())
        printer = &ProgramPrinter();
    if (printer == nullptr) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            throw ReportError(
                QStringLiteral("There is no default printer to print the report on."));
        own = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        printer = own.get();
    }
    const QString title = QFileInfo(path).fileName();
    printer->setDocName(title);

    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat;
    const QString lp = toFile ? QString() : QueueProgram(*printer);
    // A PDF from the renderer is of use only if it can be saved or queued; otherwise Qt has to
    // draw on the printer itself.
    if (pdfRenderer && (toFile || !lp.isEmpty())) {
        QByteArray pdf;
        // Only the rendering is inside the try. A refusal from SubmitToQueue reaches the caller
        // instead of starting a second print by the other way.
        try {
            pdf = pdfRenderer(path, printer->pageLayout());
        } catch (const std::runtime_error&) {
            // An engine that cannot lay the page out leaves it to the rich-text document.
            PrintAsTextDocument(path, *printer);
            return;
        }
        // The printer only supplies the file name here; the renderer's bytes are written directly,
        // and nothing is painted on it.
        if (toFile)
            core::SaveFileDurably(
                printer->outputFileName().toStdString(),
                std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        else
            SubmitToQueue(lp, printer->printerName(), title, pdf);
        return;
    }
    PrintAsTextDocument(path, *printer);
}

QByteArray RenderHtmlReportPdf(const QString& path, const QPageLayout& layout,
                               const QString& title) {
    WaitCursor cursor;
    if (!QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("Cannot open the report %1: it is missing.").arg(path));
    // The renderer is not given the title; it serves only the rich-text way below.
    if (pdfRenderer) {
        try {
            return pdfRenderer(path, layout);
        } catch (const std::runtime_error&) {
            // As on paper: the rich-text document lays out what the engine cannot.
        }
    }
    // Qt's PDF writer only writes to a file; it is read back whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw ReportError(
            QStringLiteral("There is no room for a temporary file: %1").arg(scratch.errorString()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch.filePath(QStringLiteral("report.pdf")));
    printer.setPageLayout(layout);
    printer.setDocName(title.isEmpty() ? QFileInfo(path).fileName() : title);
    PrintAsTextDocument(path, printer);
    QFile pdf(printer.outputFileName());
    if (!pdf.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("The report %1 could not be laid out: %2").arg(path, pdf.errorString()));
    // The bytes are in memory before `scratch` goes out of scope and deletes its folder with the
    // file.
    return pdf.readAll();
}

// The picture is encoded in memory first, so a failed encoding throws before the file at `path` is
// touched.
void SaveJpeg(const QImage& image, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        throw core::FileError("Cannot encode " + path.toStdString() + ": " +
                              writer.errorString().toStdString());
    core::SaveFileDurably(path.toStdString(),
                          std::string_view(buffer.data().constData(), buffer.data().size()));
}

} // namespace gui

#include "html_report_printer.moc"
