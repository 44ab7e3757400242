/*
 * Shows the user's stored foods on shelves, lets them be edited and searched, and returns the one
 * chosen to eat. The grids are loaded into list_ and copied to tables; edits then live in the
 * tables until PullShelves copies them back, which has to happen before a search or a save. A
 * timer compares the selected line with the label of the chosen food and calls TakeChoice when
 * they differ. PickFromFoodList runs the whole course: open, wait for the user, save, and return
 * the pick.
 */
#include "gui/vemora/trackers/diet/fridge_form.h"

#include "core/shared/ini_file.h"
#include "core/vemora/dir.h"
#include "gui/shared/grid_view.h"
#include "gui/shared/message_box.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vemora {

namespace {

constexpr const char* kDefaultUsdaSearch = "https://fdc.nal.usda.gov/food-search";

using gui::Q;

} // namespace

// The built-in address serves in two cases: when the setting is absent, and when reading the file
// throws. The command therefore always has an address to hand on, and a configuration problem is
// not reported here.
std::string UsdaSearchAddress(const TDir& dir) {
    try {
        const core::TIniFile ini(dir.ConfigDir + "application.ini");
        return ini.ReadString("Diet", "USDASearch", kDefaultUsdaSearch);
    } catch (const std::exception&) {
        return kDefaultUsdaSearch;
    }
}

// The window is built first because loading fills its tables. A failed load is shown to the user
// and the form still opens with what list_ then holds.
TfrmFridge::TfrmFridge(const TDir& dir, const core::Locale& locale, QWidget* parent)
    : QDialog(parent), dir_(dir), locale_(locale) {
    BuildWindow();
    busy_ = true;
    gui::TryOrShowError(this, [this] { list_.Load(dir_.FoodDir); });
    ShowShelves();
    busy_ = false;
    // Tied to the form, so the call is dropped if the form is gone before the second is over.
    QTimer::singleShot(1000, this, &TfrmFridge::FormSetup);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &TfrmFridge::PollChoice);
    poll->start(300);
}

