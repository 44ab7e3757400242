/*
 * Shows and edits the health records: allergies, blood type and contacts kept in files, and
 * appointments, prescriptions and vaccines kept in database tables. File data is written by Save,
 * set off by focus, menu or cell changes, while the grids write through their SQL models as rows
 * are submitted. LoadDate opens the database, reads the files and then fills the widgets with
 * loading_ set, which keeps the filling from being saved. A TDataGrid is built locked and unlocked
 * in Attach once its table is open; its NewRow marks an added record that may still be empty.
 */
#include "gui/vemora/trackers/health/health_form.h"

#include "core/shared/file_io.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora {

namespace {

const QString kMoneyGreenHeader =
    QStringLiteral("QHeaderView::section { background-color: rgb(192, 220, 192); color: black; }");

// Records with an odd number (the first, third, ...) drawn black on pale blue; `selected` says
// whether they keep that while selected.
class TRecordStripes : public QStyledItemDelegate {
public:
    TRecordStripes(bool selected, QObject* parent)
        : QStyledItemDelegate(parent), selected_(selected) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        // Rows count from 0, so row 0 is the first record and gets the stripe, while row 1 returns
        // here. A selected stripe row also returns, keeping the usual highlight, unless the
        // delegate was made with `selected` true, as for the vaccine grid.
        if (index.row() % 2 != 0 || (selected && !selected_))
            return;
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = QColor(244, 248, 253);
        option->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    bool selected_;
};

using gui::Label;

QToolButton* NavigatorButton(const QString& name, const QString& text, const char* hint,
                             QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // A click leaves the focus in the grid or its editor. If the button took it, FocusChange would
    // cancel an untouched new row before the click was handled.
    button->setFocusPolicy(Qt::NoFocus);
    if (hint != nullptr)
        button->setToolTip(QLatin1String(hint));
    return button;
}

} // namespace

