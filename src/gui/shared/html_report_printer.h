#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QImage;
class QPageLayout;
class QPrinter;

namespace gui {

// How the caller knows the page has loaded; the page is rendered from its file once it has
// loaded, so both wait the same way here.
enum class ReportWait { UntilLoaded, FixedDelay };

// Lays an HTML page out as a browser shows it and returns it as a PDF document with real text;
// throws std::runtime_error when the page cannot be rendered.
using HtmlPdfRenderer = std::function<QByteArray(const QString& path, const QPageLayout& layout)>;

// Where the program has a web engine it renders the reports; without one they are laid out by
// Qt's own rich-text document.
void SetHtmlPdfRenderer(HtmlPdfRenderer renderer);

// Prints the HTML page at `path` without a dialog and without a page header or footer: on
// `printer` when given (tests print to a PDF file), else on the printer chosen with "Printer
// Setup", else on the system's default printer. Pictures are found beside the page. Throws
// std::runtime_error when there is no printer, the page cannot be read or the printer refuses
// the job; the cursor is restored either way.
void PrintHtmlReport(const QString& path, ReportWait wait, QPrinter* printer = nullptr);

// The HTML page at `path` laid out as PrintHtmlReport prints it, on pages of `layout`, as a PDF
// document with real text, titled `title` where the page has no title of its own (its file name
// when empty). Throws std::runtime_error when the page cannot be read or rendered.
QByteArray RenderHtmlReportPdf(const QString& path, const QPageLayout& layout,
                               const QString& title = QString());

// Saves a picture as JPEG (quality 100, progressive) durably; throws core::FileError.
void SaveJpeg(const QImage& image, const QString& path);

} // namespace gui
