#pragma once

#include <QDoubleSpinBox>

namespace vemora {

// A number edit that reads a point or a comma alike as the decimal separator, so that a weight
// typed with the other separator is the number meant, not its digits run together.
class TDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TDecimalSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;

private:
    QString WithOwnSeparator(QString text) const;
};

} // namespace vemora
