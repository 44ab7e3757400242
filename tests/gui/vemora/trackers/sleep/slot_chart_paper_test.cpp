// The slot charts of the sleep and kids views in every theme: the paper keeps its white and
// light grey columns, the midnight line shows over every column and the day totals stay legible.
#include "gui/shared/day_slot_form.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

using namespace vemora;
using testsupport::Find;

Q_DECLARE_METATYPE(vemora::TView)

namespace {

const QColor kWhite(255, 255, 255);
const QColor kStripe(247, 247, 247);
const QColor kMidnight(0, 64, 128);

} // namespace

class SlotChartPaperTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Monday 2 April 2007, at noon: column 3 of the chart.
        test = std::make_unique<testsupport::TestEnvironment>(core::EncodeDate(2007, 4, 2) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        ThemeSetting().remove(QStringLiteral("Theme"));
        gui::ApplyTheme(QStringLiteral("Default"));
        window.reset();
        catcher.reset();
        test.reset();
    }

    // The theme the user chose last time, taken up as the window is made, or one chosen from
    // the menu while the chart is shown.
    void thePaperTheMidnightLineAndTheTotalsShowInEveryTheme_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<TView>("view");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("page");
        const auto add = [](const QString& theme, bool fromMenu) {
            const char* when = fromMenu ? "chosen from the menu" : "at start";
            QTest::addRow("%s %s, sleep", qPrintable(theme), when)
                << theme << fromMenu << TView::Sleep << QStringLiteral("TfrmSleep")
                << QStringLiteral("Track Sleep");
            QTest::addRow("%s %s, kids", qPrintable(theme), when)
                << theme << fromMenu << TView::Kids << QStringLiteral("TfrmKids")
                << QStringLiteral("Baby Sleep Tracker");
        };
        for (const QString& theme : gui::ThemeNames())
            add(theme, false);
        add(QStringLiteral("Dark"), true);
    }

    void thePaperTheMidnightLineAndTheTotalsShowInEveryTheme() {
        QFETCH(QString, theme);
        QFETCH(bool, fromMenu);
        QFETCH(TView, view);
        QFETCH(QString, form);
        QFETCH(QString, page);
        if (!fromMenu)
            ThemeSetting().setValue(QStringLiteral("Theme"), theme);
        window = testsupport::StartVemora(*test, view);
        if (fromMenu)
            Find<QAction>(window.get(), QStringLiteral("Theme_") + theme)->trigger();
        QCOMPARE(gui::CurrentTheme(), theme);
        auto* tracker = Find<gui::TDaySlotForm>(window.get(), form);
        auto* shelf = Find<QListWidget>(tracker, "Shelf");
        QListWidgetItem* item = shelf->findItems(page, Qt::MatchExactly).value(0);
        QVERIFY(item);
        QTest::mouseClick(shelf->viewport(), Qt::LeftButton, {},
                          shelf->visualItemRect(item).center());
        auto* chart = Find<QTableWidget>(tracker, "Sleep_Chart");
        // Four half-hours after midnight on 2 April, so that its column has a total.
        for (int s = 9; s <= 12; ++s)
            QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, Rect(chart, 3, s).center());
        QVERIFY(catcher->messages.empty());

        const QImage shot = chart->viewport()->grab().toImage();
        const auto pixel = [&shot](QPoint at) { return shot.pixelColor(at).toRgb(); };
        // Days without marks, odd and even columns, before and after today.
        for (int col : {1, 2, 5, 6, 9, 10}) {
            const QColor paper = col % 2 == 1 ? kStripe : kWhite;
            QCOMPARE(pixel(Rect(chart, col, 30).center()), paper);
            const QRect beforeMidnight = Rect(chart, col, 8);
            QCOMPARE(pixel({beforeMidnight.center().x(), beforeMidnight.bottom()}), kMidnight);
            QCOMPARE(pixel(Rect(chart, col, 0).topLeft() + QPoint(1, 1)), kWhite);
        }
        // The total "2.0" over the marked column is written in a dark ink on that paper.
        const QRect total = Rect(chart, 3, 0);
        int darkest = 255;
        for (int x = total.left(); x <= total.right(); ++x)
            for (int y = total.top(); y <= total.bottom(); ++y)
                darkest = std::min(darkest, pixel({x, y}).lightness());
        QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
    }

    // The day, month and date over each column fit their cells whole: the next cell's fill
    // leaves a light column at each cell's right edge, where a cut glyph would run into it.
    void theDateHeadersFitTheirCells() {
        window = testsupport::StartVemora(*test, TView::Sleep);
        auto* tracker = Find<gui::TDaySlotForm>(window.get(), "TfrmSleep");
        auto* shelf = Find<QListWidget>(tracker, "Shelf");
        QListWidgetItem* item =
            shelf->findItems(QStringLiteral("Track Sleep"), Qt::MatchExactly).value(0);
        QTest::mouseClick(shelf->viewport(), Qt::LeftButton, {},
                          shelf->visualItemRect(item).center());
        auto* dates = Find<QTableWidget>(tracker, "Date_Chart");
        const QImage shot = dates->viewport()->grab().toImage();
        QStringList cut;
        for (int col = 0; col < dates->columnCount(); ++col) {
            for (int row = 0; row < dates->rowCount(); ++row) {
                const QRect cell = Rect(dates, col, row);
                int inkAt = -1;
                for (int x = cell.left(); x <= cell.right(); ++x)
                    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                        if (shot.pixelColor(x, y).lightness() < 110)
                            inkAt = std::max(inkAt, x);
                if (inkAt >= cell.right() - 1)
                    cut << dates->item(row, col)->text();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(' ')));
    }

private:
    static QSettings ThemeSetting() {
        return QSettings(QStringLiteral("Vemora"), QStringLiteral("Theme"));
    }
    static QRect Rect(const QTableWidget* chart, int col, int row) {
        return chart->visualRect(chart->model()->index(row, col));
    }

    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(SlotChartPaperTest)
#include "slot_chart_paper_test.moc"
