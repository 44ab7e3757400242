#include "gui/vemora/trackers/common/decimal_spin_box.h"

namespace vemora {

TDecimalSpinBox::TDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setGroupSeparatorShown(false);
}

QString TDecimalSpinBox::WithOwnSeparator(QString text) const {
    const QString own = locale().decimalPoint();
    const QChar other = own == QLatin1String(".") ? QLatin1Char(',') : QLatin1Char('.');
    return text.replace(other, own);
}

QValidator::State TDecimalSpinBox::validate(QString& input, int& pos) const {
    input = WithOwnSeparator(input);
    return QDoubleSpinBox::validate(input, pos);
}

double TDecimalSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(WithOwnSeparator(text));
}

} // namespace vemora
