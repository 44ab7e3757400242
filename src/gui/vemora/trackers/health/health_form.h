#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/health/health.h"
#include "gui/vemora/trackers/health/health_db.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSqlTableModel;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

// The health records: allergies, blood type and contacts in the health folder, immunizations,
// appointments and medications in the database. They do not follow the selected date.
class TfrmHealth : public QWidget, public core::TTrackerBase, public core::TViewShown {
    Q_OBJECT
public:
    TfrmHealth(std::string healthDir, std::string dbDir, QWidget* parent = nullptr);

    // Opens the database and reads the blood type, the allergies and the contacts, once after
    // the form is made.
    void LoadHealth();
    // A database or files that could not be read are tried again each time the view is opened.
    void ViewShown() override;

protected:
    // Opens the database and reads the three files; the records follow no date. A database
    // that cannot be opened or is another program's fails the load like a file that cannot be
    // read: the view shows nothing and takes no changes until a later load succeeds.
    void LoadDate(core::TDateTime) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void menuClick(int row);
    void BloodType_ComboChange(int index);
    void FocusChange(QWidget* old, QWidget* now);

private:
    struct TDataGrid {
        QTableView* Grid = nullptr;
        QSqlTableModel* Model = nullptr;
        QToolButton* Add = nullptr;
        QToolButton* Delete = nullptr;
        QString Sizing;
        int NewRow = -1; // a row added and not yet left
    };
    QWidget* BuildInformation();
    QWidget* BuildGrid(TDataGrid& grid, const char* name, const char* label, const char* addHint,
                       const char* deleteHint);
    void Attach(TDataGrid& grid, QSqlTableModel* model, const QStringList& captions,
                const QList<int>& widths, bool stripeSelected);
    void OpenDatabase();
    void SetGridEditable(TDataGrid& grid, bool editable);
    void AddRow(TDataGrid& grid);
    void DeleteRow(TDataGrid& grid);
    void CancelUntouchedRow(TDataGrid& grid);
    void CheckPosted(TDataGrid& grid);
    void SizeGrid(TDataGrid& grid);
    std::vector<TContact> Contacts() const;
    void SetEditable(bool editable);

    std::string healthDir_;
    std::string dbDir_;
    TDB1 DB1;
    TSavedNote allergies_;
    QString allergiesShown_;
    TContactsFile contacts_;
    bool loading_ = false;

    QLabel* Title_Label = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QListWidget* menu = nullptr;
    QStackedWidget* pages = nullptr;
    QPlainTextEdit* Alergies_Memo = nullptr;
    QComboBox* BloodType_Combo = nullptr;
    TDataGrid vaccines_;
    TDataGrid appointments_;
    TDataGrid prescriptions_;
    QTableWidget* Contacts_chart = nullptr;
};

TMadeTracker MakeHealthTracker(const TTrackerContext& context);

} // namespace vemora