TfrmHealth::TfrmHealth(std::string healthDir, std::string dbDir, QWidget* parent)
    : QWidget(parent), healthDir_(std::move(healthDir)), dbDir_(std::move(dbDir)) {
    setObjectName(QStringLiteral("frmHealth"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* Label1 = Label(QStringLiteral("Label1"), QStringLiteral("Health Tracker"), this);
    QFont bold = Label1->font();
    bold.setPixelSize(16);
    bold.setBold(true);
    Label1->setFont(bold);
    menu = new QListWidget(this);
    menu->setObjectName(QStringLiteral("menu"));
    menu->addItems({QStringLiteral("Medical Information"), QStringLiteral("Medical Appointments"),
                    QStringLiteral("Prescription List"), QStringLiteral("Important Contacts")});
    menu->setMaximumWidth(190);
    connect(menu, &QListWidget::currentRowChanged, this, &TfrmHealth::menuClick);
    left->addWidget(Label1);
    left->addWidget(menu, 1);

    auto* right = new QVBoxLayout();
    Title_Label = Label(QStringLiteral("Title_Label"), QStringLiteral("Medical Health"), this);
    Title_Label->setFont(bold);
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    // The pages follow the order of the menu items, since menuClick uses the menu row as the page
    // index: row 2, "Prescription List", shows the third page.
    pages->addWidget(BuildInformation());
    pages->addWidget(BuildGrid(appointments_, "Appointment", "Appointment:", "Add Appointment",
                               "Delete Selected Appointment"));
    pages->addWidget(BuildGrid(prescriptions_, "Prescription", "Medications:", nullptr, nullptr));
    Contacts_chart = new QTableWidget(0, 2, this);
    Contacts_chart->setObjectName(QStringLiteral("Contacts_chart"));
    Contacts_chart->setHorizontalHeaderLabels(
        {QStringLiteral("   Doctor Name"), QStringLiteral("   Phone #            Address")});
    Contacts_chart->horizontalHeader()->setStyleSheet(kMoneyGreenHeader);
    Contacts_chart->horizontalHeader()->setStretchLastSection(true);
    Contacts_chart->setColumnWidth(0, 180);
    Contacts_chart->verticalHeader()->hide();
    // itemChanged also fires when the program fills cells, so loading_ separates LoadDate's own
    // filling from the user's typing.
    connect(Contacts_chart, &QTableWidget::itemChanged, this, [this] {
        if (!loading_)
            SaveData();
    });
    pages->addWidget(Contacts_chart);
    failureLine_ = new gui::TReadFailureLine(this);
    right->addWidget(Title_Label);
    right->addWidget(failureLine_);
    right->addWidget(pages, 1);
    row->addLayout(left);
    row->addLayout(right, 1);
    // Taken from the whole application because the focus may sit in a cell editor, whose focus
    // changes would not reach the event filter on the grid.
    connect(qApp, &QApplication::focusChanged, this, &TfrmHealth::FocusChange);
    // One comma-separated place per visible column: three for appointments and prescriptions, two
    // for vaccines. The hidden key has no place, which matches the widths SizeGrid collects from
    // column 1 on.
    appointments_.Sizing = QStringLiteral(",,*");
    prescriptions_.Sizing = QStringLiteral(",,*");
    vaccines_.Sizing = QStringLiteral("*,");
}

QWidget* TfrmHealth::BuildInformation() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    Alergies_Memo = new QPlainTextEdit(page);
    Alergies_Memo->setObjectName(QStringLiteral("Alergies_Memo"));
    Alergies_Memo->installEventFilter(this);
    BloodType_Combo = new QComboBox(page);
    BloodType_Combo->setObjectName(QStringLiteral("BloodType_Combo"));
    for (const std::string& type : BloodTypes())
        BloodType_Combo->addItem(QString::fromStdString(type));
    // activated comes from a user's choice alone; currentIndexChanged would also fire when
    // LoadDate sets the index.
    connect(BloodType_Combo, &QComboBox::activated, this, &TfrmHealth::BloodType_ComboChange);
    grid->addWidget(
        Label(QStringLiteral("Label2"), QStringLiteral("Allergies and Medical Conditions"), page),
        0, 0);
    grid->addWidget(Alergies_Memo, 1, 0);
    auto* blood = new QVBoxLayout();
    blood->addWidget(Label(QStringLiteral("Label3"), QStringLiteral("Blood Type"), page));
    blood->addWidget(BloodType_Combo);
    blood->addStretch(1);
    grid->addLayout(blood, 1, 1);
    grid->addWidget(Label(QString(), QStringLiteral("Immunization Record"), page), 2, 0);
    grid->addWidget(BuildGrid(vaccines_, "Vaccine", "Vaccine:", nullptr, nullptr), 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 2);
    return page;
}

// Fills `grid` with a table view and its two buttons. The button handlers keep a reference to
// `grid`, so it has to live as long as the form, as the three members passed in do. A null hint
// leaves the button without a tooltip.
QWidget* TfrmHealth::BuildGrid(TDataGrid& grid, const char* name, const char* label,
                               const char* addHint, const char* deleteHint) {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    grid.Grid = new QTableView(page);
    const QString base = QLatin1String(name);
    grid.Grid->setObjectName(base == QLatin1String("Prescription")
                                 ? QStringLiteral("Prescription_grid")
                                 : base + QStringLiteral("_Grid"));
    grid.Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid.Grid->verticalHeader()->hide();
    grid.Grid->horizontalHeader()->setStyleSheet(kMoneyGreenHeader);
    grid.Grid->installEventFilter(this);
    auto* navigator = new QHBoxLayout();
    // Pairs of grid name and caption object name, walked two at a time: "Appointment" matches at i
    // = 2 and takes "Label4" from position 3.
    const char* labels[] = {"Vaccine", "Label5", "Appointment", "Label4", "Prescription", "Label6"};
    const char* labelName = nullptr;
    for (int i = 0; i < 6; i += 2)
        if (base == QLatin1String(labels[i]))
            labelName = labels[i + 1];
    navigator->addWidget(Label(QLatin1String(labelName), QLatin1String(label), page));
    grid.Add = NavigatorButton(base + QStringLiteral("_Add"), QStringLiteral("+"), addHint, page);
    grid.Delete = NavigatorButton(base + QStringLiteral("_Delete"), QStringLiteral("\u2212"),
                                  deleteHint, page);
    connect(grid.Add, &QToolButton::clicked, this, [this, &grid] { AddRow(grid); });
    connect(grid.Delete, &QToolButton::clicked, this, [this, &grid] { DeleteRow(grid); });
    navigator->addWidget(grid.Add);
    navigator->addWidget(grid.Delete);
    navigator->addStretch(1);
    column->addWidget(grid.Grid, 1);
    column->addLayout(navigator);
    grid.Grid->setEnabled(false);
    grid.Add->setEnabled(false);
    grid.Delete->setEnabled(false);
    return page;
}

// Opened with the first load that reaches it; a database that failed is tried again with each
// load, so that a mended file is taken up when the view is next opened.
void TfrmHealth::OpenDatabase() {
    if (DB1.IsOpen())
        return;
    // This throws before the first Attach, so a failed attempt leaves no grid half connected and
    // the next load can run the whole sequence.
    DB1.OpenHealthTables(dbDir_);
    Attach(appointments_, DB1.Health_Appointments_Query,
           {QStringLiteral("Date"), QStringLiteral("Doctor's Name"),
            QStringLiteral("Reason for Visit")},
           {110, 156, 111}, false);
    Attach(prescriptions_, DB1.Health_Prescription_Query,
           {QStringLiteral("Date Start / End"), QStringLiteral("Medication Name"),
            QStringLiteral("Notes / Dosage")},
           {200, 189, 155}, false);
    Attach(vaccines_, DB1.Health_Immunization_Query,
           {QStringLiteral("Vaccine"), QStringLiteral("Date Received")}, {177, 133}, true);
}

// `captions` and `widths` begin at table column 1, because column 0 is the hidden key. The model
// and the delegate have to be set before the connections are made, since these go to the selection
// model and delegate in place at that moment.
void TfrmHealth::Attach(TDataGrid& grid, QSqlTableModel* model, const QStringList& captions,
                        const QList<int>& widths, bool stripeSelected) {
    grid.Model = model;
    for (int c = 0; c < captions.size(); ++c)
        model->setHeaderData(c + 1, Qt::Horizontal, captions[c]);
    grid.Grid->setModel(model);
    grid.Grid->setItemDelegate(new TRecordStripes(stripeSelected, grid.Grid));
    grid.Grid->setColumnHidden(0, true); // the record key
    for (int c = 0; c < widths.size(); ++c)
        grid.Grid->setColumnWidth(c + 1, widths[c]);
    SetGridEditable(grid, true);
    connect(grid.Grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this, &grid] { CheckPosted(grid); });
    connect(grid.Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, &grid](const QModelIndex& current, const QModelIndex& previous) {
                // With no new row pending, NewRow is -1, which also equals the row of an invalid
                // previous index. The test then passes on a first selection, and
                // CancelUntouchedRow returns at its own check for a negative NewRow.
                if (previous.row() == grid.NewRow && current.row() != grid.NewRow)
                    CancelUntouchedRow(grid);
                CheckPosted(grid);
            });
    SizeGrid(grid);
}

