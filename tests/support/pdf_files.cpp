/*
 * Runs the system's PDF tools on saved files and parses what they print, and stands in for the
 * question where to save. A tool that is missing or does not finish yields an empty string, so the
 * readers return empty results instead of an error; tests can ask HavePdfTools beforehand.
 */
#include "support/pdf_files.h"

#include "gui/shared/report_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace testsupport {

namespace {

QString Run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    // False after 60 seconds or when the program could not start; destroying `process` then kills
    // one that still runs.
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool HavePdfTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

QString PdfText(const QString& pdf) {
    // The final "-" sends the text to standard output, where Run collects it.
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .simplified();
}

QList<QSize> PdfImageSizes(const QString& pdf) {
    // Two heading lines, then a line a picture: page, number, type, width, height, ...; the
    // transparency of a picture is a picture of its own kind ("smask"), left out here.
    QList<QSize> sizes;
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        // A line starting "1 0 image 640 480" gives 640x480.
        if (fields.size() > 4 && fields[2] == QLatin1String("image"))
            sizes << QSize(fields[3].toInt(), fields[4].toInt());
    }
    return sizes;
}

bool LaidOutByWebEngine(const QString& pdf) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    return info.contains(QStringLiteral("Skia"));
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

PdfChooser::PdfChooser(const QString& answer) : answer(answer) {
    gui::SetPdfFileChooser([this](QWidget*, const QString& suggestedPath) {
        // `this->answer` is the member, read at each question, so a test can change it between
        // saves; plain `answer` would name the constructor's parameter.
        suggested << suggestedPath;
        return this->answer;
    });
}

PdfChooser::~PdfChooser() {
    // The chooser holds a pointer to this object, so it must go first.
    gui::SetPdfFileChooser(nullptr);
}

QString UnwritableFolder(const QTemporaryDir& root) {
    const QString folder = root.filePath(QStringLiteral("read-only"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // Permission bits do not stop root, so access() tells whether the folder really refuses
    // writes.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return folder;
    QFile plain(root.filePath(QStringLiteral("plain file")));
    plain.open(QIODevice::WriteOnly);
    // No folder can be made at this path, since its parent is a file.
    return plain.fileName() + QStringLiteral("/folder");
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace testsupport
