#include "gui/vemora/trackers/common/decimal_spin_box.h"

#include "core/shared/format.h"
#include "gui/shared/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace vemora {

namespace {

char Latin1(const QString& text, char otherwise) {
    return text.size() == 1 && text[0].toLatin1() != 0 ? text[0].toLatin1() : otherwise;
}

core::Locale NumberLocale(const QLocale& locale) {
    core::Locale numbers;
    numbers.DecimalSeparator = Latin1(locale.decimalPoint(), '.');
    numbers.ThousandSeparator = Latin1(locale.groupSeparator(), ' ');
    return numbers;
}

core::TTypedNumber Read(const QString& text, const QLocale& locale) {
    return core::ReadTypedNumber(text.toStdString(), NumberLocale(locale));
}

// What an edit for numbers from `min` to `max` (whole ones with `whole`) makes of `input`.
struct TLimits {
    double Min;
    double Max;
    bool Whole;
};

bool Taken(const core::TTypedNumber& read, TLimits limits) {
    return read.Kind == core::TTypedKind::Number && read.Value >= limits.Min &&
           read.Value <= limits.Max && (!limits.Whole || read.Value == std::floor(read.Value));
}

QValidator::State TypedState(const QString& input, const QLocale& locale, TLimits limits) {
    if (Taken(Read(input, locale), limits))
        return QValidator::Acceptable;
    // Signs, digits and separators may still become a number; a letter never does.
    for (const QChar c : input)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !c.isSpace() &&
            !QStringLiteral("+-.,").contains(c))
            return QValidator::Invalid;
    return QValidator::Intermediate;
}

// Why `typed` is not taken; empty when it is, or when nothing was typed.
QString Refusal(const QString& typed, const QLocale& locale, TLimits limits,
                const QString& rangeMessage, const QString& minText, const QString& maxText) {
    const core::TTypedNumber read = Read(typed, locale);
    if (read.Kind == core::TTypedKind::Empty || Taken(read, limits))
        return {};
    if (read.Kind != core::TTypedKind::Number)
        return QString::fromStdString(
            core::TypedNumberProblem(typed.toStdString(), read, NumberLocale(locale)));
    if (limits.Whole && read.Value != std::floor(read.Value))
        return QStringLiteral("\"%1\" is not a whole number.").arg(typed.trimmed());
    return (rangeMessage.isEmpty()
                ? QStringLiteral("Type a number from %1 to %2: \"%3\" is not taken.")
                      .arg(minText, maxText)
                : rangeMessage)
        .arg(typed.trimmed());
}

// The message waits for the event that left the edit to end: a modal box inside a focus change
// would fight it for the focus.
void SayLater(QWidget* edit, const QString& problem) {
    QTimer::singleShot(0, edit, [edit, problem] {
        gui::ShowMessage(edit, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         problem);
    });
}

// The typed text of an edit for numbers within `limits`, when it is not taken (or is nothing),
// makes way for the text of the edit's value; a text not taken is refused with a message.
struct TShownNumbers {
    QString Value;
    QString Min;
    QString Max;
};

void RefuseUntaken(QWidget* edit, QLineEdit* line, TLimits limits, const QString& rangeMessage,
                   const TShownNumbers& shown) {
    const QString typed = line->text();
    const QString problem =
        Refusal(typed, edit->locale(), limits, rangeMessage, shown.Min, shown.Max);
    if (!problem.isEmpty() || Read(typed, edit->locale()).Kind == core::TTypedKind::Empty)
        line->setText(shown.Value);
    if (!problem.isEmpty())
        SayLater(edit, problem);
}

bool LeavesTheEdit(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TDecimalSpinBox::TDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setGroupSeparatorShown(false);
    setKeyboardTracking(false);
}

QValidator::State TDecimalSpinBox::validate(QString& input, int&) const {
    return TypedState(input, locale(), {minimum(), maximum(), false});
}

double TDecimalSpinBox::valueFromText(const QString& text) const {
    return Read(text, locale()).Value;
}

// A typed text is never mended into another number: what is not taken is refused.
void TDecimalSpinBox::fixup(QString&) const {}

// An empty edit shows its value again without a word, as one never touched.
void TDecimalSpinBox::RefuseUntakenText() {
    RefuseUntaken(this, lineEdit(), {minimum(), maximum(), false}, rangeMessage_,
                  {textFromValue(value()), textFromValue(minimum()), textFromValue(maximum())});
}

void TDecimalSpinBox::focusOutEvent(QFocusEvent* event) {
    RefuseUntakenText();
    QDoubleSpinBox::focusOutEvent(event);
}

void TDecimalSpinBox::keyPressEvent(QKeyEvent* event) {
    if (LeavesTheEdit(event))
        RefuseUntakenText();
    QDoubleSpinBox::keyPressEvent(event);
}

TWholeSpinBox::TWholeSpinBox(QWidget* parent) : QSpinBox(parent) {
    setGroupSeparatorShown(false);
    setKeyboardTracking(false);
}

QValidator::State TWholeSpinBox::validate(QString& input, int&) const {
    return TypedState(input, locale(), {double(minimum()), double(maximum()), true});
}

int TWholeSpinBox::valueFromText(const QString& text) const {
    return static_cast<int>(Read(text, locale()).Value);
}

void TWholeSpinBox::fixup(QString&) const {}

void TWholeSpinBox::RefuseUntakenText() {
    RefuseUntaken(this, lineEdit(), {double(minimum()), double(maximum()), true}, rangeMessage_,
                  {textFromValue(value()), textFromValue(minimum()), textFromValue(maximum())});
}

void TWholeSpinBox::focusOutEvent(QFocusEvent* event) {
    RefuseUntakenText();
    QSpinBox::focusOutEvent(event);
}

void TWholeSpinBox::keyPressEvent(QKeyEvent* event) {
    if (LeavesTheEdit(event))
        RefuseUntakenText();
    QSpinBox::keyPressEvent(event);
}

} // namespace vemora
