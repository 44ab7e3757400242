/*
 * Shows the food table in a grid, narrows it by keyword or food group and turns the current row
 * and a number of servings into the food handed back. Selection, servings and filter changes all
 * lead to ComputeChoice, which rebuilds the choice from the row; "Eat" or a double click then
 * marks it as picked and closes the window. The slider writes into the servings box, never the
 * other way round. Insert, delete and import write through the database past the grid's model, so
 * the model is reloaded after them, while edits made in the grid are submitted through the model
 * itself.
 */
#include "gui/vemora/trackers/diet/usda_form.h"

#include "core/vemora/trackers/diet/food_table.h"
#include "gui/shared/message_box.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "gui/vemora/trackers/diet/add_food_dialog.h"
#include "gui/vemora/trackers/diet/food_database.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace vemora {

namespace {

const QString kTable = QStringLiteral("food");
constexpr double kMostServings = 99.99;

struct TShownColumn {
    const char* Column;
    const char* Header;
};
// The order here is the order on screen. BuildWindow hides every column of the table, then shows
// these and moves each to the next place, so the food name comes first wherever the table keeps
// it. A name missing from the table would give column -1 there.
constexpr TShownColumn kShown[] = {{"Long_Desc", "Food Name"},
                                   {"Energ_Kcal", "Calories"},
                                   {"Carbohydrt", "Carbs g"},
                                   {"Protein", "Protein g"},
                                   {"Lipid_Tot", "Fat g"}};

// Rows: the selection light blue, the others alternately pale blue and white, black text.
class TFoodRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The selected state is removed once the colour has been chosen; with it left in, the style
    // would paint its own highlight and use its own text colour for the row. Row 0 is pale blue,
    // row 1 white, row 2 pale blue again.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        option->backgroundBrush =
            selected ? QColor(119, 187, 255)
                     : (index.row() % 2 == 0 ? QColor(244, 248, 253) : QColor(Qt::white));
        option->state &= ~QStyle::State_Selected;
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

QToolButton* NavigatorButton(QWidget* parent, const QString& name, const QString& text,
                             const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

// The order matters: the table is ensured before the model is made on it, and BuildWindow looks up
// its columns in that model's record. An exception from the database leaves the constructor before
// any widget has been built.
TfrmUSDA::TfrmUSDA(const QString& databaseFile, QWidget* parent) : QDialog(parent) {
    db_ = std::make_unique<gui::TDatabase>(databaseFile);
    EnsureFoodTable(*db_);
    model_ = db_->TableModel(kTable);
    BuildWindow();
    ChooseFolder = [](QWidget* owner) {
        return QFileDialog::getExistingDirectory(owner,
                                                 QStringLiteral("Folder of the USDA SR files"));
    };
    // ComputeChoice returns at once until FormReady has run, so the food name and the scaled
    // figures stay blank for the first second even when a search has already selected a row.
    QTimer::singleShot(1000, this, &TfrmUSDA::FormReady);
}

// The grid is a child widget and is deleted only in the base class destructor, after the members
// are gone, so it is parted from the model first. The model is then freed while db_ still exists.
TfrmUSDA::~TfrmUSDA() {
    DBGrid2->setModel(nullptr);
    model_.reset();
}

void TfrmUSDA::BuildWindow() {
    setObjectName(QStringLiteral("frmUSDA"));
    setWindowTitle(QStringLiteral("USDA - Food Database"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("File"));
    QAction* import = file->addAction(QStringLiteral("Import USDA SR Files..."));
    import->setObjectName(QStringLiteral("actImportUSDA"));
    connect(import, &QAction::triggered, this, &TfrmUSDA::ImportClick);
    layout->setMenuBar(menu);

    auto* titleRow = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("USDA"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont big = label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    label1->setFont(big);
    auto* label2 = new QLabel(QStringLiteral("Food Database"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    titleRow->addWidget(label1);
    titleRow->addWidget(label2);
    titleRow->addStretch();
    Search_Keyword = new QLineEdit(QStringLiteral("Search"), this);
    Search_Keyword->setObjectName(QStringLiteral("Search_Keyword"));
    Search_button = new QToolButton(this);
    Search_button->setObjectName(QStringLiteral("Search_button"));
    Search_button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Search_button->setToolTip(QStringLiteral("Search"));
    titleRow->addWidget(Search_Keyword);
    titleRow->addWidget(Search_button);
    layout->addLayout(titleRow);

    auto* body = new QHBoxLayout;
    Group = new QListWidget(this);
    Group->setObjectName(QStringLiteral("Group"));
    for (const TFoodGroup& group : kFoodGroups)
        Group->addItem(QString::fromLatin1(group.Entry.data(), group.Entry.size()));
    Group->setMaximumWidth(220);
    body->addWidget(Group);

    auto* right = new QVBoxLayout;
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setModel(model_.get());
    DBGrid2->setItemDelegate(new TFoodRowDelegate(DBGrid2));
    DBGrid2->verticalHeader()->hide();
    const QSqlRecord record = model_->record();
    for (int c = 0; c < record.count(); ++c)
        DBGrid2->setColumnHidden(c, true);
    int place = 0;
    for (const TShownColumn& shown : kShown) {
        const int c = record.indexOf(QString::fromLatin1(shown.Column));
        model_->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(shown.Header));
        DBGrid2->setColumnHidden(c, false);
        // moveSection() takes positions on screen, and each move shifts other sections, so the
        // present position of column c is looked up every time. The model's own column number c
        // does not change.
        DBGrid2->horizontalHeader()->moveSection(DBGrid2->horizontalHeader()->visualIndex(c),
                                                 place++);
    }
    DBGrid2->horizontalHeader()->setSectionResizeMode(record.indexOf(QStringLiteral("Long_Desc")),
                                                      QHeaderView::Stretch);
    right->addWidget(DBGrid2);

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nbInsert = NavigatorButton(DBNavigator1, QStringLiteral("nbInsert"), QStringLiteral("+"),
                               QStringLiteral("Insert record"));
    nbDelete = NavigatorButton(DBNavigator1, QStringLiteral("nbDelete"), QStringLiteral("-"),
                               QStringLiteral("Delete record"));
    nbEdit = NavigatorButton(DBNavigator1, QStringLiteral("nbEdit"), QStringLiteral("Edit"),
                             QStringLiteral("Edit record"));
    nbPost = NavigatorButton(DBNavigator1, QStringLiteral("nbPost"), QStringLiteral("Post"),
                             QStringLiteral("Post edit"));
    for (QToolButton* b : {nbInsert, nbDelete, nbEdit, nbPost})
        nav->addWidget(b);
    nav->addStretch();
    right->addWidget(DBNavigator1);

    DBText2 = new QLabel(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    right->addWidget(DBText2);
    auto* servingRow = new QHBoxLayout;
    multiple = new TDecimalSpinBox(this);
    multiple->setObjectName(QStringLiteral("multiple"));
    multiple->setDecimals(2);
    multiple->setRange(0, kMostServings);
    multiple->setValue(1);
    track = new QSlider(Qt::Horizontal, this);
    track->setObjectName(QStringLiteral("track"));
    track->setRange(0, kSliderPositions);
    // Servings and slider get their first values before the signals are connected below, so
    // neither starts a calculation.
    track->setValue(4);
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    servingRow->addWidget(multiple);
    servingRow->addWidget(new QLabel(QStringLiteral("Servings of"), this));
    servingRow->addWidget(DBText1);
    servingRow->addWidget(track);
    right->addLayout(servingRow);
    auto* resultRow = new QHBoxLayout;
    Calories_Label = new QLabel(this);
    Calories_Label->setObjectName(QStringLiteral("Calories_Label"));
    grams_label = new QLabel(this);
    grams_label->setObjectName(QStringLiteral("grams_label"));
    resultRow->addWidget(Calories_Label);
    resultRow->addWidget(grams_label);
    resultRow->addStretch();
    btnEat = new QPushButton(QStringLiteral("Eat"), this);
    btnEat->setObjectName(QStringLiteral("btnEat"));
    BitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    resultRow->addWidget(btnEat);
    resultRow->addWidget(BitBtn3);
    right->addLayout(resultRow);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    resize(860, 560);
    SetEditing(false);

    connect(Search_Keyword, &QLineEdit::textChanged, this, &TfrmUSDA::Search);
    connect(Search_button, &QToolButton::clicked, this, &TfrmUSDA::Search);
    connect(Group, &QListWidget::itemClicked, this, &TfrmUSDA::GroupClick);
    connect(DBGrid2, &QTableView::clicked, this, &TfrmUSDA::DBGrid2CellClick);
    connect(DBGrid2, &QTableView::doubleClicked, this, &TfrmUSDA::DBGrid2DblClick);
    // setModel() gives the grid a new selection model, so this connection has to come after it and
    // would be lost if another model were set later. It also catches moves with the arrow keys,
    // which send no click.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmUSDA::ComputeChoice);
    connect(multiple, &QDoubleSpinBox::valueChanged, this, &TfrmUSDA::multipleChange);
    connect(track, &QSlider::valueChanged, this, &TfrmUSDA::trackChange);
    connect(btnEat, &QPushButton::clicked, this, &TfrmUSDA::btnEatClick);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(nbInsert, &QToolButton::clicked, this, &TfrmUSDA::nbInsertClick);
    connect(nbDelete, &QToolButton::clicked, this, &TfrmUSDA::nbDeleteClick);
    connect(nbEdit, &QToolButton::clicked, this, &TfrmUSDA::nbEditClick);
    connect(nbPost, &QToolButton::clicked, this, &TfrmUSDA::nbPostClick);
}

TFoodPick TfrmUSDA::Picked() const {
    if (!picked_)
        return std::nullopt;
    return choice_;
}

// Switches the grid between browsing, where whole rows are selected and nothing can be typed, and
// editing, where single cells are selected and a click opens them. The click handlers read
// editing_, so that a click meant for a cell neither resets the servings nor eats the food.
void TfrmUSDA::SetEditing(bool editing) {
    editing_ = editing;
    DBGrid2->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers
                                     : QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(editing ? QAbstractItemView::SelectItems
                                          : QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Runs on every change of the search text as well as on the button. Edits still held by the model
// are submitted before the filter replaces the rows, and the grid goes back to browsing. An empty
// keyword lifts the filter and shows the whole table.
void TfrmUSDA::Search() {
    gui::TryOrShowError(this, [this] {
        model_->submit();
        SetEditing(false);
        const QString keyword = Search_Keyword->text();
        if (keyword.isEmpty())
            db_->FilterModel(*model_, QString());
        else
            db_->FilterModel(*model_, db_->ContainsCondition(QStringLiteral("Long_Desc")),
                             {gui::ContainsPattern(keyword)});
        if (model_->rowCount() > 0)
            DBGrid2->selectRow(0);
        ComputeChoice();
    });
}

// The list was filled in the order of kFoodGroups, so the row number stands for the group. The
// group filter takes the place of a keyword filter rather than adding to it; the text in the
// search box stays but no longer applies until the next search.
void TfrmUSDA::GroupClick() {
    const std::string code = GroupCode(Group->currentRow());
    gui::TryOrShowError(this, [&] {
        model_->submit();
        SetEditing(false);
        db_->FilterModel(*model_, db_->Name(QStringLiteral("FdGrp_Cd")) + QStringLiteral(" = ?"),
                         {QString::fromStdString(code)});
        if (model_->rowCount() > 0)
            DBGrid2->selectRow(0);
        ComputeChoice();
    });
}

// A NULL in the database, or a column the record does not have, comes back as an empty string, so
// callers must cope with empty text where they expect a number.
QString TfrmUSDA::Field(int row, const char* column) const {
    return model_->record(row).value(QString::fromLatin1(column)).toString();
}

// Builds the choice and the labels afresh from the current row, so it may be called any number of
// times without scaling a value twice. The name is copied unchanged; calories, carbohydrate,
// protein, fat and grams go through ScaledValue with the servings in the box. Without a valid
// current row it leaves choice_ and the labels as they are.
void TfrmUSDA::ComputeChoice() {
    if (!ready_)
        return;
    const int row = DBGrid2->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return;
    const double servings = multiple->value();
    auto scaled = [&](const char* column) {
        return ScaledValue(Field(row, column).toStdString(), servings);
    };
    choice_ = {Field(row, "Long_Desc").toStdString(), scaled("Energ_Kcal"), scaled("Carbohydrt"),
               scaled("Protein"), scaled("Lipid_Tot")};
    DBText2->setText(Field(row, "Long_Desc"));
    DBText1->setText(Field(row, "GMWT_DESC1"));
    Calories_Label->setText(QString::fromStdString(choice_.Calories) + QStringLiteral(" calories"));
    grams_label->setText(QString::fromStdString(scaled("GMWT_1")) + QStringLiteral(" grams"));
}

// Lets ComputeChoice work from now on. The explicit call is needed because setValue(1) sends no
// signal when the box already holds 1, and then nothing else would fill the labels.
void TfrmUSDA::FormReady() {
    ready_ = true;
    settingServings_ = true;
    multiple->setValue(1);
    settingServings_ = false;
    ComputeChoice();
    track->setValue(4);
}

// A click goes back to one serving. It comes after the row change has already computed the choice
// with the old servings, hence the second ComputeChoice. The flag keeps trackChange from writing
// the slider's value over the 1 just set. Moving by arrow keys does not come here and keeps the
// servings.
void TfrmUSDA::DBGrid2CellClick() {
    if (editing_)
        return;
    settingServings_ = true;
    multiple->setValue(1);
    track->setValue(4);
    settingServings_ = false;
    ComputeChoice();
}

void TfrmUSDA::DBGrid2DblClick() {
    if (!editing_)
        btnEatClick();
}

void TfrmUSDA::multipleChange() {
    ComputeChoice();
}

// The slider only sets the box; the box's own valueChanged then recomputes the choice. The slider
// does not follow a number typed into the box, so the two may show different amounts, and the box
// is the one that counts.
void TfrmUSDA::trackChange() {
    if (settingServings_)
        return;
    multiple->setValue(ServingsOfSlider(track->value()));
}

// The choice is computed once more so that it matches the row and the servings at the moment of
// closing. Picked() returns nothing unless picked_ was set here.
void TfrmUSDA::btnEatClick() {
    ComputeChoice();
    picked_ = true;
    accept();
}

QString TfrmUSDA::NewFoodNumber() {
    // The numbers in use are read once into a set, so the loops below need no query for each
    // candidate.
    std::set<QString> used;
    QSqlQuery query = db_->Exec(QStringLiteral("SELECT NDB_No FROM food WHERE NDB_No LIKE 'F%'"));
    while (query.next())
        used.insert(query.value(0).toString());
    // "F" and a number below 1000 as the table has always had them, never one already there.
    const int start = static_cast<int>(QRandomGenerator::global()->bounded(1000));
    // Walks through all thousand numbers from the random start, going round at the end. With start
    // 998 and both F998 and F999 in use, the third try is (998 + 2) % 1000 = 0 and gives F0.
    for (int i = 0; i < 1000; ++i) {
        const QString number = QStringLiteral("F%1").arg((start + i) % 1000);
        if (used.count(number) == 0)
            return number;
    }
    // Reached only when F0 to F999 are all in use. The set is finite, so counting up from F1000
    // finds a free number.
    for (int n = 1000;; ++n) {
        const QString number = QStringLiteral("F%1").arg(n);
        if (used.count(number) == 0)
            return number;
    }
}

// The number is drawn only after the dialog has been accepted, just before the food is written.
// WriteFoods goes past the model, so select() is needed to read the rows again.
void TfrmUSDA::nbInsertClick() {
    model_->submit();
    SetEditing(false);
    TfrmAddFood dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TFoodRecord food = dialog.Food();
    gui::TryOrShowError(this, [&] {
        food.NDB_No = NewFoodNumber().toStdString();
        WriteFoods(*db_, {food});
        model_->select();
    });
}

// Does nothing without a current row. The food is deleted by its NDB_No and not by its row number,
// because a row is only a place in the filtered grid; the number is read from the model before the
// reload renumbers the rows.
void TfrmUSDA::nbDeleteClick() {
    SetEditing(false);
    const int row = DBGrid2->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, windowTitle(),
                         QStringLiteral("Delete record?"),
                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    gui::TryOrShowError(this, [&] {
        const QVariant number = model_->record(row).value(QStringLiteral("NDB_No"));
        db_->Exec(QStringLiteral("DELETE FROM food WHERE NDB_No = ?"), {number});
        model_->select();
    });
}

void TfrmUSDA::nbEditClick() {
    SetEditing(true);
}

// A message needs both a failed submit and an error text in the model. ComputeChoice is called
// because posting does not change the current row, so no signal would carry the edited values into
// the choice.
void TfrmUSDA::nbPostClick() {
    if (!model_->submit() && model_->lastError().isValid())
        gui::ShowError(this, model_->lastError().text());
    SetEditing(false);
    ComputeChoice();
}

void TfrmUSDA::ImportFromFolder(const QString& folder) {
    int count = 0;
    // The progress window lives inside the import only: a failure leaves it before the message
    // says why, so no modal window stands in front of the message's button.
    const bool done = gui::TryOrShowError(this, [&] {
        QProgressDialog progress(QStringLiteral("Importing the USDA foods..."), QString(), 0, 100,
                                 this);
        progress.setObjectName(QStringLiteral("ImportProgress"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        model_->submit();
        // The total is known only once the import reports it, so each report sets the maximum
        // before the value; the 0 to 100 given above is just a starting range.
        count = ImportUsdaFolder(*db_, folder, [&](int doneFoods, int total) {
            progress.setMaximum(total);
            progress.setValue(doneFoods);
        });
    });
    // Runs after a failed import too, so the grid shows what the table now holds. It filters by
    // the search box, which replaces a group filter. The count is announced only when the import
    // went through.
    gui::TryOrShowError(this, [this] { Search(); });
    if (done)
        gui::ShowInfo(this, QStringLiteral("%1 foods imported.").arg(count));
}

void TfrmUSDA::ImportClick() {
    // The folder dialog returns an empty string when it is cancelled, and then nothing is
    // imported.
    const QString folder = ChooseFolder(this);
    if (!folder.isEmpty())
        ImportFromFolder(folder);
}

TFoodPick PickFromNutrientTable(QWidget* parent, const QString& databaseFile,
                                const QString& keyword) {
    std::unique_ptr<TfrmUSDA> form;
    try {
        form = std::make_unique<TfrmUSDA>(databaseFile, parent);
    } catch (const std::exception& error) {
        gui::ShowError(parent, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    form->Search_Keyword->setText(keyword);
    // Setting the text already searches when it differs from the box's first text, "Search". A
    // keyword equal to that text sends no change signal, so the search is also called directly.
    if (!keyword.isEmpty())
        form->Search();
    form->exec();
    return form->Picked();
}

} // namespace vemora
