#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/trackers/todo/todo_lists.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidgetItem;
class QPrinter;
class QToolButton;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

class TLinkLabel;
class TToDoEditor;

// The to-do view (`TfrmToDo`): the list of the selected category in the item editor, the
// categories at the right, and the buttons that edit the list and print the report of all lists.
class TfrmToDo : public QWidget, public core::TTrackerBase, public core::TReportTitle {
    Q_OBJECT
public:
    TfrmToDo(const TDir& dir, TConfig& config, const gui::Environment& env,
             QWidget* parent = nullptr);

    // Once docked: the check icons and the categories from the settings, entry 0 selected.
    void InitLists();
    void SetReportTitle(const std::string& title) override { lists_.ReportTitle = title; }
    const TToDoLists& Lists() const { return lists_; }
    // For tests: print there instead of on the default printer.
    void SetReportPrinter(QPrinter* printer) { reportPrinter_ = printer; }

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void todoMouseDown(int row, int column);
    void todoDownOnLastRow();
    void todoStartDrag();
    void todoExit();
    void todoItemChanged(QTableWidgetItem* item);
    void cboCategoryClick(QListWidgetItem* item);
    void SpeedButton1Click(); // "Add new todo": an empty item at the current line
    void bntCheckClick();
    void btnDeleteClick();
    void SpeedButton3Click(); // "move up": moves the item up
    void SpeedButton4Click(); // "move down": moves the item down
    void SpeedButton5Click(); // "Print": prints the list shown
    void SpeedButton6Click(); // "Time": puts the time in front of the item
    void SpeedButton7Click(); // "html": opens the list's HTML report
    void SavePdf1Click();     // "Save as PDF…": saves the list's report as a PDF
    void Label5Click();       // "Add": a new category
    void Label6Click();       // "Delete": deletes the selected category

private:
    void BuildControls();
    QToolButton* Button(const QString& name, const QString& hint, const QString& picture,
                        const QString& caption = {});
    // The editor's row of the current item; TToDoLists::kTitleRow when none is current.
    int CurrentRow() const;
    // Shows the model's items with `current` as the current row.
    void ShowItems(int current);
    void ShowRow(int row);
    void ShowCategories();
    // Loads the list of the selected category under the tracker's read-failure rule.
    void LoadCurrentList();
    // Saves what the editor shows, the text being typed included; false (after the message)
    // when it could not be written. A list that could not be read has nothing to save.
    bool SaveCurrentList();
    void SetEditable(bool editable);
    // The categories after an add or delete: stored in the settings, entry 0 shown.
    void StoreCategories();
    // Runs an edit of the list that returns the new current row, then shows the list.
    template <class Edit> void EditRows(Edit&& edit);
    void cboCategoryDragDrop(const QPoint& pos);

    // Copies: the form is destroyed after the main window's own parts.
    const TDir dir_;
    TConfig& config_;
    const gui::Environment env_;
    TToDoLists lists_;
    QPrinter* reportPrinter_ = nullptr;
    core::TDateTime shownDate_ = 0;
    bool showing_ = false;
    // The row a press in the check column toggled; a drag that starts from it undoes that.
    int pressToggled_ = TToDoLists::kTitleRow;

    TToDoEditor* todo = nullptr;
    QListWidget* cboCategory = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QLabel* Category_Label = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* bntCheck = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SavePdf1 = nullptr;
    TLinkLabel* Label5 = nullptr;
    TLinkLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
};

// The to-do view for the main window, started with InitLists and the calendar's date.
TMadeTracker MakeToDoTracker(const TTrackerContext& context);

} // namespace vemora
