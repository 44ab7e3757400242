/*
 * Draws the month calendar into images and reads single pixels or areas to check day colours,
 * crosses, hearts and entry marks; cell texts and clicks are checked through the widget's own
 * methods and signals. Before each test, init() builds a new calendar for March 2008 that asks the
 * test object for its cycle settings and active view. A test therefore changes those members and
 * grabs again to see the effect.
 */
#include "gui/vemora/host/my_calendar.h"
#include "support/test_support.h"

#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace vemora;

namespace {

// Answers from a set of day numbers, so a test marks a day by inserting core::DayNumber of its
// date.
class FakeMarks : public core::TEntryMarks {
public:
    bool HasEntry(core::TDateTime date) const override {
        return days.contains(core::DayNumber(date));
    }
    QSet<int> days;
};

} // namespace

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        calendar = std::make_unique<TMyCalendar>(core::Locale::English());
        calendar->resize(328, 272);
        // With these settings flow starts on 1 March, ovulation falls on the 15th and the next
        // flow starts on the 29th, 28 days after the first. The days checked below all rest on
        // this.
        settings = {core::EncodeDate(2008, 3, 1), 28, 14, 0};
        view = QStringLiteral("calendar");
        // Both sources read the members when they are called, so assigning to settings or view is
        // enough; nothing has to be set on the calendar again.
        calendar->SetCycleSource([this] { return settings; });
        calendar->SetActiveViewSource([this] { return view; });
        // Pictures of one solid colour let a single pixel tell which of the two was drawn.
        QPixmap heart(17, 17);
        heart.fill(Qt::magenta);
        QPixmap ovulation(17, 17);
        ovulation.fill(Qt::darkGreen);
        calendar->SetHeartPictures(heart, ovulation);
        // The 20th stays the selected day in the tests that set no other date. The selected day is
        // drawn enlarged, so its cell looks different from the others.
        calendar->SetCalendarDate(core::EncodeDate(2008, 3, 20));
    }

    // Row 0 holds the weekday names and the days start in row 1. The 1st of March sits in column
    // 6, so the 31st is 6 + 30 = 36 cells from the start: 36 / 7 gives 5 full weeks and 1 left
    // over, hence row 6, column 1.
    void weeksStartOnSunday() {
        for (int col = 0; col < 7; ++col)
            QCOMPARE(calendar->CellText(col, 0),
                     QString::fromStdString(core::Locale::English().ShortDayNames[col]));
        // 1 March 2008 is a Saturday, 1 June 2008 a Sunday.
        QCOMPARE(calendar->CellText(6, 1), QStringLiteral("1"));
        QCOMPARE(calendar->CellText(5, 1), QString());
        QCOMPARE(calendar->CellText(1, 6), QStringLiteral("31"));
        QCOMPARE(calendar->CellText(2, 6), QString());
        calendar->SetCalendarDate(core::EncodeDate(2008, 6, 10));
        QCOMPARE(calendar->CellText(0, 1), QStringLiteral("1"));
        // June starts in column 0, so the 30th is 29 cells on: 4 full weeks and 1 left over, which
        // is column 1, row 5.
        QCOMPARE(calendar->CellOfDay(30), QPoint(1, 5));
    }

    void clickSelectsADayAndOnlyADay() {
        QSignalSpy changes(calendar.get(), &TMyCalendar::Change);
        const QPoint cell = calendar->CellOfDay(5);
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {},
                          calendar->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(calendar->CalendarDate(), core::EncodeDate(2008, 3, 5));
        // The header, the empty cells and the selected day itself change nothing.
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, calendar->CellRect(3, 0).center());
        // Cell (0, 1) lies before the 1st, and (5, 6) in the next step lies after the 31st.
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, calendar->CellRect(0, 1).center());
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, calendar->CellRect(5, 6).center());
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {},
                          calendar->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(changes.count(), 1);
        QSignalSpy doubles(calendar.get(), &TMyCalendar::DblClick);
        QTest::mouseDClick(calendar.get(), Qt::LeftButton, {},
                           calendar->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(doubles.count(), 1);
    }

    void daysArePaintedInTheirClassColours() {
        // grab() renders the widget without it having to be shown.
        const QImage image = calendar->grab().toImage();
        auto cornerOf = [&](int day) {
            const QPoint cell = calendar->CellOfDay(day);
            const QRect r = calendar->CellRect(cell.x(), cell.y());
            // A point just inside the lower right corner shows the background, clear of the marks,
            // which are drawn at the left.
            return QColor(image.pixel(r.right() - 2, r.bottom() - 2));
        };
        // The flow colours are indexed by days since flow began: the 1st takes entry 0 and the 3rd
        // entry 2. The 29th, checked last, starts again at entry 0.
        QCOMPARE(cornerOf(1), ToQColor(kFlowColours[0]));
        QCOMPARE(cornerOf(3), ToQColor(kFlowColours[2]));
        QCOMPARE(cornerOf(15), ToQColor(kOvulationColour));
        QCOMPARE(cornerOf(12), ToQColor(kFertileColour));
        QCOMPARE(cornerOf(25), ToQColor(kNeutralColour));
        QCOMPARE(QColor(image.pixel(calendar->CellRect(0, 1).center())), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(calendar->CellRect(0, 0).topLeft() + QPoint(1, 1))),
                 QColor(Qt::white));
        QCOMPARE(calendar->DayColour(core::EncodeDate(2008, 3, 29)), ToQColor(kFlowColours[0]));
    }

    void crossesForAvoidPregnancyInTheCalendarViewOnly() {
        // A view without marks (none is active before start-up) is the reference drawing.
        view.clear();
        // In every later image, a pixel that differs from this one inside the searched strip
        // counts as part of a cross.
        const QImage plain = calendar->grab().toImage();
        auto crossed = [&](const QImage& image, int day) {
            const QPoint cell = calendar->CellOfDay(day);
            const QRect r = calendar->CellRect(cell.x(), cell.y());
            // The strip is 12 pixels wide and 14 high at the left edge of the cell, starting 10
            // pixels down.
            for (int y = r.top() + 10; y < r.top() + 24; ++y)
                for (int x = r.left(); x < r.left() + 12; ++x)
                    if (image.pixel(x, y) != plain.pixel(x, y))
                        return true;
            return false;
        };
        view = QStringLiteral("calendar");
        QImage image = calendar->grab().toImage();
        // Flow on 1..5, offsets -6..3 on 9..18; ovulation on 15.
        for (int day : {1, 2, 5, 9, 12, 15, 18, 29})
            QVERIFY2(crossed(image, day), qPrintable(QString::number(day)));
        // The 6th to 8th lie between flow and the fertile days, the 19th just after them, and the
        // 25th is neutral.
        for (int day : {6, 7, 8, 19, 25})
            QVERIFY2(!crossed(image, day), qPrintable(QString::number(day)));
        view = QStringLiteral("basal");
        // Crosses are drawn in the basal view as well, while the exercise view must match the
        // reference image pixel for pixel.
        QVERIFY(crossed(calendar->grab().toImage(), 9));
        view = QStringLiteral("exercise");
        QCOMPARE(calendar->grab().toImage(), plain);
    }

    void heartsForConceive() {
        settings.Goal = 1;
        const QImage image = calendar->grab().toImage();
        auto pixelAt = [&](int day) {
            const QPoint cell = calendar->CellOfDay(day);
            const QRect r = calendar->CellRect(cell.x(), cell.y());
            // This point lies inside the 17 by 17 picture, so it has the picture's colour if one
            // is drawn and the day's background if not.
            return QColor(image.pixel(r.left() + 5, r.top() + 15));
        };
        QCOMPARE(pixelAt(12), QColor(Qt::magenta));
        QCOMPARE(pixelAt(15), QColor(Qt::darkGreen));
        QCOMPARE(pixelAt(20) == QColor(Qt::magenta), false);
        // A goal outside the list draws no marks at all.
        settings.Goal = 9;
        const QImage none = calendar->grab().toImage();
        const QPoint cell = calendar->CellOfDay(12);
        const QRect r = calendar->CellRect(cell.x(), cell.y());
        // The same point of the 12th, magenta with goal 1, now shows the plain fertile colour.
        QCOMPARE(QColor(none.pixel(r.left() + 5, r.top() + 15)), ToQColor(kFertileColour));
    }

    void weekdayNamesKeepApartAndTheEnlargedDayClearsItsMark() {
        settings.Goal = 1;
        calendar->SetCalendarDate(core::EncodeDate(2008, 3, 15)); // ovulation, with its heart
        const QImage image = calendar->grab().toImage();
        // Every name leaves the edges of its cell blank, so neighbours never run together.
        for (int col = 0; col < 7; ++col) {
            const QRect r = calendar->CellRect(col, 0);
            for (int y = r.top(); y <= r.bottom(); ++y) {
                // The two outermost pixel columns on either side have to stay white over the full
                // height of the header cell.
                for (int x : {r.left(), r.left() + 1, r.right() - 1, r.right()})
                    QVERIFY2(QColor(image.pixel(x, y)) == QColor(Qt::white),
                             qPrintable(QStringLiteral("column %1").arg(col)));
            }
        }
        const QPoint cell = calendar->CellOfDay(15);
        const QRect r = calendar->CellRect(cell.x(), cell.y());
        // The whole area of the picture is compared, so even one pixel of the enlarged digit
        // reaching into it would fail the test.
        const QRect heart(r.left() + 1, r.top() + 10, 17, 17);
        for (int y = heart.top(); y <= heart.bottom(); ++y) {
            for (int x = heart.left(); x <= heart.right(); ++x)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::darkGreen));
        }
    }

    void digitsReadOnEveryShade() {
        const QImage image = calendar->grab().toImage();
        // The darkest flow shade: its digit is drawn in a colour that stands out from it.
        const QPoint cell = calendar->CellOfDay(1);
        const QRect r = calendar->CellRect(cell.x(), cell.y());
        // 1 is the lowest possible contrast ratio, the one a colour has with itself, so background
        // pixels never raise it. The highest value in the cell is kept because smoothed digit
        // edges blend into the background and contrast less.
        double best = 1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(image.pixel(x, y));
                best = std::max(
                    best, ContrastRatio(kFlowColours[0], RGBColor(c.red(), c.green(), c.blue())));
            }
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

    void entryMarksOfTheActiveTrackerView() {
        FakeMarks marks;
        marks.days.insert(core::DayNumber(core::EncodeDate(2008, 3, 7)));
        QPixmap arrow(10, 10);
        arrow.fill(Qt::blue);
        calendar->SetEntryMarks(QStringLiteral("exercise"), &marks, arrow);
        auto marked = [&](int day) {
            // A new image is taken on each call, so a changed view or changed marks show up in the
            // next check.
            const QImage image = calendar->grab().toImage();
            const QPoint cell = calendar->CellOfDay(day);
            const QRect r = calendar->CellRect(cell.x(), cell.y());
            return QColor(image.pixel(r.left() + 3, r.top() + 3)) == QColor(Qt::blue);
        };
        QVERIFY(!marked(7)); // the calendar view shows no entry marks
        view = QStringLiteral("exercise");
        QVERIFY(marked(7));
        QVERIFY(!marked(8));
        // The marks were registered for the exercise view, so the weight view does not draw them.
        view = QStringLiteral("weight");
        QVERIFY(!marked(7));
        // Passing null takes the marks away again, and the 7th is blank even in the exercise view.
        calendar->SetEntryMarks(QStringLiteral("exercise"), nullptr, {});
        view = QStringLiteral("exercise");
        QVERIFY(!marked(7));
    }

private:
    std::unique_ptr<TMyCalendar> calendar;
    CycleSettings settings;
    QString view;
};

QTEST_MAIN(CalendarTest)
#include "vemora_calendar_test.moc"