// A row the engine could not write stays in the grid, and the user is told why.
void TfrmHealth::CheckPosted(TDataGrid& grid) {
    if (grid.Model != nullptr && grid.Model->isDirty() && grid.Model->lastError().isValid())
        gui::ShowError(this, grid.Model->lastError().text());
}

// A row added and left without a word typed into it is taken out again.
void TfrmHealth::CancelUntouchedRow(TDataGrid& grid) {
    if (grid.Model == nullptr || grid.NewRow < 0)
        return;
    const int row = grid.NewRow;
    // Cleared before the model is touched, because removing the row and reselecting can move the
    // current row and bring the selection handler back here; the second call then finds -1 and
    // returns.
    grid.NewRow = -1;
    if (row >= grid.Model->rowCount())
        return;
    // Column 0 holds the key the engine assigned, so the search for text starts at 1. One
    // non-empty cell is enough to keep the record.
    for (int c = 1; c < grid.Model->columnCount(); ++c)
        if (!grid.Model->index(row, c).data().toString().isEmpty())
            return;
    grid.Model->revertRow(row);
    // QSqlTableModel keeps a removed row on view until select() reads the table again.
    if (!grid.Model->removeRow(row) || !grid.Model->select())
        gui::ShowError(this, grid.Model->lastError().text());
}

