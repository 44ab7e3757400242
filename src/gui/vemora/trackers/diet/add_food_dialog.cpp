/*
 * Builds a modal form for one food and turns its fields into a record. The constructor creates the
 * fields with starting values and wires the two buttons to accept and reject; Food() then reads
 * whatever the fields hold. Nothing is stored here, so the caller asks for the record after the
 * dialog was accepted.
 */
#include "gui/vemora/trackers/diet/add_food_dialog.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vemora {

namespace {

// Whole numbers from 0 up to far beyond any real food, so that a typed value cannot overflow.
QSpinBox* WholeNumber(QWidget* parent, const QString& name) {
    // The derived box is returned as a plain QSpinBox; its validation still applies because the
    // overrides are virtual.
    auto* box = new TWholeSpinBox(parent);
    box->setObjectName(name);
    // The range comes before the value, since a spin box clamps a value to the range it has at
    // that time.
    box->setRange(0, 99999);
    box->setValue(1);
    return box;
}

// Puts the field and its unit side by side in a new row widget, which the caller adds to a layout
// in place of the field.
QWidget* WithUnit(QWidget* field, const QString& unit) {
    // The row takes the field's present parent, so this has to be read before the field moves into
    // the row.
    auto* row = new QWidget(field->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    field->setParent(row);
    layout->addWidget(field);
    layout->addWidget(new QLabel(unit, row));
    // The stretch takes the spare width, so the unit stays next to its number.
    layout->addStretch();
    return row;
}

} // namespace

TfrmAddFood::TfrmAddFood(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddFood"));
    setWindowTitle(QStringLiteral("Add Food"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("ADD FOOD"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Enter <i>New Food</i> Properties"), this));

    auto* form = new QFormLayout;
    Foodname = new QLineEdit(QStringLiteral("Name"), this);
    Foodname->setObjectName(QStringLiteral("Foodname"));
    Foodname->setMaxLength(200);
    form->addRow(QStringLiteral("Food Name:"), Foodname);
    Group = new QComboBox(this);
    Group->setObjectName(QStringLiteral("Group"));
    // The entries keep the order of kFoodGroups, because Food() turns the chosen index, not the
    // text, into a group code.
    for (const TFoodGroup& group : kFoodGroups)
        Group->addItem(QString::fromLatin1(group.Entry.data(), group.Entry.size()));
    form->addRow(QStringLiteral("Food Group:"), Group);
    amount = new QLineEdit(QStringLiteral("1 Cup"), this);
    amount->setObjectName(QStringLiteral("amount"));
    amount->setMaxLength(64);
    Weight = WholeNumber(this, QStringLiteral("Weight"));
    auto* serving = new QWidget(this);
    auto* servingRow = new QHBoxLayout(serving);
    servingRow->setContentsMargins(0, 0, 0, 0);
    // The line edit was made as a child of the dialog and moves into the serving row, next to the
    // weight.
    amount->setParent(serving);
    servingRow->addWidget(amount);
    servingRow->addWidget(WithUnit(Weight, QStringLiteral("grams")));
    form->addRow(QStringLiteral("Serving Size:"), serving);
    Calories = WholeNumber(this, QStringLiteral("Calories"));
    form->addRow(QStringLiteral("Calories"), WithUnit(Calories, QStringLiteral("KCal")));
    Carbs = WholeNumber(this, QStringLiteral("Carbs"));
    form->addRow(QStringLiteral("Carbs"), WithUnit(Carbs, QStringLiteral("grams")));
    Protein = WholeNumber(this, QStringLiteral("Protein"));
    form->addRow(QStringLiteral("Protein"), WithUnit(Protein, QStringLiteral("grams")));
    Fat = WholeNumber(this, QStringLiteral("Fat"));
    form->addRow(QStringLiteral("Fat"), WithUnit(Fat, QStringLiteral("grams")));
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(QStringLiteral("Add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("btnAdd"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Can be called repeatedly: it changes no field and builds a new record each time.
TFoodRecord TfrmAddFood::Food() const {
    TFoodRecord food;
    food.FdGrp_Cd = GroupCode(Group->currentIndex());
    food.Long_Desc = Foodname->text().toStdString();
    food.GMWT_DESC1 = amount->text().toStdString();
    // The record holds its numbers as text: a weight of 240 becomes "240", without unit or
    // separator.
    food.GMWT_1 = std::to_string(Weight->value());
    food.Energ_Kcal = std::to_string(Calories->value());
    food.Carbohydrt = std::to_string(Carbs->value());
    food.Lipid_Tot = std::to_string(Fat->value());
    food.Protein = std::to_string(Protein->value());
    return food;
}

} // namespace vemora
