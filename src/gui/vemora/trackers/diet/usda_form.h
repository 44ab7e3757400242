#pragma once

#include "core/vemora/trackers/diet/chosen_food.h"
#include "gui/shared/database.h"

#include <QDialog>

#include <functional>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QSqlTableModel;
class QTableView;
class QToolButton;
class QPushButton;

namespace vemora {

// The nutrient database search: finds foods in the table `food`, scales one by a number of
// servings and hands it back; also adds, edits, deletes and imports foods.
class TfrmUSDA : public QDialog {
    Q_OBJECT
public:
    // Throws gui::DatabaseError when the file is no database or its table cannot be read.
    TfrmUSDA(const QString& databaseFile, QWidget* parent = nullptr);
    ~TfrmUSDA() override;

    // The choice, when "Eat" or a double click picked one.
    TFoodPick Picked() const;
    bool Ready() const { return ready_; }
    // How the import asks for the folder of the USDA files; tests put their own in place.
    std::function<QString(QWidget*)> ChooseFolder;

    QLineEdit* Search_Keyword;
    QToolButton* Search_button;
    QListWidget* Group;
    QTableView* DBGrid2;
    QWidget* DBNavigator1;
    QToolButton* nbInsert;
    QToolButton* nbDelete;
    QToolButton* nbEdit;
    QToolButton* nbPost;
    QLabel* DBText2;
    QLabel* DBText1;
    QDoubleSpinBox* multiple;
    QSlider* track;
    QLabel* Calories_Label;
    QLabel* grams_label;
    QPushButton* btnEat;
    QPushButton* BitBtn3;

    void Search();
    void ImportFromFolder(const QString& folder);

private:
    void BuildWindow();
    void GroupClick();
    void DBGrid2CellClick(); // a click on a food: one serving of it chosen
    void DBGrid2DblClick();  // a double click on a food: eats it, as "Eat" does
    void multipleChange();
    void trackChange();
    void btnEatClick();
    void nbInsertClick();
    void nbDeleteClick();
    void nbEditClick();
    void nbPostClick();
    void ImportClick();
    void FormReady();
    void ComputeChoice();
    void SetEditing(bool editing);
    QString Field(int row, const char* column) const;
    QString NewFoodNumber();

    std::unique_ptr<gui::TDatabase> db_;
    std::unique_ptr<QSqlTableModel> model_;
    TChosenFood choice_;
    bool picked_ = false;
    bool ready_ = false;
    bool editing_ = false;
    bool settingServings_ = false;
};

// Opens the nutrient search on `keyword` modally; the chosen food, or nothing. A database that
// cannot be opened is reported and gives nothing.
TFoodPick PickFromNutrientTable(QWidget* parent, const QString& databaseFile,
                                const QString& keyword);

} // namespace vemora