// The column headers are hidden because row 0 of each grid serves as the caption row. The delegate
// gets the grid as parent, since the view itself does not own it.
QTableWidget* TfrmFridge::MakeGrid(const QString& name) {
    auto* grid = new QTableWidget(this);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setItemDelegate(new gui::StripedCellDelegate(grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void TfrmFridge::BuildWindow() {
    setObjectName(QStringLiteral("frmFridge"));
    setWindowTitle(QStringLiteral("Fridge - Every Item You Ever Ate"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Fridge"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont big = label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    label1->setFont(big);
    auto* label2 = new QLabel(QStringLiteral("Keep frequently added items in the fridge."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    titles->addWidget(label1);
    titles->addWidget(label2);
    top->addLayout(titles);
    top->addStretch();
    Search_Keyword = new QLineEdit(QStringLiteral("Search"), this);
    Search_Keyword->setObjectName(QStringLiteral("Search_Keyword"));
    Search_Keyword->installEventFilter(this);
    Search_button = new QPushButton(QStringLiteral("Go"), this);
    Search_button->setObjectName(QStringLiteral("Search_button"));
    Search_button->setAutoDefault(false);
    top->addWidget(Search_Keyword);
    top->addWidget(Search_button);
    layout->addLayout(top);

    PgTop = new QTabWidget(this);
    PgTop->setObjectName(QStringLiteral("PgTop"));
    auto* browse = new QWidget(PgTop);
    auto* browseLayout = new QHBoxLayout(browse);
    Shelf = new QListWidget(browse);
    Shelf->setObjectName(QStringLiteral("Shelf"));
    // The captions come from kShelfList and the pages from kShelves. A click is matched through
    // the caption, so the two need not be in the same order.
    for (std::string_view caption : kShelfList)
        Shelf->addItem(Q(caption));
    Shelf->setMaximumWidth(150);
    browseLayout->addWidget(Shelf);
    pg = new QStackedWidget(browse);
    pg->setObjectName(QStringLiteral("pg"));
    // Page i, Shelves[i] and list_.Shelves[i] belong together; showing, pulling and CurrentList
    // all rely on this shared index.
    for (int i = 0; i < kShelfCount; ++i) {
        Shelves[i] = MakeGrid(Q(kShelves[i].Grid));
        pg->addWidget(Shelves[i]);
    }
    browseLayout->addWidget(pg, 1);
    // The order of the tabs matters: Browse is 0 and Search is 1, and the 1 is used as a plain
    // number in CurrentList and Search_buttonClick.
    PgTop->addTab(browse, QStringLiteral("Browse"));
    auto* search = new QWidget(PgTop);
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(new QLabel(QStringLiteral("Search Results"), search));
    Search_Chart = MakeGrid(QStringLiteral("Search_Chart"));
    // Results are copies of shelf lines that are never pulled back into list_, so editing them
    // would have no effect; they are selected as whole rows.
    Search_Chart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Search_Chart->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchLayout->addWidget(Search_Chart);
    PgTop->addTab(search, QStringLiteral("Search"));
    layout->addWidget(PgTop, 1);

    auto* commands = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Add Row    "), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Delete Row"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("move"));
    SpeedButton3->setArrowType(Qt::UpArrow);
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("move"));
    SpeedButton4->setArrowType(Qt::DownArrow);
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button3),
                       static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4)})
        commands->addWidget(w);
    commands->addStretch();
    Food_Amount = new TDecimalSpinBox(this);
    Food_Amount->setObjectName(QStringLiteral("Food_Amount"));
    Food_Amount->setDecimals(1);
    // With one decimal the largest amount is 999.9; zero is allowed.
    Food_Amount->setRange(0, 999.9);
    Food_Amount->setValue(1.0);
    Food_Amount->installEventFilter(this);
    auto* label5 = new QLabel(QStringLiteral("x"), this);
    label5->setObjectName(QStringLiteral("Label5"));
    Selected_Food = new QLabel(this);
    Selected_Food->setObjectName(QStringLiteral("Selected_Food"));
    Selected_Food->setMinimumWidth(200);
    commands->addWidget(Food_Amount);
    commands->addWidget(label5);
    commands->addWidget(Selected_Food);
    layout->addLayout(commands);

    auto* bottom = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("Search USDA"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Button4 = new QPushButton(QStringLiteral("Eat"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    BitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn1);
    bottom->addStretch();
    bottom->addWidget(Button4);
    bottom->addWidget(BitBtn3);
    // Push buttons in a dialog are auto-default, so Return in an input field would press one of
    // them, for example Close. Switching this off leaves Return to the fields.
    for (QPushButton* b : {Button1, Button3, Button4, BitBtn1, BitBtn2, BitBtn3})
        b->setAutoDefault(false);
    layout->addLayout(bottom);
    resize(820, 560);

    connect(Shelf, &QListWidget::itemClicked, this, &TfrmFridge::ShelfClick);
    connect(Search_button, &QPushButton::clicked, this, &TfrmFridge::Search_buttonClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmFridge::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmFridge::Button3Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmFridge::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfrmFridge::SpeedButton4Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmFridge::Button4Click);
    // Both Close buttons reject the dialog without setting eaten_, so Picked returns nothing even
    // when a food is selected.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmFridge::BitBtn2Click);
}

bool TfrmFridge::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Search_Keyword) {
        // The initial word is ordinary text, so it is removed when the box gets the focus; a
        // keyword passed in by the caller stays.
        if (event->type() == QEvent::FocusIn && Search_Keyword->text() == QStringLiteral("Search"))
            Search_Keyword->clear();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Search_buttonClick();
                // The key is consumed here, so the dialog does not act on the same Return as well.
                return true;
            }
        }
    }
    // A changed amount takes effect when the field is left: the chosen food is worked out again
    // with it. The event is still passed on, as the spin box needs it too.
    if (watched == Food_Amount && event->type() == QEvent::FocusOut)
        Food_AmountExit();
    return QDialog::eventFilter(watched, event);
}

