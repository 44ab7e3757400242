#pragma once

#include <QString>

class QImage;
class QPrinter;

namespace gui {

// How the caller knows the page has loaded; the page is rendered from its file at once, so
// both wait the same way here.
enum class ReportWait { UntilLoaded, FixedDelay };

// Prints the HTML page at `path` without a dialog and without a page header or footer, on the
// default printer or on `printer` when given (tests print to a PDF file). Pictures are found
// beside the page. Throws std::runtime_error when there is no printer or the page cannot be
// read; the cursor is restored either way.
void PrintHtmlReport(const QString& path, ReportWait wait, QPrinter* printer = nullptr);

// Saves a picture as JPEG (quality 100, progressive) durably; throws core::FileError.
void SaveJpeg(const QImage& image, const QString& path);

} // namespace gui
