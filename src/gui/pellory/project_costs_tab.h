#pragma once

#include "core/shared/grid.h"
#include "gui/pellory/project_list_tab.h"
#include "gui/shared/environment.h"

#include <QAbstractItemView>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace pellory {

// The "Costs" tab: the costs ledger of the chosen project with its commands, and the cost notes
// beside it.
class TProjectCostsTab : public TProjectListTab {
    Q_OBJECT
public:
    // `ledger` is the model's ledger; the tab shows it and edits it through its commands.
    TProjectCostsTab(core::TGrid& ledger, const gui::Environment& environment, QWidget* parent);

    // Takes what the user typed into the ledger's cells into the model's ledger.
    void PullLedger();
    // Shows the model's ledger: the title row read-only, the first two columns at their widths.
    void PushLedger();
    // A ledger whose file could not be read takes no typing: nothing could be saved over it.
    void SetReadOnly(bool readOnly);

signals:
    // "Record:" or the balance was clicked: the project's own folder is to be opened.
    void ProjectFolderRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void btnAddClick();
    void btnDelClick();
    void btnBalanceClick();

private:
    QTableWidget* BuildLedger();
    void BuildLedgerBar();

    core::TGrid& ledger_;
    gui::Environment env_;
    QTableWidget* money = nullptr;
    QAbstractItemView::EditTriggers editable_;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnDel = nullptr;
    QPushButton* btnBalance = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Balance_Label = nullptr;
};

} // namespace pellory
