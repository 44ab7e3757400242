#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/week.h"
#include "gui/shared/environment.h"

#include <QMainWindow>
#include <QMap>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace pellory {

class TEdit;
class TProjectsView;
class TJournal;
class TDecision;

// Pellory's main window: the top bar, the menus, the start-up and the week view.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(const gui::Environment& environment, std::optional<std::string> startArgument,
           QWidget* parent = nullptr);
    ~TForm1() override;

    TDir* Dir() const { return dir_.get(); }
    bool Started() const { return started_; }
    int DayOffset() const { return week_.DayOffset; }
    const QMap<QString, TEdit*>& DayNotes() const { return DayNotes_; }
    TEdit* CurrentNote() const { return CurrentNote_; }

    // After the start-up: draw the window into `fileName` and quit without closing.
    void RequestScreenshot(const QString& fileName, const QString& view, const QDate& date);

    void SetWeekStart(core::TDateTime date);
    void ShowWeek();
    void SaveAllNotes();
    // Moves the week to start `offset` days from today. The notes are written first; when one
    // cannot be, nothing moves and false is returned.
    bool ShowWeekAt(int offset);

signals:
    void StartupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Timer1Timer(); // the start-up, a second after the window is made
    void Image1Click(); // "Calendar": the week page
    void About1Click(); // Help > About
    void MarkActiveView();
    void Image2Click(); // "Projects": the projects page
    void btnGoalsClick();
    void Image4Click(); // "Decisions": the decisions page
    void LeftClick();
    void RightClick();
    void Date_PickerChange();
    void PrinterSetup1Click();  // File > Printer Setup
    void SmallCalendar1Click(); // View > Small Calendar
    void Export1Click();        // File > Export…
    void Exit1Click();          // File > Exit

private:
    void StartUp();
    // False when the user chose to keep the program open.
    bool ShutDown();
    // Writes what every view shows (notes, projects, notebooks); returns what could not be.
    std::vector<TUnsavedFile> SaveShown();
    // Asks what to do with texts that could not be written; true to go on closing.
    bool SettleUnsaved(const std::vector<TUnsavedFile>& unsaved);
    void BuildMenus();
    void BuildTopBar();
    void BuildPictureButtons();
    void BuildDateControls();
    void BuildPages();
    void BuildWeekPage();
    QWidget* BuildPage(const QString& name);
    void CreateDayNote(QWidget* panel);
    void SetPickerDate(core::TDateTime date);
    core::TDateTime Today() const;
    void TakeScreenshot();
    template <typename Fn> void OnEditTarget(Fn&& fn);

    gui::Environment env_;
    std::optional<std::string> startArgument_;
    std::unique_ptr<TDir> dir_;
    TWeek week_;
    QMap<QString, TEdit*> DayNotes_;
    TEdit* CurrentNote_ = nullptr;
    bool started_ = false;
    bool closing_ = false;
    bool settling_ = false;    // the exit question is open
    bool savingNotes_ = false; // the notes are being written, or a failure to is being said

    QTimer* Timer1 = nullptr;
    QWidget* TopBar = nullptr;
    QToolButton* Image1 = nullptr;
    QToolButton* Image2 = nullptr;
    QToolButton* btnGoals = nullptr;
    QToolButton* Image4 = nullptr;
    QLabel* Left = nullptr;
    QLabel* Right = nullptr;
    QDateEdit* Date_Picker = nullptr;
    QStackedWidget* pg = nullptr;
    QWidget* WeekPage = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel6 = nullptr;
    QWidget* Panel7 = nullptr;
    QWidget* ProjectsPage = nullptr;
    TProjectsView* ProjectsView = nullptr;
    QWidget* pnlGoals = nullptr;
    QWidget* Decision_Panel = nullptr;
    TJournal* Journal = nullptr;
    TDecision* Decision = nullptr;

    QAction* PrinterSetup1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* SmallCalendar1 = nullptr;
    QAction* About1 = nullptr;

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace pellory
