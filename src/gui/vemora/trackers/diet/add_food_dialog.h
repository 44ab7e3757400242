#pragma once

#include "core/vemora/trackers/diet/food_table.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vemora {

// The add-food dialog: a food of the user's own for the nutrient table.
class TfrmAddFood : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddFood(QWidget* parent = nullptr);

    // The record the fields describe; its number is left to the caller.
    TFoodRecord Food() const;

    QLineEdit* Foodname;
    QComboBox* Group;
    QLineEdit* amount;
    QSpinBox* Weight;
    QSpinBox* Calories;
    QSpinBox* Carbs;
    QSpinBox* Protein;
    QSpinBox* Fat;
};

} // namespace vemora
