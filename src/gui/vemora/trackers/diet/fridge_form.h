#pragma once

#include "core/shared/locale.h"
#include "core/vemora/trackers/diet/chosen_food.h"
#include "core/vemora/trackers/diet/food_list.h"

#include <QDialog>

#include <array>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vemora {

class TDir;

// The food list: eighteen shelves of the foods the user eats often, searched by name, edited in
// place, and a food picked from them with an amount.
class TfrmFridge : public QDialog {
    Q_OBJECT
public:
    TfrmFridge(const TDir& dir, const core::Locale& locale, QWidget* parent = nullptr);

    // The current choice; nothing when its name is empty or the window closed without "Eat".
    TFoodPick Picked() const;
    // Writes every shelf; a failure is shown.
    void SaveShelves();

    QLineEdit* Search_Keyword;
    QPushButton* Search_button;
    QTabWidget* PgTop;
    QListWidget* Shelf;
    QStackedWidget* pg;
    std::array<QTableWidget*, kShelfCount> Shelves{};
    QTableWidget* Search_Chart;
    QPushButton* Button1;
    QPushButton* Button3;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QDoubleSpinBox* Food_Amount;
    QLabel* Selected_Food;
    QPushButton* Button4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;

    // The list the line commands work on: the search results or the shown shelf.
    QTableWidget* CurrentList() const;
    // Compares the current line with the choice (the window does it every 300 ms).
    void PollChoice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    QTableWidget* MakeGrid(const QString& name);
    void ShowShelves();
    void PullShelves();
    void FormSetup();
    void ShelfClick();
    void Search_buttonClick();
    void Button1Click();      // "Add Row": an empty line on the shelf shown
    void Button3Click();      // "Delete Row": deletes the current line of the shelf
    void SpeedButton3Click(); // the up arrow: moves the current line up
    void SpeedButton4Click(); // the down arrow: moves the current line down
    void Food_AmountExit();
    void Button4Click(); // "Eat": takes the chosen food and closes
    void BitBtn2Click(); // "Search USDA": opens the USDA food search
    void TakeChoice(QTableWidget* list, int row);

    const TDir& dir_;
    core::Locale locale_;
    TFoodList list_;
    TChosenFood choice_;
    QTableWidget* choiceList_ = nullptr;
    int choiceRow_ = -1;
    bool busy_ = false;
    bool eaten_ = false;
};

// Opens the food list with `keyword` in its search box (no search is run); the food chosen with
// "Eat", or nothing. The shelves are saved when it closes.
TFoodPick PickFromFoodList(QWidget* parent, const TDir& dir, const core::Locale& locale,
                           const QString& keyword);

// The address "Search USDA" opens: [Diet] USDASearch of Config/application.ini.
std::string UsdaSearchAddress(const TDir& dir);

} // namespace vemora
