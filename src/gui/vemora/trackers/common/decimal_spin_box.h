#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace vemora {

// Number edits for what the user types: a point or a comma is the decimal separator alike
// (core::ReadTypedNumber), so that "2,5" is 2.5 and never 25. The value changes when the edit is
// left or Enter is pressed, never on a keystroke. A text that is no number, could hold a
// thousands separator ("1,500") or lies outside the range is refused then: the edit shows its
// value again and a message says why.
class TDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TDecimalSpinBox(QWidget* parent = nullptr);

    // The refusal of a number outside the range; %1 stands for the typed text.
    void SetRangeMessage(const QString& message) { rangeMessage_ = message; }

    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefuseUntakenText();

    QString rangeMessage_;
};

// The same for a whole number (hours, calories, a height): "1,5" or "1.5" is refused, not read
// as 15.
class TWholeSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TWholeSpinBox(QWidget* parent = nullptr);

    void SetRangeMessage(const QString& message) { rangeMessage_ = message; }

    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefuseUntakenText();

    QString rangeMessage_;
};

} // namespace vemora
