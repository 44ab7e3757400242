/*
 * Turns widgets, HTML report pages and printed documents into SVG and PDF files. The makers build
 * the whole result in memory or in a scratch file, and SaveBytes then stores finished bytes at the
 * target in one go. SaveAsPdf is the interactive shell around them: it suggests a path, asks for
 * one, runs the writer it was given, shows a failure and remembers the folder. Paper and margins
 * come from the program's printer, and the file chooser and the remembered folder are shared by
 * all callers.
 */
#include "gui/shared/report_pdf.h"

#include "core/shared/file_io.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/program_printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>

#include <stdexcept>
#include <string_view>

namespace gui {

namespace {

PdfFileChooser fileChooser;

const QString kFolderKey = QStringLiteral("PdfFolder");

QSettings ReportSettings() {
    // Both names are given here, so the remembered folder does not depend on the application name
    // set at start-up.
    return QSettings(QStringLiteral("Vemora"), QStringLiteral("Reports"));
}

std::runtime_error PdfError(const QString& text) {
    return std::runtime_error(text.toStdString());
}

void SaveBytes(const QString& path, const QByteArray& bytes) {
    core::SaveFileDurably(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PdfError(
            QStringLiteral("Cannot open the report %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// The generator gives the size in millimetres, which Qt reads at 90 pixels an inch and a
// browser at 96; in pixels both show the drawing as large as the widget.
QByteArray SizedInPixels(QByteArray svg, const QSize& size) {
    static const QRegularExpression sizeAttributes(
        QStringLiteral(R"(width="[^"]*"\s+height="[^"]*")"));
    QString text = QString::fromUtf8(svg);
    // Only the first match is replaced, which is the root element's, as it opens the drawing. A
    // widget of 96 by 96 drawn at 96 dots an inch goes from width="25.4mm" height="25.4mm" to
    // width="96px" height="96px".
    const QRegularExpressionMatch match = sizeAttributes.match(text);
    if (match.hasMatch())
        text.replace(
            match.capturedStart(), match.capturedLength(),
            QStringLiteral(R"(width="%1px" height="%2px")").arg(size.width()).arg(size.height()));
    return text.toUtf8();
}

QString AskPdfFile(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, QStringLiteral("Save as PDF"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF documents (*.pdf)"));
    // Added to a name typed without a suffix: "march" becomes "march.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Characters that no file name may hold on the systems a PDF is taken to.
QString FitForFileName(QString name) {
    static const QRegularExpression unfit(QStringLiteral(R"([\\/:*?"<>|\x00-\x1F]+)"));
    // A run of unfit characters becomes a single dash: "../Q1: a" turns into "..-Q1- a", and the
    // loop below strips the front to "Q1- a".
    name.replace(unfit, QStringLiteral("-"));
    name = name.simplified();
    // A leading dot would hide the file on Unix systems, and a leading dash can be taken for an
    // option on a command line.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

} // namespace

void SaveSvg(QWidget* widget, const QString& path) {
    const QSize size = widget->size();
    // The drawing is collected in memory, so a failure to draw leaves the file at `path`
    // untouched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QFileInfo(path).completeBaseName());
    QPainter painter;
    if (!painter.begin(&generator))
        throw core::FileError("Cannot draw " + path.toStdString() + ".");
    widget->render(&painter);
    // The generator writes the document out when the painter ends, so the buffer may be read only
    // after this.
    painter.end();
    SaveBytes(path, SizedInPixels(buffer.data(), size));
}

QByteArray WithVectorPictures(const QByteArray& html, const QList<VectorPicture>& pictures) {
    // Latin-1 maps every byte to one character and back, so the page's encoding stays.
    QString text = QString::fromLatin1(html);
    for (const VectorPicture& picture : pictures) {
        // The first group holds `src=` with its optional quote and must stand directly before the
        // name, so "chart.jpg" is not found inside "big-chart.jpg"; the look-ahead wants the name
        // to end there, which rules out "chart.jpg2". The escape makes the dot in the name a
        // literal one.
        const QRegularExpression source(QStringLiteral(R"((\bsrc\s*=\s*["']?)%1(?=["'\s/>]|$))")
                                            .arg(QRegularExpression::escape(picture.raster)),
                                        QRegularExpression::CaseInsensitiveOption);
        // The captured start is put back, so the page keeps its own spacing and quotes:
        // src='chart.jpg' becomes src='chart.svg'.
        text.replace(source, QStringLiteral("\\1") + picture.vector);
    }
    return text.toLatin1();
}

void WriteHtmlReportPdf(const QString& htmlPath, const QString& pdfPath,
                        const QList<VectorPicture>& pictures) {
    const QPageLayout layout = ProgramPrinter().pageLayout();
    // Taken from the stored page, so that the name of the temporary one does not become the title.
    const QString title = QFileInfo(htmlPath).fileName();
    if (pictures.isEmpty()) {
        SaveBytes(pdfPath, RenderHtmlReportPdf(htmlPath, layout, title));
        return;
    }
    // The page with the drawings lies beside the stored one for as long as it is rendered, so
    // that the names of its pictures lead to the same files.
    const QByteArray html = ReadAll(htmlPath);
    QTemporaryFile page(QFileInfo(htmlPath).absolutePath() + QStringLiteral("/.pdf-XXXXXX.html"));
    if (!page.open())
        throw PdfError(QStringLiteral("Cannot write a page beside the report %1: %2")
                           .arg(htmlPath, page.errorString()));
    const QByteArray vectorPage = WithVectorPictures(html, pictures);
    // A write may stay in the buffer; the flush brings a full disk to light here, before a cut-off
    // page is rendered.
    if (page.write(vectorPage) != vectorPage.size() || !page.flush())
        throw PdfError(QStringLiteral("Cannot write a page beside the report %1: %2")
                           .arg(htmlPath, page.errorString()));
    // Closing keeps the file on disk and its name valid. The file is deleted when `page` goes out
    // of scope, on a throw as well, so the object has to live until the rendering is done.
    page.close();
    SaveBytes(pdfPath, RenderHtmlReportPdf(page.fileName(), layout, title));
}

QByteArray PrintToPdf(const QString& title, const std::function<void(QPrinter&)>& print) {
    // Qt's PDF writer only writes to a file; it is read back whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw PdfError(
            QStringLiteral("There is no room for a temporary file: %1").arg(scratch.errorString()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch.filePath(QStringLiteral("document.pdf")));
    printer.setPageLayout(ProgramPrinter().pageLayout());
    printer.setDocName(title);
    printer.setCreator(QCoreApplication::applicationName());
    // `print` has to end its painter before it returns, since the file is complete only then and
    // is read next. If it throws, the exception goes on to the caller and `scratch` deletes its
    // folder on the way out.
    print(printer);
    QFile pdf(printer.outputFileName());
    if (!pdf.open(QIODevice::ReadOnly))
        throw PdfError(
            QStringLiteral("The PDF document could not be made: %1").arg(pdf.errorString()));
    return pdf.readAll();
}

void SetPdfFileChooser(PdfFileChooser chooser) {
    fileChooser = std::move(chooser);
}

QString SuggestedPdfPath(const QString& suggestedName) {
    QString name = FitForFileName(suggestedName);
    // "Q1" becomes "Q1.pdf", while "Q1.PDF" is left alone.
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    QString folder = ReportSettings().value(kFolderKey).toString();
    // The remembered folder may have been deleted or lie on a drive that is gone; the documents
    // folder is used then, and the home folder if the system names none.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

QString SaveAsPdf(QWidget* parent, const QString& suggestedName,
                  const std::function<void(const QString& pdfPath)>& write) {
    const QString suggested = SuggestedPdfPath(suggestedName);
    QString chosen = fileChooser ? fileChooser(parent, suggested) : AskPdfFile(parent, suggested);
    if (chosen.isEmpty())
        return QString();
    // A relative answer is fixed to the current folder once, so the writer, the remembered folder
    // and the returned path all mean the same file.
    chosen = QFileInfo(chosen).absoluteFilePath();
    try {
        write(chosen);
    } catch (const std::exception& error) {
        ShowError(
            parent,
            QStringLiteral("The PDF was not saved.\n%1").arg(QString::fromUtf8(error.what())));
        return QString();
    }
    // Reached only after a successful write: a cancelled or failed save leaves the earlier folder
    // in place for SuggestedPdfPath.
    ReportSettings().setValue(kFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

QString SaveHtmlReportAsPdf(QWidget* parent, const QString& htmlPath, const QString& suggestedName,
                            const QList<VectorPicture>& pictures) {
    // Capturing by reference is enough, because SaveAsPdf calls the writer before it returns and
    // does not keep it.
    return SaveAsPdf(parent, suggestedName, [&](const QString& pdfPath) {
        WriteHtmlReportPdf(htmlPath, pdfPath, pictures);
    });
}

} // namespace gui
