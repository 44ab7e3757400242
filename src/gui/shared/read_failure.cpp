/*
 * Shows failed loads in two ways: a label that follows the latest state, and a message box that
 * remembers what it has already said. The notice is a child object of its host window, found again
 * through the host, so the host owns it.
 */
#include "gui/shared/read_failure.h"

#include "gui/shared/message_box.h"

#include <QPointer>

namespace gui {

TReadFailureLine::TReadFailureLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ReadFailureLine"));
    setWordWrap(true);
    // A file name with "<" or "&" in it is shown literally.
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    hide();
}

void TReadFailureLine::Show(const std::optional<core::TReadFailure>& failure) {
    setText(failure ? QString::fromStdString(core::ReadFailureText(*failure)) : QString());
    setVisible(failure.has_value());
}

TReadFailureNotice& TReadFailureNotice::Of(QWidget* host) {
    auto* notice = host->findChild<TReadFailureNotice*>(QString(), Qt::FindDirectChildrenOnly);
    return notice != nullptr ? *notice : *new TReadFailureNotice(host);
}

TReadFailureNotice::TReadFailureNotice(QWidget* host) : QObject(host), host_(host) {}

void TReadFailureNotice::Watch(core::TTracker* tracker) {
    if (tracker == nullptr)
        return;
    // The tracker may outlive the host window; the guarded pointer is then null and the failure is
    // passed over.
    tracker->SetReadFailureListener([notice = QPointer(this)](const core::TReadFailure& failure) {
        if (notice != nullptr)
            notice->Show(failure);
    });
}

void TReadFailureNotice::Show(const core::TReadFailure& failure) {
    const std::string& key = failure.File.empty() ? failure.Reason : failure.File;
    // Noted before the box opens, so a repeat that arrives while it is open is dropped.
    if (!shown_.insert(key).second)
        return;
    ShowError(host_, QString::fromStdString(core::ReadFailureText(failure)));
}

} // namespace gui
