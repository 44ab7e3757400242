#include "gui/shared/html_report_printer.h"

#include "core/shared/file_io.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace gui {

namespace {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void PrintHtmlReport(const QString& path, ReportWait, QPrinter* printer) {
    WaitCursor cursor;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open the report %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    const QString html = QString::fromUtf8(file.readAll());

    std::unique_ptr<QPrinter> own;
    if (printer == nullptr) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            throw std::runtime_error("There is no default printer to print the report on.");
        own = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        printer = own.get();
    }
    printer->setDocName(QFileInfo(path).fileName());
    printer->setFullPage(false);

    QTextDocument document;
    // Relative picture names resolve against the page's folder.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QLatin1Char('/')));
    document.setHtml(html);
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(printer))
        throw std::runtime_error("The printer could not start the report.");
    // Lay the page out at the printer's resolution; QTextDocument::print would add page
    // numbers, so the pages are drawn here, with nothing but the report on them.
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    document.documentLayout()->setPaintDevice(printer);
    document.setPageSize(page.size());
    const int pages = std::max(1, document.pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer->newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        document.drawContents(&painter, clip);
        painter.restore();
    }
    painter.end();
}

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
