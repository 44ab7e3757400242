/*
 * Wraps event delivery so that an exception thrown by a handler ends in an error box and not in
 * the event loop; the event then counts as not handled.
 */
#include "gui/shared/application.h"

#include "gui/shared/message_box.h"

#include <exception>

namespace gui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(activeWindow(), QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(activeWindow(), QStringLiteral("An unknown error occurred."));
    }
    return false;
}

} // namespace gui
