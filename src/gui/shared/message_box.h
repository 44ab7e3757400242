#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QWidget;

namespace gui {

// Every message box and input prompt of the programs goes through these functions, so that a
// test can answer them (a modal box must never hang a test).
using MessageHook = std::function<QMessageBox::StandardButton(
    QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)>;
using InputHook = std::function<std::optional<QString>(const QString& title, const QString& label,
                                                       const QString& text)>;

void SetMessageHook(MessageHook hook);
void SetInputHook(InputHook hook);

// `captions` gives buttons a text of their own in place of the standard one.
QMessageBox::StandardButton
ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            const QMap<QMessageBox::StandardButton, QString>& captions = {});
// A plain information message with the program's name as title.
void ShowInfo(QWidget* parent, const QString& text);
// The standard error message: the error's text in an error box.
void ShowError(QWidget* parent, const QString& text);
// Runs `action`; an exception it throws is shown as the standard error message. True when the
// action ran through.
template <class Action> bool TryOrShowError(QWidget* parent, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, QString::fromUtf8(error.what()));
        return false;
    }
}
// Asks for one line of text; nothing when the user cancels.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text = QString());

} // namespace gui
