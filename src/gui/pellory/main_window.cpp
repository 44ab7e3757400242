#include "main_window.h"

#include "pellory/start_date.h"
#include "shared/datetime.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pellory {

namespace {

constexpr int kStartupDelayMs = 1000;

QDate ToQDate(core::TDateTime value) {
    const core::YMD ymd = core::DecodeDate(value);
    return QDate(ymd.year, ymd.month, ymd.day);
}

QToolButton* PictureButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(72);
    return button;
}

// The text control that has the focus, for the Edit menu.
template <typename Fn> void OnFocusedText(Fn&& fn) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        fn(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(focus))
        fn(rich);
    else if (auto* line = qobject_cast<QLineEdit*>(focus))
        fn(line);
}

} // namespace

TForm1::TForm1(const gui::Environment& environment, std::optional<std::string> startArgument,
               QWidget* parent)
    : QMainWindow(parent), env_(environment), startArgument_(std::move(startArgument)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pellory"));
    resize(1000, 700);
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildTopBar();
    layout->addWidget(TopBar);
    pg = new QStackedWidget(central);
    pg->setObjectName(QStringLiteral("pg"));
    for (const char* page :
         {"WeekPage", "ProjectsPage", "EmptyPage", "GoalsPage", "DecisionPage"}) {
        auto* widget = new QWidget(pg);
        widget->setObjectName(QString::fromLatin1(page));
        pg->addWidget(widget);
    }
    layout->addWidget(pg, 1);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartupDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1() = default;

void TForm1::BuildTopBar() {
    TopBar = new QWidget(this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    auto* bar = new QHBoxLayout(TopBar);
    Image1 = PictureButton(QStringLiteral("Image1"), QStringLiteral("Calendar"), TopBar);
    Image2 = PictureButton(QStringLiteral("Image2"), QStringLiteral("Projects"), TopBar);
    btnGoals = PictureButton(QStringLiteral("btnGoals"), QStringLiteral("My Lists"), TopBar);
    Image4 = PictureButton(QStringLiteral("Image4"), QStringLiteral("Decisions"), TopBar);
    for (QToolButton* button : {Image1, Image2, btnGoals, Image4})
        bar->addWidget(button);
    bar->addStretch(1);
    Left = new QLabel(QStringLiteral("<"), TopBar);
    Left->setObjectName(QStringLiteral("Left"));
    Right = new QLabel(QStringLiteral(">"), TopBar);
    Right->setObjectName(QStringLiteral("Right"));
    Date_Picker = new QDateEdit(TopBar);
    Date_Picker->setObjectName(QStringLiteral("Date_Picker"));
    Date_Picker->setCalendarPopup(true);
    Date_Picker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    QFont arrows = Left->font();
    arrows.setPointSize(arrows.pointSize() + 6);
    arrows.setBold(true);
    for (QLabel* arrow : {Left, Right}) {
        arrow->setFont(arrows);
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->installEventFilter(this);
    }
    bar->addWidget(Left);
    bar->addWidget(Date_Picker);
    bar->addWidget(Right);
    bar->addStretch(1);

    connect(Image1, &QToolButton::clicked, this, &TForm1::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &TForm1::Image2Click);
    connect(btnGoals, &QToolButton::clicked, this, &TForm1::btnGoalsClick);
    connect(Image4, &QToolButton::clicked, this, &TForm1::Image4Click);
}

void TForm1::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    PrinterSetup1 =
        file->addAction(QStringLiteral("Printer Setup"), this, &TForm1::PrinterSetup1Click);
    PrinterSetup1->setObjectName(QStringLiteral("PrinterSetup1"));
    Exit1 = file->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    Exit1->setObjectName(QStringLiteral("Exit1"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    Undo1 = edit->addAction(QStringLiteral("Undo"), this,
                            [] { OnFocusedText([](auto* t) { t->undo(); }); });
    Cut1 = edit->addAction(QStringLiteral("&Cut"), this,
                           [] { OnFocusedText([](auto* t) { t->cut(); }); });
    Copy1 = edit->addAction(QStringLiteral("&Copy"), this,
                            [] { OnFocusedText([](auto* t) { t->copy(); }); });
    Paste1 = edit->addAction(QStringLiteral("&Paste"), this,
                             [] { OnFocusedText([](auto* t) { t->paste(); }); });
    SelectAll1 = edit->addAction(QStringLiteral("Select All"), this,
                                 [] { OnFocusedText([](auto* t) { t->selectAll(); }); });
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
    About1 = help->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    StartUp();
}

void TForm1::StartUp() {
    if (started_)
        return;
    dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    pg->setCurrentIndex(0);
    const core::TDateTime start = StartDateFromArgument(startArgument_, env_.GetClock().Today());
    Date_Picker->setDate(ToQDate(start));
    started_ = true;
    if (screenshotFile_.isEmpty())
        showMaximized();
    emit StartupFinished();
    if (!screenshotFile_.isEmpty())
        TakeScreenshot();
}

void TForm1::RequestScreenshot(const QString& fileName, const QString& view, const QDate& date) {
    screenshotFile_ = fileName;
    screenshotView_ = view;
    screenshotDate_ = date;
}

void TForm1::TakeScreenshot() {
    if (screenshotDate_.isValid())
        Date_Picker->setDate(screenshotDate_);
    show();
    QApplication::processEvents();
    const bool saved = gui::SaveScreenshot(this, screenshotFile_);
    QCoreApplication::exit(saved ? 0 : 1);
}

void TForm1::ShutDown() {
    closing_ = true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
    QCoreApplication::exit(0);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Left)
            Date_Picker->setDate(Date_Picker->date().addDays(-1));
        else if (watched == Right)
            Date_Picker->setDate(Date_Picker->date().addDays(1));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::Image1Click() {
    pg->setCurrentIndex(0);
}

void TForm1::Image2Click() {
    pg->setCurrentIndex(1);
}

void TForm1::btnGoalsClick() {
    pg->setCurrentIndex(3);
}

void TForm1::Image4Click() {
    pg->setCurrentIndex(4);
}

void TForm1::PrinterSetup1Click() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}

void TForm1::SmallCalendar1Click() {
    move(x(), 5);
    resize(770, 550);
}

} // namespace pellory
