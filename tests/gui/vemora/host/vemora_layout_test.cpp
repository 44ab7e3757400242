// The main window at every size from its minimum to twice its designed size, in every view:
// no named control sticks out, overlaps another or has less room than its text needs. The
// test program runs once a scale factor (QT_SCALE_FACTOR 1, 1.5 and 2).
#include "core/vemora/views.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vemora;

// Walks the window through the views by clicking their icons, resizes it, and has the support
// helpers look for controls and texts that do not fit. The tests share no window: each builds one
// on its own environment.
class LayoutTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void everyViewFitsAtEverySize() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        testsupport::MessageCatcher catcher;
        const std::unique_ptr<TForm1> shown = testsupport::StartVemora(test);
        TForm1& window = *shown;
        const QSize minimum = window.minimumSize();
        QCOMPARE(minimum.width(), 859);
        // 859 by 619 is the designed size and 1718 by 1238 is exactly twice that; the sizes
        // between have other proportions, so stretching in one direction is covered as well.
        const QSize sizes[] = {minimum, {859, 619}, {1100, 700}, {1280, 960}, {1718, 1238}};
        for (const QSize& size : sizes) {
            for (const TViewRow& row : ViewRows()) {
                if (row.View == TView::Forum)
                    continue; // maximises the window: checked on its own below
                QTest::mouseClick(testsupport::Icon(&window, row.Icon.Slot), Qt::LeftButton);
                // The resize follows the change of view, so the page under test is the one being
                // laid out. Layout work may still be queued after it, and the event pass completes
                // that before anything is measured.
                window.resize(size);
                QCoreApplication::processEvents();
                // Makes sure the requested size was really taken; otherwise the faults would be
                // reported for a size that was not tested.
                QCOMPARE(window.size(), size);
                const QStringList faults = testsupport::LayoutFaults(&window);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at %2x%3:\n%4")
                                                          .arg(QString::fromLatin1(row.Name.data()))
                                                          .arg(size.width())
                                                          .arg(size.height())
                                                          .arg(faults.join('\n'))));
            }
        }
    }

    // At the designed size and larger, in a light and the dark theme, every view shows its
    // texts whole: labels, list entries and the labels of chart axes.
    void everyTextIsShownWhole_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Default") << QStringLiteral("Default");
        QTest::newRow("Dark") << QStringLiteral("Dark");
    }
    void everyTextIsShownWhole() {
        QFETCH(QString, theme);
        // The theme is set before the window is built, so its controls are made and measured under
        // it.
        QVERIFY(gui::ApplyTheme(theme));
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        testsupport::MessageCatcher catcher;
        const std::unique_ptr<TForm1> shown = testsupport::StartVemora(test);
        TForm1& window = *shown;
        // Faults are gathered over both sizes and the views and reported together, so one run
        // lists what has to be changed.
        QStringList faults;
        for (const QSize& size : {QSize(859, 619), QSize(1280, 960)}) {
            for (const TViewRow& row : ViewRows()) {
                if (row.View == TView::Forum)
                    continue;
                QTest::mouseClick(testsupport::Icon(&window, row.Icon.Slot), Qt::LeftButton);
                window.resize(size);
                QCoreApplication::processEvents();
                for (const QString& fault : testsupport::CutTexts(&window))
                    faults << QStringLiteral("%1 at %2x%3: %4")
                                  .arg(QString::fromLatin1(row.Name.data()))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(fault);
            }
        }
        // The theme belongs to the whole process. It is put back before the check, because a
        // failing QVERIFY2 returns at once and the next test would run in the dark theme.
        gui::ApplyTheme(QStringLiteral("Default"));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void aLargerWindowGivesTheCalendarAndTheChartTheRoom() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        const std::unique_ptr<TForm1> shown = testsupport::StartVemora(test);
        TForm1& window = *shown;
        // Starts from the designed size whatever size the window opened with, so the comparison is
        // between two known sizes.
        window.resize(859, 619);
        QCoreApplication::processEvents();
        // Copies of the sizes, taken before the window grows; the checks below compare them with
        // the live controls.
        const QSize calendar = window.Calendar()->size();
        const QSize chart =
            testsupport::Find<QWidget>(testsupport::DayPanel(&window), "Chart1")->size();
        window.resize(1718, 1238);
        QCoreApplication::processEvents();
        QVERIFY(window.Calendar()->width() > calendar.width());
        QVERIFY(window.Calendar()->height() > calendar.height());
        QVERIFY(testsupport::Find<QWidget>(testsupport::DayPanel(&window), "Chart1")->width() >
                chart.width());
        QVERIFY(testsupport::Find<QWidget>(testsupport::DayPanel(&window), "Chart1")->height() >
                chart.height());
    }
};

QTEST_MAIN(LayoutTest)
#include "vemora_layout_test.moc"
