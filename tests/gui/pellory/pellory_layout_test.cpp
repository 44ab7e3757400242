/*
 * Resizes a started planner window through seven sizes and checks where its controls end up. The
 * Planner fixture builds the environment, hurries the start and waits for each new size to settle.
 * The tests then read widget geometry and compare it with layout rules: nothing beyond the
 * window's width, seven equal notes, and a picker centred between its arrows. A failed size or
 * rule is reported with the size it happened at in most checks, since one window passes through
 * the whole list.
 */
#include "core/shared/datetime.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/main_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using testsupport::Find;
using testsupport::LayoutFaults;
using testsupport::TestEnvironment;

namespace {

// From the smallest size to twice the designed one, with the "Small Calendar" size between.
const QSize kSizes[] = {{700, 550},  {770, 550},   {1000, 700}, {1280, 800},
                        {1500, 900}, {1400, 1100}, {2000, 1400}};

// A started planner with a documents folder of its own.
struct Planner {
    // The body can use the documents folder because members are built before it runs. A start that
    // takes longer than five seconds ends the constructor early with a recorded failure, leaving
    // the window as it is.
    Planner() : test(core::EncodeDate(2024, 3, 5) + 0.5) {
        test.shell.documents = documents.path().toStdString();
        window = std::make_unique<pellory::TForm1>(test.env, std::nullopt);
        auto* timer = Find<QTimer>(window.get(), QStringLiteral("Timer1"));
        // Start-up hangs on this timer. An interval of zero lets it fire on the next pass of the
        // event loop instead of after its usual delay.
        timer->setInterval(0);
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->Started(), 5000);
        window->showNormal();
        QApplication::setActiveWindow(window.get());
    }

    // Searches by object name below the given root. Some names occur in several views, such as
    // Topic_list, so the root must then be the view that is meant.
    template <class T = QWidget> T* Control(const QObject* root, const char* name) const {
        return Find<T>(root, QLatin1String(name));
    }
    void Click(const char* button) {
        QTest::mouseClick(Control<QToolButton>(window.get(), button), Qt::LeftButton);
    }
    // Sizes the window and lets every layout settle.
    bool SizeTo(const QSize& size) {
        // The new size may arrive later than the call, so this waits up to two seconds. The result
        // is false if the window never takes the size, for example one below its minimum.
        window->resize(size);
        if (!QTest::qWaitFor([&] { return window->size() == size; }, 2000))
            return false;
        QApplication::processEvents();
        // A second pass handles layout requests that were posted while the first one ran.
        QApplication::processEvents();
        return true;
    }

    // The order matters: members are destroyed from the last to the first, so the window goes
    // before the folder and the environment it uses.
    TestEnvironment test;
    QTemporaryDir documents;
    std::unique_ptr<pellory::TForm1> window;
};

QString SizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Every visible named control lies within the window's width.
QStringList WiderThanTheWindow(QWidget* window) {
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Skips unnamed widgets, hidden ones such as the pages not on show, and separate windows,
        // whose position says nothing about this one.
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(window) || widget->isWindow())
            continue;
        // Positions are relative to the parent, so they are mapped to the window first. right() is
        // the last column inside: a control at 600 with a width of 100 ends at 699 and still fits
        // a window 700 wide.
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (inWindow.left() < 0 || inWindow.right() >= window->width())
            faults << widget->objectName();
    }
    return faults;
}

} // namespace

class PelloryLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensAtTheDesignedSizeAndGoesNoSmallerThanTheSmallest() {
        // The window is neither started nor shown here, so these sizes are already set by its
        // constructor.
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        pellory::TForm1 window(test.env, std::nullopt);
        QCOMPARE(window.size(), QSize(1000, 700));
        QCOMPARE(window.minimumSize(), QSize(700, 550));
        // Qt raises a size below the minimum to the minimum, so 500x400 becomes 700x550.
        window.resize(500, 400);
        QCOMPARE(window.size(), QSize(700, 550));
    }

    void everyViewFitsEverySize_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("tab");
        // Views without tabs carry -1, which the test never reads; only the projects rows use the
        // number.
        QTest::newRow("week") << QStringLiteral("week") << -1;
        const char* tabs[] = {"To Do",    "Done",  "Waiting On", "Costs",    "Time",
                              "Some Day", "Links", "Other",      "Documents"};
        // The names stand in tab order, because the loop index is both the position in the array
        // and the tab to open: "projects Done" opens tab 1.
        for (int tab = 0; tab < 9; ++tab)
            QTest::newRow(qPrintable(QStringLiteral("projects %1").arg(QLatin1String(tabs[tab]))))
                << QStringLiteral("projects") << tab;
        QTest::newRow("lists") << QStringLiteral("lists") << -1;
        QTest::newRow("decisions") << QStringLiteral("decisions") << -1;
    }

    void everyViewFitsEverySize() {
        QFETCH(QString, view);
        QFETCH(int, tab);
        Planner planner;
        QWidget* window = planner.window.get();
        if (view == QLatin1String("projects")) {
            planner.Click("Image2");
            auto* projects = planner.Control<QListWidget>(window, "Department");
            // A project with a name, so that the headings carry it.
            projects->setCurrentRow(projects->count() - 1);
            // The tab is chosen after the project, so the page measured is that of the selected
            // project.
            planner.Control<QTabWidget>(window, "ProjectTabs")->setCurrentIndex(tab);
        } else if (view == QLatin1String("lists")) {
            planner.Click("btnGoals");
            // The list is looked up inside Journal, because the Decision view has a Topic_list
            // too.
            planner.Control<QListWidget>(planner.Control(window, "Journal"), "Topic_list")
                ->setCurrentRow(3);
        } else if (view == QLatin1String("decisions")) {
            planner.Click("Image4");
            planner.Control<QListWidget>(planner.Control(window, "Decision"), "Topic_list")
                ->setCurrentRow(1);
        }
        // One window goes through the sizes in turn, so leftovers of the previous size would show.
        // From 1500x900 to 1400x1100 it becomes narrower and taller at once.
        for (const QSize& size : kSizes) {
            QVERIFY2(planner.SizeTo(size), qPrintable(SizeText(size)));
            const QStringList faults = LayoutFaults(window);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(SizeText(size) + QStringLiteral(": ") + faults.join("; ")));
            const QStringList wide = WiderThanTheWindow(window);
            QVERIFY2(wide.isEmpty(),
                     qPrintable(SizeText(size) + QStringLiteral(" too wide: ") + wide.join(", ")));
        }
    }

    // The seven notes share the width evenly and fill their panels from the top bar down.
    void theNotesShareTheWidthAndFillTheirPanels() {
        Planner planner;
        QWidget* window = planner.window.get();
        for (const QSize& size : kSizes) {
            QVERIFY2(planner.SizeTo(size), qPrintable(SizeText(size)));
            // Whole pixels only: at 1000 the notes are 142 wide, together 994, and the last 6
            // pixels stay free at the right.
            const int width = size.width() / 7;
            QWidget* page = planner.Control(window, "WeekPage");
            for (int tag = 1; tag <= 7; ++tag) {
                pellory::TEdit* note = planner.window->DayNotes().value(QString::number(tag));
                QWidget* panel = note->HostPanel();
                const QString where = SizeText(size) + QStringLiteral(" day %1").arg(tag);
                // With a width of 142, day 3 starts at 284 and reaches the full height of the
                // page.
                QVERIFY2(panel->geometry() == QRect((tag - 1) * width, 0, width, page->height()),
                         qPrintable(where));
                QVERIFY2(note->geometry() == panel->rect(), qPrintable(where));
                // The window's other parts take 132 pixels at any size, so at 1000x700 a note is
                // 568 high.
                QVERIFY2(note->height() == size.height() - 132, qPrintable(where));
                QVERIFY2(planner.Control(note, "Memo1")->width() == width - 2, qPrintable(where));
                // The seven notes start at one height, under headings that show their dates.
                QWidget* memo = planner.Control(note, "Memo1");
                // The first note is the reference for the others. Heights are compared in window
                // coordinates, as the editors lie in different panels.
                QWidget* firstMemo =
                    planner.Control(planner.window->DayNotes().value(QStringLiteral("1")), "Memo1");
                QVERIFY2(memo->mapTo(window, QPoint()).y() ==
                             firstMemo->mapTo(window, QPoint()).y(),
                         qPrintable(where));
                auto* heading = planner.Control<pellory::TDayHeading>(note, "Date_Label");
                // Asks for the text as it is shown in the width available. Its last six
                // characters, "Mar 05" in "Tuesday Mar 05", must remain; the weekday before them
                // may be shortened.
                const QString shown = heading->Shown(heading->contentsRect().width());
                QVERIFY2(shown.endsWith(heading->text().right(6)), qPrintable(where + shown));
            }
        }
    }

    // The picker is centred on the window where there is room and never left of 270 pixels; its
    // arrows stand just beside it, clear of the picture buttons.
    void thePickerSitsBetweenItsArrows() {
        Planner planner;
        QWidget* window = planner.window.get();
        QWidget* picker = planner.Control(window, "Date_Picker");
        QWidget* left = planner.Control(window, "Left");
        QWidget* right = planner.Control(window, "Right");
        QWidget* lastButton = planner.Control(window, "Image4");
        for (const QSize& size : kSizes) {
            QVERIFY2(planner.SizeTo(size), qPrintable(SizeText(size)));
            // The limit of 270 wins in narrow windows: at 700 it applies to any picker more than
            // 160 wide, since half of what is left is then below 270.
            QCOMPARE(picker->x(), std::max((size.width() - picker->width()) / 2, 270));
            // right() is one less than the outer edge, which adds one pixel to both differences
            // alike, so the comparison of the gaps still holds. The positions are relative to the
            // parent, so these controls must share one.
            QCOMPARE(picker->x() - left->geometry().right(),
                     right->x() - picker->geometry().right());
            QVERIFY(left->x() > lastButton->geometry().right());
            // Centres are compared in whole pixels, with halves rounded down on both sides.
            QCOMPARE(left->y() + left->height() / 2, picker->y() + picker->height() / 2);
        }
    }
};

QTEST_MAIN(PelloryLayoutTest)
#include "pellory_layout_test.moc"
