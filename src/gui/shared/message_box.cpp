#include "gui/shared/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QStyle>

namespace gui {

namespace {
MessageHook g_messageHook;
InputHook g_inputHook;

// A box wraps its text between words only, and cuts a word wider than itself (a long path, a
// long name): such words may break after each separator and every kLongest characters.
QString BreakableText(const QString& text) {
    constexpr int kLongest = 40;
    const QChar zeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / kLongest);
    int run = 0;
    for (const QChar c : text) {
        out += c;
        if (c.isSpace()) {
            run = 0;
            continue;
        }
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || ++run >= kLongest) {
            out += zeroWidthSpace;
            run = 0;
        }
    }
    return out;
}
} // namespace

void SetMessageHook(MessageHook hook) {
    g_messageHook = std::move(hook);
}

void SetInputHook(InputHook hook) {
    g_inputHook = std::move(hook);
}

QMessageBox::StandardButton
ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons,
            const QMap<QMessageBox::StandardButton, QString>& captions) {
    if (g_messageHook)
        return g_messageHook(icon, title, text, buttons);
    QMessageBox box(icon, title, BreakableText(text), buttons, parent);
    for (auto caption = captions.begin(); caption != captions.end(); ++caption)
        if (QAbstractButton* button = box.button(caption.key()))
            button->setText(caption.value());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowInfo(QWidget* parent, const QString& text) {
    ShowMessage(parent, QMessageBox::Information, QApplication::applicationDisplayName(), text);
}

void ShowError(QWidget* parent, const QString& text) {
    ShowMessage(parent, QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text) {
    if (g_inputHook)
        return g_inputHook(title, label, text);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    // A title wider than its window is cut by the window manager ("New T…tegory"): the prompt is
    // made as wide as its title, with room for the title bar's buttons.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // (The dialog's layout sets its own least size; the text box sets how wide it is.)
    const int wide = metrics.horizontalAdvance(title) * 5 / 4 + 120;
    if (auto* box = dialog.findChild<QLineEdit*>())
        box->setMinimumWidth(wide - 2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace gui