void TfrmFridge::ShowShelves() {
    for (int i = 0; i < kShelfCount; ++i) {
        gui::ShowGrid(Shelves[i], list_.Shelves[i]);
        for (int c = 0; c < Shelves[i]->columnCount(); ++c) {
            // A cell that was never filled has no item, and flags can be set only on an item, so
            // one is created; the table takes ownership of it.
            QTableWidgetItem* header = Shelves[i]->item(0, c);
            if (header == nullptr)
                Shelves[i]->setItem(0, c, header = new QTableWidgetItem);
            // Keeps the captions in row 0 from being typed over while the lines below stay
            // editable.
            header->setFlags(header->flags() & ~Qt::ItemIsEditable);
        }
        Shelves[i]->setColumnWidth(0, 260);
    }
    core::TGrid results = EmptyShelf("Search");
    // Before the first search the tab shows row 0 and a single line under it.
    results.SetRowCount(2);
    gui::ShowGrid(Search_Chart, results);
    Search_Chart->setColumnWidth(0, 260);
}

// Copies what the user typed back into list_. The search results are left out, as they belong to
// no shelf.
void TfrmFridge::PullShelves() {
    for (int i = 0; i < kShelfCount; ++i) {
        core::TGrid grid = gui::GridOf(Shelves[i]);
        // The new grid replaces the old one entirely, so the fixed caption row and the encoding
        // are set on it again. The encoding has to be read from the old shelf before the
        // assignment overwrites it.
        grid.SetFixedRows(1);
        grid.SetEncoding(list_.Shelves[i].Encoding());
        list_.Shelves[i] = grid;
    }
}

// Pulls first, because otherwise the state of the last pull would be written and later edits lost.
// A failed save is shown to the user and does not propagate.
void TfrmFridge::SaveShelves() {
    PullShelves();
    gui::TryOrShowError(this, [this] { list_.Save(dir_.FoodDir); });
}

void TfrmFridge::FormSetup() {
    // Selecting a row by code does not emit itemClicked, so the page and the marked shelf are set
    // separately.
    pg->setCurrentIndex(0);
    Shelf->setCurrentRow(0);
}

QTableWidget* TfrmFridge::CurrentList() const {
    if (PgTop->currentIndex() == 1)
        return Search_Chart;
    return Shelves[pg->currentIndex()];
}

void TfrmFridge::ShelfClick() {
    const int shelf = ShelfOfCaption(Shelf->currentItem()->text().toStdString());
    // A negative result means that no shelf has this caption; the page shown then stays.
    if (shelf >= 0)
        pg->setCurrentIndex(shelf);
}

// Works out the food from the line and the current amount. The list and row are remembered so that
// Food_AmountExit can repeat this after the amount changes. The label is both display and memory:
// PollChoice compares it with the selected line.
void TfrmFridge::TakeChoice(QTableWidget* list, int row) {
    choiceList_ = list;
    choiceRow_ = row;
    choice_ = FoodOfLine(gui::GridOf(list), row, Food_Amount->value(), locale_);
    Selected_Food->setText(QString::fromStdString(choice_.Name));
}

// Comparing names catches a new row, another shelf or tab, and a renamed food with one test. With
// "Apple" in the label and "Bread" in the selected line, the next tick, at most about 300 ms
// later, takes "Bread".
void TfrmFridge::PollChoice() {
    if (busy_)
        return;
    QTableWidget* list = CurrentList();
    const int row = list->currentRow();
    // Row 0 holds the captions and -1 means that no cell is current; in both cases the earlier
    // choice is kept.
    if (row < 1)
        return;
    const QTableWidgetItem* item = list->item(row, 0);
    const QString name = item != nullptr ? item->text() : QString();
    if (name != Selected_Food->text())
        TakeChoice(list, row);
}

