/*
 * Shows a ledger grid in an editable table beside the project list and lets the user add rows,
 * delete rows and work out a balance. The ledger belongs to the caller, and cell edits stay in the
 * table until PullLedger copies them back. Each button therefore pulls first; adding and deleting
 * then change the ledger and push it to the table again. Skipping the pull would lose or ignore
 * what the user had just typed.
 */
#include "gui/pellory/project_costs_tab.h"

#include "gui/shared/message_box.h"

#include "core/pellory/projects.h"
#include "gui/pellory/project_tab_parts.h"
#include "gui/shared/grid_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pellory {

// The ledger and environment are held by reference and must outlive the tab. The table has to
// exist before PushLedger fills it.
TProjectCostsTab::TProjectCostsTab(core::TGrid& ledger, const gui::Environment& environment,
                                   QWidget* parent)
    : TProjectListTab(ProjectListTabRow(plCosts), parent), ledger_(ledger), env_(environment) {
    PutBesideList(BuildLedger());
    BuildLedgerBar();
    PushLedger();
}

QTableWidget* TProjectCostsTab::BuildLedger() {
    money = new QTableWidget(this);
    // The table's initial edit triggers are remembered so that SetReadOnly can restore them.
    editable_ = money->editTriggers();
    money->setObjectName(QStringLiteral("money"));
    money->horizontalHeader()->hide();
    money->verticalHeader()->hide();
    // A view does not own its delegate, so the table is made its parent to have it deleted.
    money->setItemDelegate(new gui::StripedCellDelegate(money));
    money->verticalHeader()->setDefaultSectionSize(22);
    money->horizontalHeader()->setStretchLastSection(true);
    return money;
}

void TProjectCostsTab::BuildLedgerBar() {
    btnAdd = new QToolButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(QStringLiteral("+"));
    btnAdd->setToolTip(QStringLiteral("Add new Reading"));
    btnDel = new QToolButton(this);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(QStringLiteral("-"));
    btnBalance = new QPushButton(QStringLiteral("Calculate"), this);
    btnBalance->setObjectName(QStringLiteral("btnBalance"));
    Label6 = LinkLabel(QStringLiteral("Label6"), QStringLiteral("Record:"), this);
    Balance_Label = LinkLabel(QStringLiteral("Balance_Label"), QString(), this);
    QFont bold = Balance_Label->font();
    bold.setBold(true);
    Balance_Label->setFont(bold);
    // QLabel has no clicked signal, so clicks on these labels are caught in eventFilter.
    for (QLabel* label : {Label6, Balance_Label})
        label->installEventFilter(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnAdd);
    bar->addWidget(btnDel);
    bar->addWidget(btnBalance);
    bar->addSpacing(12);
    bar->addWidget(Label6);
    bar->addWidget(Balance_Label);
    bar->addStretch(1);
    PageLayout()->addLayout(bar);
    connect(btnAdd, &QToolButton::clicked, this, &TProjectCostsTab::btnAddClick);
    connect(btnDel, &QToolButton::clicked, this, &TProjectCostsTab::btnDelClick);
    connect(btnBalance, &QPushButton::clicked, this, &TProjectCostsTab::btnBalanceClick);
}

void TProjectCostsTab::PullLedger() {
    core::TGrid shown = gui::GridOf(money);
    // The table holds only cells, so the encoding is carried over from the old ledger before that
    // is replaced.
    shown.SetEncoding(ledger_.Encoding());
    ledger_ = std::move(shown);
}

void TProjectCostsTab::PushLedger() {
    money->clearContents();
    gui::ShowGrid(money, ledger_);
    // Row 0 holds the column titles, as the table's own header is hidden. Its cells lose only the
    // editable flag; the check skips cells that have no item.
    for (int c = 0; c < money->columnCount(); ++c) {
        if (QTableWidgetItem* title = money->item(0, c))
            title->setFlags(title->flags() & ~Qt::ItemIsEditable);
    }
    money->setColumnWidth(0, 175);
    money->setColumnWidth(1, 103);
}

void TProjectCostsTab::SetReadOnly(bool readOnly) {
    // Only real triggers are remembered. Without the second test, two read-only calls in a row
    // would store NoEditTriggers, and editing could not be switched back on.
    if (readOnly && money->editTriggers() != QAbstractItemView::NoEditTriggers)
        editable_ = money->editTriggers();
    money->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers : editable_);
    btnAdd->setEnabled(!readOnly);
    btnDel->setEnabled(!readOnly);
}

bool TProjectCostsTab::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed: it goes on to the base class after the signal. A release of any
    // mouse button counts.
    if ((watched == Label6 || watched == Balance_Label) &&
        event->type() == QEvent::MouseButtonRelease)
        emit ProjectFolderRequested();
    return TProjectListTab::eventFilter(watched, event);
}

void TProjectCostsTab::btnAddClick() {
    PullLedger();
    AddLedgerRow(ledger_, env_.GetClock().Today(), env_.Locale);
    PushLedger();
}

void TProjectCostsTab::btnDelClick() {
    PullLedger();
    // The current row is read before PushLedger refills the table, which may disturb the
    // selection.
    core::DeleteGridRow(ledger_, money->currentRow());
    PushLedger();
    // The row to select comes from the ledger after the deletion. With no current cell the column
    // is -1, which becomes 0.
    money->setCurrentCell(ledger_.Row(), std::max(money->currentColumn(), 0));
}

void TProjectCostsTab::btnBalanceClick() {
    PullLedger();
    gui::TryOrShowError(this, [this] {
        // The ledger itself is not changed here, so no push follows. If the calculation throws,
        // the error is shown and the label keeps its earlier text.
        Balance_Label->setText(QString::fromStdString(BalanceText(ledger_, env_.Locale)));
    });
}

} // namespace pellory
