#include "support/test_support.h"
#include "gui/vemora/main_window.h"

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
    QTemporaryDir settingsHome;

private slots:
    void initTestCase() {
        // The exit routine saves the theme; a home of this process's own keeps that away from
        // tests running beside it.
        qputenv("HOME", settingsHome.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        TForm1::SetEndProgramHook([] {});
    }

    void forumMaximisesAndOtherViewsRestore() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        testsupport::MessageCatcher catcher;
        TForm1 window(test.env);
        QSignalSpy started(&window, &TForm1::StartupFinished);
        QVERIFY(started.wait(5000));
        const QString title = window.ui_view->text();
        QTest::mouseClick(window.Icons[12], Qt::LeftButton);
        QCOMPARE(window.ActiveView(), QStringLiteral("forum"));
        QCOMPARE(window.pgMain->currentIndex(), 4);
        QCOMPARE(window.ui_pg->currentIndex(), 0); // unchanged
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(window.nav_panel->isVisible());
        QVERIFY(!window.DatePicker_Panel->isVisible());
        QVERIFY(!window.pnlFooter->isVisible());
        QVERIFY(window.ui_view->text().isEmpty());
        QVERIFY(title != window.ui_view->text());
#ifdef ORGANIZER_HAVE_WEBENGINE
        QVERIFY(window.wb != nullptr);
#endif
        // The icon bar keeps the slot rule at the new width.
        QTRY_COMPARE(window.Icons[12]->x(),
                     12 * (window.width() / 13) +
                         (window.width() / 13 - window.Icons[12]->width()) / 2);
        QTest::mouseClick(window.Label8, Qt::LeftButton);
        QCOMPARE(test.shell.calls.back().target, window.Branding().AppUrlForum);

        QTest::mouseClick(window.Icons[0], Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
        QVERIFY(!window.nav_panel->isVisible());
        QVERIFY(window.DatePicker_Panel->isVisible());
        QVERIFY(window.pnlFooter->isVisible());
        QCOMPARE(window.ui_view->text(), QStringLiteral("Ovulation Calendar"));
    }
};

QTEST_MAIN(ForumTest)
#include "vemora_forum_test.moc"
