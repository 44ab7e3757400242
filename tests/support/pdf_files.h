#pragma once

// Reading back the PDF files the programs save, with the PDF tools of the system, and answering
// the question where to save one.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// True when pdftotext and pdfimages are there to read PDF files back.
bool HavePdfTools();

// The words of the PDF as a PDF reader's text search finds them, each run of blanks and line
// breaks as one blank.
QString PdfText(const QString& pdf);

// The sizes of the raster pictures that the pages of the PDF show, in their own pixels.
QList<QSize> PdfImageSizes(const QString& pdf);

// True when the web engine laid the PDF out (it writes vector drawings as vectors); false when
// Qt's own rich-text document did.
bool LaidOutByWebEngine(const QString& pdf);

// True when the file is there and starts as a PDF does.
bool IsPdf(const QString& path);

// While it lives, "Save as PDF…" is answered with `answer` (empty: cancelled) without a dialog,
// and every path the program suggested is kept.
class PdfChooser {
public:
    explicit PdfChooser(const QString& answer);
    ~PdfChooser();

    QString answer;
    QStringList suggested;
};

// A folder in `root` that the program cannot save into: read-only where the file permissions
// hold, and for a user they do not stop (root) a folder path that runs through a plain file.
QString UnwritableFolder(const QTemporaryDir& root);

// The files in `folder`, hidden ones included, sorted.
QStringList FilesIn(const QString& folder);

} // namespace testsupport
