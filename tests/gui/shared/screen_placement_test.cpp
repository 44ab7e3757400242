/*
 * Checks where KeepOnScreen puts the top left corner of a window for a given list of screen
 * rectangles. QtTest runs the placement slot once for each row of placement_data, and no real
 * screen is involved. A window that can still be reached stays where it is, even partly off the
 * edge; one that cannot is moved just far enough to fit.
 */
#include "gui/shared/screen_placement.h"

#include <QtTest>

class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> one = {QRect(0, 0, 1280, 800)};
        const QList<QRect> two = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
        QTest::newRow("inside stays") << QRect(100, 50, 859, 619) << one << QPoint(100, 50);
        QTest::newRow("partly off stays") << QRect(1000, 300, 859, 619) << one << QPoint(1000, 300);
        // The window lies wholly to the right of the only screen. Its right edge is brought to the
        // screen's: 1280 - 859 = 421, while the height already fits and stays.
        QTest::newRow("a screen unplugged")
            << QRect(2400, 100, 859, 619) << one << QPoint(421, 100);
        QTest::newRow("far left") << QRect(-5000, -3000, 859, 619) << one << QPoint(0, 0);
        // The lower 219 pixels would still show (619 - 400), but a window without a reachable
        // title bar cannot be dragged, so it is moved down.
        QTest::newRow("title bar above the screen")
            << QRect(200, -400, 859, 619) << one << QPoint(200, 0);
        QTest::newRow("on the second screen")
            << QRect(1500, 200, 859, 619) << two << QPoint(1500, 200);
        // The second screen is the nearer one and ends at 1280 + 1920 = 3200, so x becomes 3200 -
        // 859 = 2341.
        QTest::newRow("beyond the second screen")
            << QRect(4000, 200, 859, 619) << two << QPoint(2341, 200);
        // Fitting the right edge would give 1280 - 1600 = -320. The top left corner wins, so x is
        // 0.
        QTest::newRow("larger than the screen") << QRect(3000, 0, 1600, 900) << one << QPoint(0, 0);
        QTest::newRow("no screen at all")
            << QRect(7, 8, 859, 619) << QList<QRect>() << QPoint(7, 8);
    }

    void placement() {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, expected);
        QCOMPARE(gui::KeepOnScreen(window, screens), expected);
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
