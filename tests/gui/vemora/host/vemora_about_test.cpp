/*
 * Opens the About dialog on a bare program folder and checks its texts, its fallback picture and
 * its links. The dialog gets its shell through TDir, and the test shell records each call, so a
 * click on a link can be checked by the last recorded target.
 */
#include "gui/vemora/host/about_dialog.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace vemora;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void showsVersionPictureAndLinks() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        // Holds the address of the test shell, so the environment must outlive both this and the
        // dialog.
        const TDir dir(test.env.ProgramFolder, &test.shell);
        TBranding branding;
        // Only the address is replaced; AppUrl keeps its default, so the homepage check compares
        // with the branding itself.
        branding.AppEmail = "help@example.org";
        TfrmAbout about(dir, branding);
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.PageControl1->count(), 2);
        QCOMPARE(about.PageControl1->tabText(0), QStringLiteral("About"));
        QCOMPARE(about.PageControl1->tabText(1), QStringLiteral("Credits"));
        QVERIFY(about.lblVersion->text().startsWith(QStringLiteral("Version ")));
        // Brand/about.jpg is missing in a bare folder: the built-in picture stands in.
        QVERIFY(!about.Image1->pixmap().isNull());
        about.show();
        QTest::mouseClick(about.lblHomepage, Qt::LeftButton);
        QCOMPARE(test.shell.calls.back().target, branding.AppUrl);
        QCOMPARE(about.lblEmail->text(), QStringLiteral("help@example.org"));
        QTest::mouseClick(about.lblEmail, Qt::LeftButton);
        QCOMPARE(test.shell.calls.back().target,
                 std::string("mailto:help@example.org?subject=Calendar%20Question"));
        // The ampersand marks the l as the shortcut letter and is not displayed.
        QCOMPARE(about.btnClose->text(), QStringLiteral("C&lose"));
        QTest::mouseClick(about.btnClose, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "vemora_about_test.moc"