// The new record is written at once, empty; what is typed into it is written as the row is
// left or Enter is pressed.
void TfrmHealth::AddRow(TDataGrid& grid) {
    if (grid.Model == nullptr)
        return;
    // The add button takes no focus, so FocusChange has not cancelled an earlier untouched row and
    // it is dealt with here, before other pending edits are submitted.
    CancelUntouchedRow(grid);
    grid.Model->submit();
    QSqlRecord record = grid.Model->record();
    record.setGenerated(0, false); // the engine numbers the record
    for (int c = 1; c < record.count(); ++c)
        record.setValue(c, QString(QLatin1String("")));
    // Row -1 appends, which is why the new record is looked for at rowCount() - 1 below: with
    // three records before the insert it is row 3. On failure revertAll drops the pending row
    // again.
    if (!grid.Model->insertRecord(-1, record)) {
        gui::ShowError(this, grid.Model->lastError().text());
        grid.Model->revertAll();
        return;
    }
    const int row = grid.Model->rowCount() - 1;
    grid.NewRow = row;
    const QModelIndex first = grid.Model->index(row, 1);
    grid.Grid->setFocus();
    grid.Grid->setCurrentIndex(first);
    grid.Grid->edit(first);
}

void TfrmHealth::DeleteRow(TDataGrid& grid) {
    if (grid.Model == nullptr)
        return;
    const int row = grid.Grid->currentIndex().row();
    if (row < 0)
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Delete record?"),
                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (row == grid.NewRow) {
        grid.NewRow = -1;
        grid.Model->revertRow(row);
        return;
    }
    grid.Model->submit();
    if (!grid.Model->removeRow(row) || !grid.Model->select())
        gui::ShowError(this, grid.Model->lastError().text());
}

void TfrmHealth::SizeGrid(TDataGrid& grid) {
    if (grid.Model == nullptr)
        return;
    std::vector<int> widths;
    const int columns = grid.Model->columnCount();
    for (int c = 1; c < columns; ++c)
        widths.push_back(grid.Grid->columnWidth(c));
    // The frame is drawn on both sides, so a grid 400 wide with a frame of 1 has 398 to share out.
    const int client = grid.Grid->width() - 2 * grid.Grid->frameWidth();
    const std::vector<int> sized =
        SizeColumns(grid.Sizing.toStdString(), widths, client, grid.Grid->showGrid(), false);
    for (int c = 1; c < columns; ++c)
        grid.Grid->setColumnWidth(c, sized[static_cast<std::size_t>(c - 1)]);
}

// Health records belong to no day; 0 merely fills the date that ShowDate takes, and LoadDate
// ignores it.
void TfrmHealth::LoadHealth() {
    ShowDate(0); // from here on the records are saved
}

void TfrmHealth::ViewShown() {
    if (ReadFailure())
        ShowDate(0);
}

void TfrmHealth::LoadDate(core::TDateTime) {
    OpenDatabase();
    // All three are read before any is shown: a file that cannot be read leaves them all empty.
    const int bloodType = ReadBloodType(healthDir_ + "info.ini");
    QStringList lines;
    for (const std::string& line : allergies_.Load(healthDir_ + "Alergies.txt"))
        lines << QString::fromStdString(line);
    const std::vector<TContact> contacts = contacts_.Load(healthDir_ + "contacts.txt");
    // setItem emits itemChanged for each cell. Without the flag the first one would ask for a save
    // of a table with one name filled and the remaining cells blank.
    loading_ = true;
    BloodType_Combo->setCurrentIndex(bloodType);
    allergiesShown_ = lines.join(QLatin1Char('\n'));
    Alergies_Memo->setPlainText(allergiesShown_);
    Contacts_chart->setRowCount(static_cast<int>(contacts.size()));
    for (int r = 0; r < static_cast<int>(contacts.size()); ++r) {
        const TContact& contact = contacts[static_cast<std::size_t>(r)];
        Contacts_chart->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(contact.Name)));
        Contacts_chart->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(contact.Value)));
    }
    loading_ = false;
}

// allergiesShown_ is cleared together with the memo so that the two still match and the emptied
// memo does not count as an edit. The grids are locked but keep their rows, as their models are
// left alone.
void TfrmHealth::ShowReadFailure(core::TDateTime, const core::TReadFailure& failure) {
    loading_ = true;
    BloodType_Combo->setCurrentIndex(0);
    allergiesShown_.clear();
    Alergies_Memo->clear();
    Contacts_chart->setRowCount(0);
    loading_ = false;
    SetEditable(false);
    failureLine_->Show(failure);
}

void TfrmHealth::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
}

