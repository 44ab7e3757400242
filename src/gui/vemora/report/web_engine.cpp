/*
 * Turns an HTML report file into PDF bytes with Qt WebEngine. UseWebEngineForReports() registers
 * RenderReport() with the shared report printer; RenderReport() loads the file into a page without
 * a window, waits in a local event loop, asks for the PDF and waits again. In a build without
 * ORGANIZER_HAVE_WEBENGINE both public functions do nothing.
 */
#include "gui/vemora/report/web_engine.h"

#include "gui/shared/html_report_printer.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef ORGANIZER_HAVE_WEBENGINE
#include <QEventLoop>
#include <QFileInfo>
#include <QPageLayout>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <memory>
#include <optional>
#include <stdexcept>

#include <unistd.h>
#endif

namespace vemora {

#ifdef ORGANIZER_HAVE_WEBENGINE
namespace {

constexpr int kRenderTimeoutMs = 60000;

std::runtime_error RenderError(const QString& text) {
    return std::runtime_error(text.toStdString());
}

// Loads the page in an invisible browser page, then has the engine lay it out for paper.
QByteArray RenderReport(const QString& path, const QPageLayout& layout) {
    AllowBrowserAsRoot();
    QWebEnginePage page;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The timer only ends a wait and sets no flag, so a timeout shows as finished or result still
    // being unset.
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);

    bool loaded = false;
    bool finished = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        finished = true;
        loop.quit();
    });
    page.load(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    timeout.start(kRenderTimeoutMs);
    // A quit() before exec() would have no effect, so the loop is entered only while the answer is
    // outstanding.
    if (!finished)
        loop.exec();
    if (!finished || !loaded)
        throw RenderError(
            QStringLiteral("The report %1 could not be laid out for printing.").arg(path));

    // The engine answers later; what it answers with outlives this call should the wait end
    // first.
    auto result = std::make_shared<std::optional<QByteArray>>();
    const QPointer<QEventLoop> waiting(&loop);
    page.printToPdf(
        [result, waiting](const QByteArray& pdf) {
            *result = pdf;
            if (waiting)
                waiting->quit();
        },
        layout);
    // start() restarts the timer, so printing gets its own full 60 seconds after the load.
    timeout.start(kRenderTimeoutMs);
    if (!result->has_value())
        loop.exec();
    if (!result->has_value() || (*result)->isEmpty())
        throw RenderError(
            QStringLiteral("The report %1 could not be laid out for printing.").arg(path));
    return **result;
}

} // namespace
#endif

void AllowBrowserAsRoot() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    if (::geteuid() != 0)
        return;
    // Flags already set are kept: "--disable-gpu" becomes "--disable-gpu --no-sandbox", and a
    // second call changes nothing.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--no-sandbox"))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + "--no-sandbox");
#endif
}

void UseWebEngineForReports() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    gui::SetHtmlPdfRenderer(&RenderReport);
#endif
}

} // namespace vemora
