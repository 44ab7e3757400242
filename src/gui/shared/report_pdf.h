#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace gui {

// A picture that a report page names by a raster file ("chart.jpg") and that was also drawn
// beside it as a vector drawing ("chart.svg"): the PDF shows the drawing, with its lines as
// lines and its words as text. Both are bare file names, as the page names them.
struct VectorPicture {
    QString raster;
    QString vector;
};

// Draws `widget` as it looks now into an SVG file at `path`, as large as the widget on screen;
// durable like every save. Throws core::FileError.
void SaveSvg(QWidget* widget, const QString& path);

// The page's HTML with every picture source named in `pictures` turned to its vector drawing.
// The bytes are kept as they are otherwise, whatever their encoding.
QByteArray WithVectorPictures(const QByteArray& html, const QList<VectorPicture>& pictures);

// Lays the HTML page at `htmlPath` out as it is printed and writes it to `pdfPath`, the pictures
// in `pictures` as vector drawings. The stored page is left as it is. The target holds the whole
// document or what it held before, never a part. Throws std::runtime_error (core::FileError
// among them).
void WriteHtmlReportPdf(const QString& htmlPath, const QString& pdfPath,
                        const QList<VectorPicture>& pictures = {});

// Has `print` draw on a PDF printer with the program printer's paper and margins and returns
// the document, titled `title`. `print` throws to give up; nothing is kept then.
QByteArray PrintToPdf(const QString& title, const std::function<void(QPrinter&)>& print);

// Asks where to save a PDF, offering `suggestedPath`; an empty answer is a cancel. Tests put a
// chooser of their own in place of the file dialog; an empty chooser brings the dialog back.
using PdfFileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
void SetPdfFileChooser(PdfFileChooser chooser);

// Where the chooser starts: the folder the last PDF was saved in (else the user's documents
// folder) and `suggestedName`, made fit for a file name, with ".pdf" at its end.
QString SuggestedPdfPath(const QString& suggestedName);

// "Save as PDF…": asks for the file, then has `write` write it there. A failure is shown as the
// standard error message. Returns the path written; empty when cancelled or failed.
QString SaveAsPdf(QWidget* parent, const QString& suggestedName,
                  const std::function<void(const QString& pdfPath)>& write);

// "Save as PDF…" of an HTML report page: SaveAsPdf with WriteHtmlReportPdf.
QString SaveHtmlReportAsPdf(QWidget* parent, const QString& htmlPath, const QString& suggestedName,
                            const QList<VectorPicture>& pictures = {});

} // namespace gui
