/*
 * Starts the program's main window in a test environment, switches themes through its menu actions
 * and judges the result by grabbed pixels and palette colours. The window is built once and
 * shared, so the theme and view left by one test function are still in force in the next; a test
 * therefore triggers the theme it needs first. processEvents follows the trigger, so that pending
 * repaints are done before colours are read.
 */
#include "core/vemora/cycle.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <map>

using namespace vemora;

namespace {

TColor Colour(const QColor& colour) {
    return RGBColor(colour.red(), colour.green(), colour.blue());
}

// The ratio runs from 1 for equal colours to 21 for black on white; alpha plays no part, since
// Colour passes on red, green and blue alone.
double Contrast(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole back) {
    return ContrastRatio(Colour(palette.color(text)), Colour(palette.color(back)));
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Noon on 5 March 2008: the half is half a day.
        test = std::make_unique<testsupport::TestEnvironment>(core::EncodeDate(2008, 3, 5) + 0.5);
        window = testsupport::StartVemora(*test);
    }

    void cleanupTestCase() {
        // The theme applies to the application, not just the window, so it is put back here. The
        // window was started on the environment and goes before it.
        gui::ApplyTheme(QStringLiteral("Default"));
        window.reset();
        test.reset();
    }

    // Each theme looks like itself: no two windows are alike, and text stays readable on every
    // surface (WCAG AA for normal text).
    void everyThemeLooksDifferentAndStaysReadable() {
        std::map<QByteArray, QString> looks;
        for (const QString& name : gui::ThemeNames()) {
            testsupport::Find<QAction>(window.get(), QStringLiteral("Theme_") + name)->trigger();
            QCOMPARE(gui::CurrentTheme(), name);
            QApplication::processEvents();
            const QImage shot = window->grab().toImage();
            // Hashing the raw bytes means that one differing pixel makes a look of its own, and
            // the map keeps a short key instead of a whole picture.
            const QByteArray look = QCryptographicHash::hash(
                QByteArrayView(shot.constBits(), shot.sizeInBytes()), QCryptographicHash::Sha1);
            // emplace leaves an existing key alone and returns false in second, which is how a
            // theme with an earlier one's pixels is caught.
            QVERIFY2(looks.emplace(look, name).second,
                     qPrintable(name + QStringLiteral(" looks like ") + looks[look]));

            const QPalette palette = QApplication::palette();
            const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
                {QPalette::WindowText, QPalette::Window},
                {QPalette::Text, QPalette::Base},
                {QPalette::ButtonText, QPalette::Button},
                {QPalette::HighlightedText, QPalette::Highlight},
                {QPalette::ToolTipText, QPalette::ToolTipBase}};
            for (const auto& [text, back] : pairs)
                QVERIFY2(Contrast(palette, text, back) >= 4.5,
                         qPrintable(QStringLiteral("%1: roles %2 on %3")
                                        .arg(name)
                                        .arg(int(text))
                                        .arg(int(back))));
        }
    }

    // The dark theme reaches the main window's pages and the dialogs it opens.
    void darkThemeDarkensEveryWindow() {
        testsupport::Find<QAction>(window.get(), "Theme_Dark")->trigger();
        QApplication::processEvents();
        QWidget* client = testsupport::Find<QWidget>(window.get(), "Form1Client");
        const QImage shot = client->grab().toImage();
        // A corner of the page away from any control.
        QVERIFY2(QColor(shot.pixel(shot.width() / 2, shot.height() - 3)).lightness() < 80,
                 "the page is not dark");
        // The legend's cross keeps its red on its white tile.
        const QImage tile = testsupport::Find<QWidget>(window.get(), "Shape1")->grab().toImage();
        bool red = false;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) {
                const QColor pixel = tile.pixelColor(x, y);
                // One such pixel is enough. White fails with its green and blue of 255, while
                // bounds of 170 still let in paler reds at a smoothed edge.
                red = red || (pixel.red() > 200 && pixel.green() < 170 && pixel.blue() < 170);
            }
        QVERIFY2(red, "the legend's cross is not red");

        QPalette dialog;
        // Set up before the trigger, which returns once the dialog is closed. The palette is
        // copied out, so that a failed check ends the test function and not merely the callback.
        testsupport::OnNextDialog([&](QWidget* shown) {
            dialog = shown->palette();
            static_cast<QDialog*>(shown)->reject();
        });
        testsupport::Find<QAction>(window.get(), "SpTBXItem1")->trigger();
        QVERIFY(dialog.color(QPalette::Window).lightness() < 80);
        QVERIFY(dialog.color(QPalette::WindowText).lightness() > 180);
    }

    // The basal chart is white paper, also in the report: its writing stays black in the dark
    // theme.
    void darkThemeKeepsThePapersWritingBlack() {
        testsupport::Find<QAction>(window.get(), "Theme_Dark")->trigger();
        window->ShowView(QStringLiteral("basal"));
        QApplication::processEvents();
        QWidget* basal = testsupport::Find<QWidget>(window.get(), "frmBasal");
        QCOMPARE(testsupport::Find<QLabel>(basal, "Label1")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(testsupport::Find<QToolButton>(basal, "SpeedButton5")
                     ->palette()
                     .color(QPalette::ButtonText),
                 QColor(Qt::black));
        window->ShowView(QStringLiteral("calendar"));
    }

private:
    // Declared first, so it is set up before the environment and the window and torn down after
    // them.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ThemeTest)
#include "vemora_theme_test.moc"