void TfrmFridge::Food_AmountExit() {
    // The remembered row may no longer exist after a deletion or a shorter search result, so it is
    // checked against the present row count. Row 0 is excluded as the caption row.
    if (choiceList_ != nullptr && choiceRow_ >= 1 && choiceRow_ < choiceList_->rowCount())
        TakeChoice(choiceList_, choiceRow_);
}

void TfrmFridge::Search_buttonClick() {
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PgTop->setCurrentIndex(1);
    // Brings unsaved edits into list_, which is what gets searched; a food typed a moment ago can
    // then be found.
    PullShelves();
    gui::ShowGrid(Search_Chart, SearchShelves(list_, Search_Keyword->text().toStdString()));
    QApplication::restoreOverrideCursor();
    busy_ = false;
}

void TfrmFridge::Button1Click() {
    QTableWidget* list = CurrentList();
    if (list == Search_Chart)
        return;
    core::TGrid grid = gui::GridOf(list);
    // The row is added to a copy of the table, which is then shown again. list_ learns of it only
    // at the next pull.
    const int row = AddShelfRow(grid, list->currentRow());
    gui::ShowGrid(list, grid);
    // The new row becomes the current one. The column is -1 when no cell is current, hence the
    // lower limit of 0.
    list->setCurrentCell(row, std::max(list->currentColumn(), 0));
}

void TfrmFridge::Button3Click() {
    QTableWidget* list = CurrentList();
    // Search results are only a view of the shelves, so a line has to be deleted on its own shelf.
    if (list == Search_Chart)
        return;
    core::TGrid grid = gui::GridOf(list);
    DeleteShelfRow(grid, list->currentRow());
    gui::ShowGrid(list, grid);
}

void TfrmFridge::SpeedButton3Click() {
    QTableWidget* list = CurrentList();
    core::TGrid grid = gui::GridOf(list);
    core::MoveGridRowUp(grid, list->currentRow());
    gui::ShowGrid(list, grid);
    // Puts the selection on the row the grid reports after the move, so that repeated clicks keep
    // moving the same line. On the search results a move changes just the display, because
    // PullShelves does not read that table.
    list->setCurrentCell(grid.Row(), std::max(list->currentColumn(), 0));
}

void TfrmFridge::SpeedButton4Click() {
    QTableWidget* list = CurrentList();
    core::TGrid grid = gui::GridOf(list);
    core::MoveGridRowDown(grid, list->currentRow());
    gui::ShowGrid(list, grid);
    list->setCurrentCell(grid.Row(), std::max(list->currentColumn(), 0));
}

void TfrmFridge::Button4Click() {
    // Reads the line once more, because the poll reacts to a changed name only: an amount or a
    // figure edited since then would otherwise be missed.
    Food_AmountExit();
    eaten_ = true;
    accept();
}

void TfrmFridge::BitBtn2Click() {
    dir_.OpenDocument(UsdaSearchAddress(dir_));
}

TFoodPick TfrmFridge::Picked() const {
    // A food is returned only after Eat and only if it has a name, so pressing Eat with nothing
    // chosen or on a blank line gives no pick.
    if (!eaten_ || core::IsBlankCell(choice_.Name))
        return std::nullopt;
    return choice_;
}

// The keyword is put into the search box, but the search itself waits for the user.
TFoodPick PickFromFoodList(QWidget* parent, const TDir& dir, const core::Locale& locale,
                           const QString& keyword) {
    TfrmFridge form(dir, locale, parent);
    form.Search_Keyword->setText(keyword);
    form.exec();
    // Saved however the dialog ended, so changes to the shelves are kept even when no food is
    // taken. This has to come before the form is destroyed, since its tables hold the edits.
    form.SaveShelves();
    return form.Picked();
}

} // namespace vemora
