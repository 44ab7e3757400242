/*
 * Starts the whole main window, opens the forum view through its icon and goes back to the
 * calendar view. On the way in, the window must maximise, the navigation panel appear, and the
 * date picker, footer and view title give way; on the way back, all of this must be undone.
 * Changes of window state are waited for, since the window system may apply them later.
 */
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vemora;

// The forum view opens the embedded browser (or its stand-in page) maximised.
class ForumTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void initTestCase() {
        // The window itself must make the browser work for the user it runs as (root included).
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    }

    void forumMaximisesAndOtherViewsRestore() {
        // Adding 0.5 to the date sets the clock to noon, as the fraction is the part of the day.
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        testsupport::MessageCatcher catcher;
        // Declared after the environment and the catcher, so the window is destroyed before them.
        const std::unique_ptr<TForm1> shown = testsupport::StartVemora(test);
        TForm1& window = *shown;
        const QString title = testsupport::Find<QLabel>(&window, "ui_view")->text();
        // The icons are numbered from 0, so 12 is the last of the thirteen slots that the position
        // check further down divides the width into.
        QTest::mouseClick(testsupport::Icon(&window, 12), Qt::LeftButton);
        QCOMPARE(window.ActiveView(), QStringLiteral("forum"));
        // The forum is a page of the outer stack, pgMain; the inner stack, ui_pg, stays on the
        // page it had.
        QCOMPARE(testsupport::Find<QStackedWidget>(&window, "pgMain")->currentIndex(), 4);
        QCOMPARE(testsupport::Find<QStackedWidget>(&window, "ui_pg")->currentIndex(),
                 0); // unchanged
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(testsupport::Find<QWidget>(&window, "nav_panel")->isVisible());
        QVERIFY(!testsupport::Find<QWidget>(&window, "DatePicker_Panel")->isVisible());
        QVERIFY(!testsupport::Find<QWidget>(&window, "pnlFooter")->isVisible());
        QVERIFY(testsupport::Find<QLabel>(&window, "ui_view")->text().isEmpty());
        QVERIFY(title != testsupport::Find<QLabel>(&window, "ui_view")->text());
#ifdef ORGANIZER_HAVE_WEBENGINE
        QVERIFY(testsupport::Find<QWidget>(&window, "wb") != nullptr);
#endif
        // The icon bar keeps the slot rule at the new width.
        QTRY_COMPARE(testsupport::Icon(&window, 12)->x(),
                     12 * (window.width() / 13) +
                         (window.width() / 13 - testsupport::Icon(&window, 12)->width()) / 2);
        // The label hands the forum address to the shell, where the test can read it back, instead
        // of loading it in the embedded page.
        QTest::mouseClick(testsupport::Find<QLabel>(&window, "Label8"), Qt::LeftButton);
        QCOMPARE(test.shell.calls.back().target, window.Branding().AppUrlForum);

        // Icon 0 leads back to the calendar view. The wait for the normal window size comes first,
        // then the panels are checked.
        QTest::mouseClick(testsupport::Icon(&window, 0), Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
        QVERIFY(!testsupport::Find<QWidget>(&window, "nav_panel")->isVisible());
        QVERIFY(testsupport::Find<QWidget>(&window, "DatePicker_Panel")->isVisible());
        QVERIFY(testsupport::Find<QWidget>(&window, "pnlFooter")->isVisible());
        QCOMPARE(testsupport::Find<QLabel>(&window, "ui_view")->text(),
                 QStringLiteral("Ovulation Calendar"));
    }
};

QTEST_MAIN(ForumTest)
#include "vemora_forum_test.moc"