void TfrmHealth::SetEditable(bool editable) {
    BloodType_Combo->setEnabled(editable);
    Alergies_Memo->setReadOnly(!editable);
    Contacts_chart->setEnabled(editable);
    for (TDataGrid* grid : {&appointments_, &prescriptions_, &vaccines_})
        SetGridEditable(*grid, editable);
}

// A grid without its table stays locked.
void TfrmHealth::SetGridEditable(TDataGrid& grid, bool editable) {
    editable = editable && grid.Model != nullptr;
    grid.Grid->setEnabled(editable);
    grid.Add->setEnabled(editable);
    grid.Delete->setEnabled(editable);
}

// Gives one contact for each table row, blank rows included. A cell that was never filled has no
// item, and its null pointer is read as an empty string.
std::vector<TContact> TfrmHealth::Contacts() const {
    std::vector<TContact> contacts;
    auto text = [this](int r, int c) {
        const QTableWidgetItem* item = Contacts_chart->item(r, c);
        return item != nullptr ? item->text().toStdString() : std::string();
    };
    for (int r = 0; r < Contacts_chart->rowCount(); ++r)
        contacts.push_back({text(r, 0), text(r, 1)});
    return contacts;
}

// The three files are written independently: TryOrShowError reports a failure and the next file is
// still tried. The allergies are written only when the memo differs from the text last loaded or
// saved.
void TfrmHealth::Save() {
    if (loading_)
        return;
    gui::TryOrShowError(this, [this] { contacts_.Save(healthDir_ + "contacts.txt", Contacts()); });
    const QString memo = Alergies_Memo->toPlainText();
    if (memo != allergiesShown_) {
        const bool saved = gui::TryOrShowError(this, [&] {
            std::vector<std::string> lines;
            // Splitting an empty string would give one empty line, so an empty memo is passed on
            // as no lines at all.
            if (!memo.isEmpty())
                for (const QString& line : memo.split(QLatin1Char('\n')))
                    lines.push_back(line.toStdString());
            allergies_.Save(healthDir_ + "Alergies.txt", lines);
        });
        // Updated on success alone, so after a failed write the memo still differs and is tried
        // again at the next save.
        if (saved)
            allergiesShown_ = memo;
    }
    gui::TryOrShowError(this, [this] {
        // A combo with nothing chosen reports -1, which is written as index 0.
        WriteBloodType(healthDir_ + "info.ini", std::max(0, BloodType_Combo->currentIndex()));
    });
}

// Saves as the memo loses focus and refits a grid as it is resized. The event still goes on to its
// widget in both cases.
bool TfrmHealth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Alergies_Memo && event->type() == QEvent::FocusOut)
        SaveData();
    for (TDataGrid* grid : {&appointments_, &prescriptions_, &vaccines_}) {
        if (watched != grid->Grid)
            continue;
        if (event->type() == QEvent::Resize)
            SizeGrid(*grid);
    }
    return QWidget::eventFilter(watched, event);
}

// Leaving a grid (its cell editor included) cancels a new row nobody typed into.
void TfrmHealth::FocusChange(QWidget* old, QWidget* now) {
    for (TDataGrid* grid : {&appointments_, &prescriptions_, &vaccines_}) {
        // The cell editor is a descendant of the view, so going from a cell to its editor counts
        // as staying inside. `now` is null when the application loses the focus, which counts as
        // leaving.
        auto inside = [grid](const QWidget* widget) {
            return widget != nullptr && (widget == grid->Grid || grid->Grid->isAncestorOf(widget));
        };
        if (inside(old) && !inside(now))
            CancelUntouchedRow(*grid);
    }
}

void TfrmHealth::menuClick(int row) {
    // The list reports -1 when no row is current, and menu->item would then be null below.
    if (row < 0 || row >= pages->count())
        return;
    pages->setCurrentIndex(row);
    Title_Label->setText(menu->item(row)->text());
    SaveData();
}

void TfrmHealth::BloodType_ComboChange(int) {
    SaveData();
}

// The form is handed over twice, as widget and as tracker, and belongs to its parent
// context.Owner. The callback drops the date because LoadHealth needs none.
TMadeTracker MakeHealthTracker(const TTrackerContext& context) {
    auto* form = new TfrmHealth(context.Dir.HealthDir, context.Dir.DBDir, context.Owner);
    return {TView::Health, form, form, [form](core::TDateTime) { form->LoadHealth(); }};
}

} // namespace vemora
