#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/week.h"
#include "gui/shared/environment.h"

#include <QMainWindow>
#include <QMap>

#include <memory>
#include <optional>
#include <string>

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
    void ResizeNotes(int width, int height);

    QTimer* Timer1;
    QWidget* TopBar;
    QToolButton* Image1;
    QToolButton* Image2;
    QToolButton* btnGoals;
    QToolButton* Image4;
    QLabel* Left;
    QLabel* Right;
    QDateEdit* Date_Picker;
    QStackedWidget* pg;
    QWidget* WeekPage;
    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
    QWidget* Panel4;
    QWidget* Panel5;
    QWidget* Panel6;
    QWidget* Panel7;
    QWidget* ProjectsPage;
    TProjectsView* ProjectsView = nullptr;
    QWidget* pnlGoals;
    QWidget* Decision_Panel;
    TJournal* Journal = nullptr;
    TDecision* Decision = nullptr;

    QAction* PrinterSetup1;
    QAction* Exit1;
    QAction* Undo1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* SelectAll1;
    QAction* SmallCalendar1;
    QAction* About1;

signals:
    void StartupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Timer1Timer();
    void Image1Click();
    void Image2Click();
    void btnGoalsClick();
    void Image4Click();
    void LeftClick();
    void RightClick();
    void Date_PickerChange();
    void PrinterSetup1Click();
    void SmallCalendar1Click();
    void Exit1Click();

private:
    void StartUp();
    void ShutDown();
    void BuildTopBar();
    void BuildMenus();
    void BuildPages();
    void CreateDayNote(QWidget* panel);
    void LayOut();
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

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace pellory
