#pragma once

#include "pellory/dir.h"
#include "shared/environment.h"

#include <QMainWindow>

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

// Pellory's main window: the top bar, the menus and the start-up.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(const gui::Environment& environment, std::optional<std::string> startArgument,
           QWidget* parent = nullptr);
    ~TForm1() override;

    TDir* Dir() const { return dir_.get(); }
    bool Started() const { return started_; }

    // After the start-up: draw the window into `fileName` and quit without closing.
    void RequestScreenshot(const QString& fileName, const QString& view, const QDate& date);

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Timer1Timer();
    void Image1Click();
    void Image2Click();
    void btnGoalsClick();
    void Image4Click();
    void PrinterSetup1Click();
    void SmallCalendar1Click();

private:
    void StartUp();
    void ShutDown();
    void BuildTopBar();
    void BuildMenus();
    void TakeScreenshot();

    gui::Environment env_;
    std::optional<std::string> startArgument_;
    std::unique_ptr<TDir> dir_;
    bool started_ = false;
    bool closing_ = false;

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace pellory
