#include "gui/pellory/main_window.h"

#include "core/pellory/data_export.h"
#include "core/pellory/start_date.h"
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "core/shared/version_text.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/pictures.h"
#include "gui/pellory/planner_layouts.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/time_tracker.h"
#include "gui/pellory/topic_notebook.h"
#include "gui/shared/data_export_runner.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/message_box.h"
#include "gui/shared/program_printer.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/unsaved_question.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pellory {

namespace {

using gui::FromQDate;
using gui::ToQDate;

constexpr int kStartupDelayMs = 1000;
// The designed size is the size a window opens with; the smallest is the size of the "Small
// Calendar" command less 70 pixels of width, where a day panel is still 100 pixels wide.
constexpr QSize kDesignedSize(1000, 700);
constexpr QSize kSmallestSize(700, 550);
// The top bar is at least this tall; the day notes are the window's height less 132 pixels,
// and the top bar takes what the menu bar leaves of those, so that the notes fill the page.
constexpr int kTopBarHeight = 64;
constexpr int kNotesHeightLess = 132;
// The date picker is centred on the window but never further left than this.
constexpr int kPickerMinLeft = 270;

// A picture with its caption under it. Qt pads a tool button's caption by two blanks either
// side; these buttons keep to the caption and a small margin, so that the four of them leave the
// date picker its place on the narrowest window.
class TPictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override {
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        const int width = std::max(iconSize().width(), caption.width()) + 10;
        return QSize(width, iconSize().height() + 4 + caption.height() + 8);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QToolButton* PictureButton(const QString& name, const QString& caption, const QString& picture,
                           QWidget* parent) {
    auto* button = new TPictureButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    QFont small = button->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    button->setFont(small);
    button->setIcon(PictureIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Checked marks the view shown; the page switch sets it, never the click itself.
    button->setCheckable(true);
    return button;
}

} // namespace

TForm1::TForm1(const gui::Environment& environment, std::optional<std::string> startArgument,
               QWidget* parent)
    : QMainWindow(parent), env_(environment), startArgument_(std::move(startArgument)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pellory"));
    setMinimumSize(kSmallestSize);
    resize(kDesignedSize);
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildTopBar();
    layout->addWidget(TopBar);
    BuildPages();
    connect(pg, &QStackedWidget::currentChanged, this, &TForm1::MarkActiveView);
    MarkActiveView();
    layout->addWidget(pg, 1);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartupDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1() {
    // The notes lose the focus while the window is taken down; nothing may reach this window then.
    closing_ = true;
    for (TEdit* note : DayNotes_)
        disconnect(note, nullptr, this, nullptr);
    // The pages refer to the folder object: they go while it still exists.
    delete pg;
    pg = nullptr;
    ProjectsView = nullptr;
    Journal = nullptr;
    Decision = nullptr;
    DayNotes_.clear();
}

void TForm1::BuildTopBar() {
    TopBar = new QWidget(this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    TopBar->setFixedHeight(
        std::max(kTopBarHeight, kNotesHeightLess - menuBar()->sizeHint().height()));
    new TTopBarLayout(TopBar, kPickerMinLeft);
    BuildPictureButtons();
    BuildDateControls();
}

void TForm1::BuildPictureButtons() {
    Image1 = PictureButton(QStringLiteral("Image1"), QStringLiteral("Calendar"),
                           QStringLiteral("calendar"), TopBar);
    Image2 = PictureButton(QStringLiteral("Image2"), QStringLiteral("Projects"),
                           QStringLiteral("projects"), TopBar);
    btnGoals = PictureButton(QStringLiteral("btnGoals"), QStringLiteral("My Lists"),
                             QStringLiteral("lists"), TopBar);
    Image4 = PictureButton(QStringLiteral("Image4"), QStringLiteral("Decisions"),
                           QStringLiteral("decisions"), TopBar);
    for (QToolButton* button : {Image1, Image2, btnGoals, Image4})
        TopBar->layout()->addWidget(button);
    for (QToolButton* button : {Image1, Image2, btnGoals, Image4})
        connect(button, &QToolButton::clicked, this, &TForm1::MarkActiveView);
    connect(Image1, &QToolButton::clicked, this, &TForm1::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &TForm1::Image2Click);
    connect(btnGoals, &QToolButton::clicked, this, &TForm1::btnGoalsClick);
    connect(Image4, &QToolButton::clicked, this, &TForm1::Image4Click);
}

void TForm1::BuildDateControls() {
    Left = new QLabel(QStringLiteral("<"), TopBar);
    Left->setObjectName(QStringLiteral("Left"));
    Right = new QLabel(QStringLiteral(">"), TopBar);
    Right->setObjectName(QStringLiteral("Right"));
    QFont arrows = Left->font();
    arrows.setPointSize(arrows.pointSize() + 8);
    arrows.setBold(true);
    for (QLabel* arrow : {Left, Right}) {
        arrow->setFont(arrows);
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->setAlignment(Qt::AlignCenter);
        arrow->installEventFilter(this);
    }
    Date_Picker = new QDateEdit(TopBar);
    Date_Picker->setObjectName(QStringLiteral("Date_Picker"));
    Date_Picker->setCalendarPopup(true);
    Date_Picker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    // The longest date of the format fits; the width does not change with the date shown.
    Date_Picker->setFixedSize(std::max(230, Date_Picker->sizeHint().width() + 20),
                              std::max(28, Date_Picker->sizeHint().height()));
    static_cast<TTopBarLayout*>(TopBar->layout())->SetDateControls(Left, Date_Picker, Right);
    connect(Date_Picker, &QDateEdit::dateChanged, this, &TForm1::Date_PickerChange);
}

void TForm1::BuildPages() {
    pg = new QStackedWidget(this);
    pg->setObjectName(QStringLiteral("pg"));
    BuildWeekPage();
    ProjectsPage = BuildPage(QStringLiteral("ProjectsPage"));
    BuildPage(QStringLiteral("EmptyPage"));
    pnlGoals = BuildPage(QStringLiteral("pnlGoals"));
    Decision_Panel = BuildPage(QStringLiteral("Decision_Panel"));
}

// A page that its one part fills.
QWidget* TForm1::BuildPage(const QString& name) {
    auto* page = new QWidget(pg);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(page);
    return page;
}

void TForm1::BuildWeekPage() {
    WeekPage = new QWidget(pg);
    WeekPage->setObjectName(QStringLiteral("WeekPage"));
    auto* days = new TDayPanelLayout(WeekPage);
    // From left to right the panels show days 1 to 7; Panel7 and Panel6 carry tags 6 and 7.
    const std::pair<QWidget**, int> panels[] = {{&Panel1, 1}, {&Panel2, 2}, {&Panel3, 3},
                                                {&Panel4, 4}, {&Panel5, 5}, {&Panel7, 6},
                                                {&Panel6, 7}};
    for (const auto& [panel, tag] : panels) {
        *panel = new QWidget(WeekPage);
        (*panel)->setProperty("Tag", tag);
        auto* layout = new QVBoxLayout(*panel);
        layout->setContentsMargins(0, 0, 0, 0);
        days->addWidget(*panel);
    }
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel7->setObjectName(QStringLiteral("Panel7"));
    pg->addWidget(WeekPage);
}

void TForm1::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    PrinterSetup1 =
        file->addAction(QStringLiteral("Printer Setup"), this, &TForm1::PrinterSetup1Click);
    PrinterSetup1->setObjectName(QStringLiteral("PrinterSetup1"));
    Export1 = file->addAction(QStringLiteral("Export\u2026"), this, &TForm1::Export1Click);
    Export1->setObjectName(QStringLiteral("Export1"));
    Exit1 = file->addAction(QStringLiteral("Exit"), this, &TForm1::Exit1Click);
    Exit1->setObjectName(QStringLiteral("Exit1"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    Undo1 = edit->addAction(QStringLiteral("Undo"), this,
                            [this] { OnEditTarget([](auto* t) { t->undo(); }); });
    Cut1 = edit->addAction(QStringLiteral("&Cut"), this,
                           [this] { OnEditTarget([](auto* t) { t->cut(); }); });
    Copy1 = edit->addAction(QStringLiteral("&Copy"), this,
                            [this] { OnEditTarget([](auto* t) { t->copy(); }); });
    Paste1 = edit->addAction(QStringLiteral("&Paste"), this,
                             [this] { OnEditTarget([](auto* t) { t->paste(); }); });
    SelectAll1 = edit->addAction(QStringLiteral("Select All"), this,
                                 [this] { OnEditTarget([](auto* t) { t->selectAll(); }); });
    Undo1->setShortcut(QKeySequence::Undo);
    Cut1->setShortcut(QKeySequence::Cut);
    Copy1->setShortcut(QKeySequence::Copy);
    Paste1->setShortcut(QKeySequence::Paste);
    SelectAll1->setShortcut(QKeySequence::SelectAll);
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Cut1->setObjectName(QStringLiteral("Cut1"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Paste1->setObjectName(QStringLiteral("Paste1"));
    SelectAll1->setObjectName(QStringLiteral("SelectAll1"));

    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    SmallCalendar1 =
        view->addAction(QStringLiteral("Small Calendar"), this, &TForm1::SmallCalendar1Click);
    SmallCalendar1->setObjectName(QStringLiteral("SmallCalendar1"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    About1 = help->addAction(QStringLiteral("About"), this, &TForm1::About1Click);
    About1->setObjectName(QStringLiteral("About1"));
}

// The Edit menu works on the text area that has the focus; on the week page without one, on
// the day note last clicked.
template <typename Fn> void TForm1::OnEditTarget(Fn&& fn) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        fn(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(focus))
        fn(rich);
    else if (auto* line = qobject_cast<QLineEdit*>(focus))
        fn(line);
    else if (pg->currentWidget() == WeekPage && CurrentNote_ != nullptr)
        fn(CurrentNote_->TextArea());
}

core::TDateTime TForm1::Today() const {
    return env_.GetClock().Today();
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    StartUp();
}

void TForm1::StartUp() {
    if (started_)
        return;
    dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    // What saves cut short by a crash of an earlier run left behind.
    for (const std::string& folder : dir_->DataFolders())
        core::RemoveSaveLeftovers(folder, env_.Started);
    pg->setCurrentWidget(WeekPage);
    for (QWidget* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7})
        CreateDayNote(panel);
    Journal = new TJournal(*dir_, pnlGoals);
    Journal->DockNotebook(pnlGoals);
    Decision = new TDecision(*dir_, Decision_Panel);
    Decision->DockNotebook(Decision_Panel);
    ProjectsView = new TProjectsView(*dir_, env_, ProjectsPage);
    ProjectsPage->layout()->addWidget(ProjectsView);
    ProjectsView->LoadStartLists();
    auto* timeTracker =
        new TfrmTimeTrack(env_, [this](core::TDateTime date) { SetPickerDate(date); });
    ProjectsView->TimeTab()->DockTracker(timeTracker, timeTracker);
    const core::TDateTime start = StartDateFromArgument(startArgument_, Today());
    SetPickerDate(start);
    SetWeekStart(start);
    started_ = true;
    ProjectsView->LoadProjectListFile();
    if (screenshotFile_.isEmpty())
        showMaximized();
    emit StartupFinished();
    if (!screenshotFile_.isEmpty())
        TakeScreenshot();
}

void TForm1::CreateDayNote(QWidget* panel) {
    auto* note = new TEdit(*dir_, env_.Locale, panel);
    panel->layout()->addWidget(note);
    gui::TryOrShowError(this, [&] { note->ShowNoteDate(core::IncDay(Today(), note->Tag() - 1)); });
    DayNotes_.insert(QString::number(note->Tag()), note);
    note->show();
    CurrentNote_ = note;
    connect(note, &TEdit::MemoExit, this, &TForm1::SaveAllNotes);
    connect(note, &TEdit::MemoEnter, this, [this](TEdit* entered) { CurrentNote_ = entered; });
}

void TForm1::SetPickerDate(core::TDateTime date) {
    const QSignalBlocker quiet(Date_Picker);
    Date_Picker->setDate(ToQDate(date));
}

void TForm1::SetWeekStart(core::TDateTime date) {
    TWeek picked = week_;
    picked.SetWeekStart(date, Today());
    // A week that cannot be left keeps the picker on its first day.
    if (!ShowWeekAt(picked.DayOffset))
        SetPickerDate(week_.FirstDay(Today()));
}

void TForm1::ShowWeek() {
    ShowWeekAt(week_.DayOffset);
}

bool TForm1::ShowWeekAt(int offset) {
    // Every note is written before any of them moves: a day that passes from one panel to its
    // neighbour must be read back with the text just typed. A note that cannot be written keeps
    // the whole week where it is, so that its text stays under its own day.
    {
        const QScopedValueRollback saving(savingNotes_, true);
        if (!gui::TryOrShowError(this, [&] {
                for (TEdit* note : DayNotes_)
                    note->SaveIfDue();
            }))
            return false;
    }
    week_.DayOffset = offset;
    for (TEdit* note : DayNotes_)
        gui::TryOrShowError(this,
                            [&] { note->ShowNoteDate(week_.DateOfTag(Today(), note->Tag())); });
    return true;
}

void TForm1::SaveAllNotes() {
    // The exit question takes the focus from a note; what it lists is not tried again meanwhile.
    // Nor does the box that says a note could not be written, when it takes the focus or gives
    // it back.
    if (settling_ || savingNotes_)
        return;
    const QScopedValueRollback saving(savingNotes_, true);
    for (TEdit* note : DayNotes_)
        gui::TryOrShowError(this, [&] { note->SaveNote(); });
}

void TForm1::RequestScreenshot(const QString& fileName, const QString& view, const QDate& date) {
    screenshotFile_ = fileName;
    screenshotView_ = view;
    screenshotDate_ = date;
}

void TForm1::TakeScreenshot() {
    resize(1280, 800);
    if (screenshotDate_.isValid()) {
        SetPickerDate(FromQDate(screenshotDate_));
        SetWeekStart(FromQDate(screenshotDate_));
    }
    const bool time = screenshotView_ == QLatin1String("time");
    if (screenshotView_ == QLatin1String("projects") || time)
        Image2Click();
    else if (screenshotView_ == QLatin1String("lists"))
        btnGoalsClick();
    else if (screenshotView_ == QLatin1String("decisions"))
        Image4Click();
    // A notebook is shown with a topic open, as a user sees it after one click.
    if (pg->currentWidget() == ProjectsPage) {
        ProjectsView->ChooseEntry(
            std::min(4, static_cast<int>(ProjectsView->Entries().size()) - 1));
        ProjectsView->ShowTab(time ? ptTime : ptCosts);
    } else if (pg->currentWidget() == pnlGoals)
        Journal->ChooseTopic(3);
    else if (pg->currentWidget() == Decision_Panel)
        Decision->ChooseTopic(1);
    show();
    QApplication::processEvents();
    const bool saved = gui::SaveScreenshot(this, screenshotFile_);
    QCoreApplication::exit(saved ? 0 : 1);
}

std::vector<TUnsavedFile> TForm1::SaveShown() {
    std::vector<TUnsavedFile> unsaved;
    const auto keep = [&unsaved](std::vector<TUnsavedFile> more) {
        unsaved.insert(unsaved.end(), more.begin(), more.end());
    };
    if (ProjectsView != nullptr)
        keep(ProjectsView->SaveOnClose());
    if (started_)
        for (TEdit* note : DayNotes_) {
            try {
                note->SaveNote();
            } catch (const std::exception& error) {
                unsaved.push_back({note->Note().NoteFile, note->FileContent(), error.what()});
            }
        }
    if (Journal != nullptr)
        keep(Journal->CloseNotebook());
    if (Decision != nullptr)
        keep(Decision->CloseNotebook());
    return unsaved;
}

bool TForm1::ShutDown() {
    if (closing_)
        return true;
    const std::vector<TUnsavedFile> unsaved = SaveShown();
    settling_ = true;
    const bool settled = SettleUnsaved(unsaved);
    settling_ = false;
    if (!settled)
        return false;
    closing_ = true;
    return true;
}

bool TForm1::SettleUnsaved(const std::vector<TUnsavedFile>& unsaved) {
    QString documents;
    try {
        if (dir_)
            documents = QString::fromStdString(dir_->DocumentsFolder());
    } catch (const std::exception&) {
        // The folder dialog then opens in the home folder.
    }
    return gui::SettleUnsaved(this, QStringLiteral("Pellory"), unsaved, documents);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!ShutDown()) {
        event->ignore();
        return;
    }
    event->accept();
    // The application ends with its last window; an explicit exit here would also end the next
    // event loop started in this process (a test's, a dialog's).
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && started_) {
        if (watched == Left)
            LeftClick();
        else if (watched == Right)
            RightClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::LeftClick() {
    if (ShowWeekAt(week_.DayOffset - 1))
        SetPickerDate(week_.FirstDay(Today()));
}

void TForm1::RightClick() {
    if (ShowWeekAt(week_.DayOffset + 1))
        SetPickerDate(week_.FirstDay(Today()));
}

void TForm1::Date_PickerChange() {
    if (started_)
        SetWeekStart(FromQDate(Date_Picker->date()));
}

void TForm1::Image1Click() {
    pg->setCurrentWidget(WeekPage);
}

void TForm1::Image2Click() {
    pg->setCurrentWidget(ProjectsPage);
}

void TForm1::btnGoalsClick() {
    pg->setCurrentWidget(pnlGoals);
}

void TForm1::Image4Click() {
    pg->setCurrentWidget(Decision_Panel);
}

void TForm1::PrinterSetup1Click() {
    gui::ShowPrinterSetup(this);
}

void TForm1::SmallCalendar1Click() {
    if (isMaximized())
        showNormal();
    move(x(), 5);
    resize(770, 550);
}

void TForm1::About1Click() {
    QMessageBox about(this);
    about.setObjectName(QStringLiteral("AboutBox"));
    about.setWindowTitle(QStringLiteral("About Pellory"));
    about.setIconPixmap(PictureIcon(QStringLiteral("calendar")).pixmap(48, 48));
    about.setText(QStringLiteral("<b>Pellory</b>"));
    about.setInformativeText(QStringLiteral("Version %1<br>A weekly planner with day notes, "
                                            "projects, lists and decisions.")
                                 .arg(QString::fromStdString(core::FileVersionText())));
    about.setStandardButtons(QMessageBox::Ok);
    gui::SetDialogFrame(&about);
    about.exec();
}

void TForm1::MarkActiveView() {
    const std::pair<QToolButton*, QWidget*> views[] = {
        {Image1, WeekPage}, {Image2, ProjectsPage}, {btnGoals, pnlGoals}, {Image4, Decision_Panel}};
    for (const auto& [button, page] : views)
        if (button != nullptr)
            button->setChecked(pg != nullptr && pg->currentWidget() == page);
}

void TForm1::Export1Click() {
    if (!started_)
        return;
    const QString folder = gui::ChooseExportFolder(this);
    if (folder.isEmpty())
        return;
    // The export reads the files: what the views hold goes there first.
    const std::vector<TUnsavedFile> unsaved = SaveShown();
    if (!unsaved.empty()) {
        settling_ = true;
        const QMessageBox::StandardButton answer = gui::ShowMessage(
            this, QMessageBox::Warning, QStringLiteral("Pellory"),
            QStringLiteral("These texts could not be saved, so the export cannot hold them:\n%1"
                           "\n\nExport what is saved?")
                .arg(gui::UnsavedList(unsaved)),
            QMessageBox::Yes | QMessageBox::No);
        settling_ = false;
        if (answer != QMessageBox::Yes)
            return;
    }
    gui::ExportWithProgress(this, folder, ExportParts(*dir_, env_.Locale));
}

void TForm1::Exit1Click() {
    close();
}

} // namespace pellory
