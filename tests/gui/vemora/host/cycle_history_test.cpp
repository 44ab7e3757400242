// Tools > "Cycle History…" on the real main window: the recorded starts with their cycles, the
// statistics and the chart of the lengths, starts added and deleted, the average taken as the
// cycle length, and the next starts the day panel foresees.
#include "gui/shared/theme.h"
#include "gui/vemora/host/cycle_history_dialog.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>

using namespace vemora;
using testsupport::Find;

namespace {

// Five starts: the cycle of Dec 2 runs 58 days (a start not recorded), the others 28 to 30; the
// last cycle has run 13 days by today, Apr 10, 2025.
const char* kFiveStarts = "2024-11-04\n2024-12-02\n2025-01-29\n2025-02-27\n2025-03-29\n";
// Two counted cycles: too few to foresee the next start.
const char* kThreeStarts = "2025-01-29\n2025-02-27\n2025-03-29\n";

// Reads a row as shown, one text for each column. item() returns null for a cell that was never
// given an item, so the table must fill its blank cells too, such as the empty note of a counted
// cycle.
QStringList RowTexts(QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// Finds a start by the text of its first column, so the day is given as the table writes it ("Dec
// 2, 2024"), not as the log does ("2024-12-02"). Returns -1 when no row has it.
int RowOf(QTableWidget* table, const QString& start) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == start)
            return row;
    return -1;
}

// The bars of the lengths chart, taken from its first series. value(0) on an empty list gives null
// and qobject_cast passes null on, so a chart without bars yields nullptr for the caller to check.
QBarSet* Lengths(QWidget* dialog) {
    auto* series = qobject_cast<QBarSeries*>(
        Find<QChartView>(dialog, QStringLiteral("chtLengths"))->chart()->series().value(0));
    return series != nullptr ? series->barSets().value(0) : nullptr;
}

// The names under the bars, from the first horizontal axis. A chart with no such axis, or one of
// another kind, gives an empty list, which then fails the comparison in the test instead of
// crashing it.
QStringList StartLabels(QWidget* dialog) {
    const auto axes =
        Find<QChartView>(dialog, QStringLiteral("chtLengths"))->chart()->axes(Qt::Horizontal);
    auto* axis = qobject_cast<QBarCategoryAxis*>(axes.value(0));
    return axis != nullptr ? axis->categories() : QStringList();
}

QString Text(QWidget* dialog, const char* label) {
    return Find<QLabel>(dialog, QString::fromLatin1(label))->text();
}

} // namespace

// Qt Test runs init() before and cleanup() after each test, and for each row of a _data table, so
// each starts with a fresh program folder. A test writes the log, starts the window on it, works
// in the dialog through RunDialog() and then checks the file, the caught messages and the window.
// A QVERIFY or QCOMPARE that fails inside a lambda leaves just that lambda: the failure is
// recorded, but the test function goes on.
class CycleHistoryTest : public QObject {
    Q_OBJECT
private slots:
    // The window is not started here, as the log has to be in place first and differs from test to
    // test. The catcher is there before the window so that messages shown at start are caught too.
    void init() {
        // The whole part of the time is the day and 0.5 is noon, so today is Apr 10, 2025 for the
        // running cycle and for the refusal of later days.
        test = std::make_unique<testsupport::TestEnvironment>(core::EncodeDate(2025, 4, 10) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    // The window goes first: it was started on the environment in `test`, and the catcher must
    // still answer a message box that closing it might show.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void toolsMenuShowsEachCycleTheStatisticsAndTheChart() {
        Start(kFiveStarts);
        auto* item = Find<QAction>(window.get(), "mCycleHistory");
        // The ellipsis is the single character U+2026, so three dots in the menu text would not
        // match.
        QCOMPARE(item->text(), QStringLiteral("Cycle History\u2026"));
        // Under Tools, after the doctor's report.
        auto* tools = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        // The first object the action was added to has to be a menu. The position check below
        // depends on it.
        QVERIFY(tools != nullptr);
        QCOMPARE(tools->actions().indexOf(item),
                 tools->actions().indexOf(Find<QAction>(window.get(), "mDoctorReport")) + 1);
        RunDialog([](QDialog* dialog) {
            QVERIFY(qobject_cast<TCycleHistoryDialog*>(dialog) != nullptr);
            auto* table = Find<QTableWidget>(dialog, "grdStarts");
            QCOMPARE(table->rowCount(), 5);
            // Newest start first. The length stands in the row of the start that opens the cycle:
            // Feb 27 to Mar 29 is 30 days. The last start has no end yet and shows the day it has
            // reached, with the start itself as day 1: Mar 29 to Apr 10 is 12 days on, so day 13.
            const QList<QStringList> rows = {
                {"Mar 29, 2025", "day 13", "running"},
                {"Feb 27, 2025", "30 days", ""},
                {"Jan 29, 2025", "29 days", ""},
                {"Dec 2, 2024", "58 days", "not counted: far longer than usual"},
                {"Nov 4, 2024", "28 days", ""}};
            for (int row = 0; row < rows.size(); ++row)
                QCOMPARE(RowTexts(table, row), rows[row]);

            // Of the four finished cycles, the one of 58 days is left out, and 28, 29 and 30
            // remain. Counting it would give a mean of 36.3 and a longest of 58.
            QCOMPARE(Text(dialog, "lblCount"), QStringLiteral("3"));
            QCOMPARE(Text(dialog, "lblMean"), QStringLiteral("29.0 days"));
            QCOMPARE(Text(dialog, "lblShortest"), QStringLiteral("28 days"));
            QCOMPARE(Text(dialog, "lblLongest"), QStringLiteral("30 days"));
            // The deviation divides by the count less one: the squares 1, 0 and 1 add up to 2,
            // over 2 is 1, and the root is 1.0. Dividing by 3 would show 0.8.
            QCOMPARE(Text(dialog, "lblDeviation"), QStringLiteral("1.0 days"));
            // isVisible() is true only while the dialog itself is on screen, so such checks have
            // to run inside RunDialog().
            QVERIFY(Find<QWidget>(dialog, "pnlStatistics")->isVisible());
            QVERIFY(!Find<QWidget>(dialog, "lblNoCycles")->isVisible());

            // The counted cycles in the chart; the outlier is named under it.
            QBarSet* lengths = Lengths(dialog);
            QVERIFY(lengths != nullptr);
            QCOMPARE(lengths->count(), 3);
            // The bars run from oldest to newest, the other way round from the table.
            QCOMPARE(QList<qreal>({lengths->at(0), lengths->at(1), lengths->at(2)}),
                     QList<qreal>({28, 29, 30}));
            // The labels name the start of each counted cycle, so Dec 2 is missing between Nov 4
            // and Jan 29.
            QCOMPARE(StartLabels(dialog), QStringList({"Nov 4", "Jan 29", "Feb 27"}));
            auto* days = qobject_cast<QValueAxis*>(
                Find<QChartView>(dialog, "chtLengths")->chart()->axes(Qt::Vertical).value(0));
            QVERIFY(days != nullptr);
            // The axis starts at zero, so the bar heights stay in proportion to the lengths. Its
            // top may lie above the longest bar but must not cut it.
            QCOMPARE(days->min(), 0.0);
            QVERIFY(days->max() >= 30);
            QCOMPARE(days->labelFormat(), QStringLiteral("%d"));
            // Labels are printed as whole numbers, so a step with a fraction would put a label
            // beside a value it does not name.
            QCOMPARE(days->tickInterval(), std::round(days->tickInterval()));
            QVERIFY(Text(dialog, "lblChartNote").contains(QStringLiteral("Dec 2, 2024 (58 days)")));
            QVERIFY(Find<QWidget>(dialog, "lblChartNote")->isVisible());
            QVERIFY(!Find<QWidget>(dialog, "lblReadError")->isVisible());
        });
        // Looking never writes.
        QCOMPARE(testsupport::ReadFile(LogPath()), std::string(kFiveStarts));
        QVERIFY(catcher->messages.empty());
    }

    void anOutlierSaysWhichWayItIsFar_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("note");
        // Only the direction differs between the rows: Dec 2 to Jan 29 is 58 days, while in the
        // second log Dec 30 to Jan 2 is 3 days among cycles of 28, 27 and 29.
        QTest::newRow("longer") << QString::fromLatin1(kFiveStarts) << "Dec 2, 2024"
                                << "not counted: far longer than usual";
        // Recorded twice, three days apart.
        QTest::newRow("shorter") << "2024-12-02\n2024-12-30\n2025-01-02\n2025-01-29\n2025-02-27\n"
                                 << "Dec 30, 2024"
                                 << "not counted: far shorter than usual";
    }
    void anOutlierSaysWhichWayItIsFar() {
        QFETCH(QString, log);
        QFETCH(QString, start);
        QFETCH(QString, note);
        Start(log.toStdString());
        RunDialog([&](QDialog* dialog) {
            auto* table = Find<QTableWidget>(dialog, "grdStarts");
            const int row = RowOf(table, start);
            // Has to come before the cell is read: for row -1 item() returns null.
            QVERIFY(row >= 0);
            QCOMPARE(table->item(row, 2)->text(), note);
        });
    }

    // A single start opens a cycle but ends none. It is still listed in the table, while the
    // statistics, the chart and the average have nothing to work with.
    void withFewerThanTwoStartsThereAreNoCyclesToShow() {
        Start("2025-03-29\n");
        RunDialog([](QDialog* dialog) {
            QCOMPARE(Find<QTableWidget>(dialog, "grdStarts")->rowCount(), 1);
            QVERIFY(Find<QWidget>(dialog, "lblNoCycles")->isVisible());
            QCOMPARE(Text(dialog, "lblNoCycles"),
                     QStringLiteral("Record at least two starts to see your cycles."));
            QVERIFY(!Find<QWidget>(dialog, "pnlStatistics")->isVisible());
            QVERIFY(!Find<QWidget>(dialog, "chtLengths")->isVisible());
            QVERIFY(!Find<QPushButton>(dialog, "btnUseAverage")->isEnabled());
        });
    }

    // A start is added through a date picker; a day after today and one recorded already are
    // refused, naming the day.
    void addStartRecordsTheDayInTheFile_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("file");
        // Oct 7 lies before the first recorded start, so the file must be kept in order of date
        // and not merely appended to.
        QTest::newRow("a past day")
            << QDate(2024, 10, 7) << QString()
            << "2024-10-07\n2024-11-04\n2024-12-02\n2025-01-29\n2025-02-27\n2025-03-29\n";
        // Today is the last day accepted, and tomorrow, in the next row, the first one refused.
        // After a refusal the file keeps its five starts.
        QTest::newRow("today") << QDate(2025, 4, 10) << QString()
                               << QString::fromLatin1(kFiveStarts) + "2025-04-10\n";
        QTest::newRow("tomorrow") << QDate(2025, 4, 11) << "Apr 11, 2025 lies after today"
                                  << QString::fromLatin1(kFiveStarts);
        QTest::newRow("recorded already")
            << QDate(2025, 1, 29) << "Jan 29, 2025 is recorded" << QString::fromLatin1(kFiveStarts);
    }
    void addStartRecordsTheDayInTheFile() {
        QFETCH(QDate, day);
        QFETCH(QString, refusal);
        QFETCH(QString, file);
        Start(kFiveStarts);
        int rows = 0;
        RunDialog([&](QDialog* dialog) {
            // The picker is a second modal dialog inside the first, and the click on btnAddStart
            // does not return until it closes. Its answer must therefore be set up before the
            // click.
            testsupport::OnNextDialog([&](QWidget* picker) {
                Find<QDateEdit>(picker, "dtStart")->setDate(day);
                Find<QDialogButtonBox>(picker, "btnsAddStart")
                    ->button(QDialogButtonBox::Ok)
                    ->click();
            });
            QTest::mouseClick(Find<QPushButton>(dialog, "btnAddStart"), Qt::LeftButton);
            // Counted while the dialog is open, to show that the table follows the file without
            // being reopened.
            rows = Find<QTableWidget>(dialog, "grdStarts")->rowCount();
        });
        QCOMPARE(QString::fromStdString(testsupport::ReadFile(LogPath())), file);
        // The log has one start to a line and no heading, so its line ends give the number of
        // rows: six after a day is added, five after a refusal.
        QCOMPARE(rows, static_cast<int>(file.count(QLatin1Char('\n'))));
        if (refusal.isEmpty()) {
            QVERIFY(catcher->messages.empty());
        } else {
            QCOMPARE(catcher->messages.size(), 1u);
            QVERIFY2(catcher->messages[0].text.startsWith(refusal),
                     qPrintable(catcher->messages[0].text));
        }
    }

    void addStartCancelledChangesNothing() {
        Start(kFiveStarts);
        RunDialog([](QDialog* dialog) {
            testsupport::OnNextDialog([](QWidget* picker) {
                // Oct 7 is a day that OK would record, so the unchanged file shows that the cancel
                // was heeded and not that the day was refused.
                Find<QDateEdit>(picker, "dtStart")->setDate(QDate(2024, 10, 7));
                qobject_cast<QDialog*>(picker)->reject();
            });
            QTest::mouseClick(Find<QPushButton>(dialog, "btnAddStart"), Qt::LeftButton);
        });
        QCOMPARE(testsupport::ReadFile(LogPath()), std::string(kFiveStarts));
    }

    // Deleting asks first, naming the day; only a yes deletes it from the file.
    void deleteStartAsksAndDeletesTheDay_data() {
        // The button travels as an int, a type the data table can hold without registering it, and
        // is cast back for the catcher.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::newRow("yes") << int(QMessageBox::Yes)
                             << "2024-11-04\n2025-01-29\n2025-02-27\n2025-03-29\n";
        QTest::newRow("no") << int(QMessageBox::No) << QString::fromLatin1(kFiveStarts);
    }
    void deleteStartAsksAndDeletesTheDay() {
        QFETCH(int, answer);
        QFETCH(QString, file);
        Start(kFiveStarts);
        // Must be set before the click on delete, since the catcher answers the question at once.
        // Its default answer is Ok, which is neither of the two tried here.
        catcher->answer = static_cast<QMessageBox::StandardButton>(answer);
        QStringList shown;
        RunDialog([&](QDialog* dialog) {
            auto* table = Find<QTableWidget>(dialog, "grdStarts");
            auto* remove = Find<QPushButton>(dialog, "btnDeleteStart");
            QVERIFY(!remove->isEnabled()); // nothing chosen yet
            table->selectRow(RowOf(table, QStringLiteral("Dec 2, 2024")));
            QVERIFY(remove->isEnabled());
            QTest::mouseClick(remove, Qt::LeftButton);
            // The days left are gathered before the dialog closes, so that the table can be
            // checked along with the file.
            for (int row = 0; row < table->rowCount(); ++row)
                shown << table->item(row, 0)->text();
        });
        // The question is the one message in both rows: a deletion is not confirmed by a second
        // box.
        QCOMPARE(catcher->messages.size(), 1u);
        QVERIFY2(catcher->messages[0].text.contains(QStringLiteral("Dec 2, 2024")),
                 qPrintable(catcher->messages[0].text));
        QCOMPARE(QString::fromStdString(testsupport::ReadFile(LogPath())), file);
        QCOMPARE(shown.contains(QStringLiteral("Dec 2, 2024")), answer == int(QMessageBox::No));
    }

    // "Use My Average" sets the footer's cycle length, kept within 20..40 with a word.
    void useMyAverageSetsTheCycleLength_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        // The mean of 28, 29 and 30 is 29, inside the range, so it is set without a message. The
        // other rows give 221 / 5 = 44.2, set to 40, and 53 / 3 = 17.7, set to 20.
        QTest::newRow("within") << QString::fromLatin1(kFiveStarts) << 29 << QString();
        // Cycles of 44, 44, 45, 44 and 44 days.
        QTest::newRow("above")
            << "2024-01-01\n2024-02-14\n2024-03-29\n2024-05-13\n2024-06-26\n2024-08-09\n"
            << 40
            << "Your average of 44.2 days lies outside 20 to 40 days; Cycle Length is set to 40.";
        // Cycles of 18, 17 and 18 days.
        QTest::newRow("below") << "2025-02-01\n2025-02-19\n2025-03-08\n2025-03-26\n"
                               << 20
                               << "Your average of 17.7 days lies outside 20 to 40 days; Cycle "
                                  "Length is set to 20.";
    }
    void useMyAverageSetsTheCycleLength() {
        QFETCH(QString, log);
        QFETCH(int, length);
        QFETCH(QString, message);
        Start(log.toStdString());
        auto* cycle = Find<QSpinBox>(window.get(), "ui_cycle");
        // 33 is within the range and differs from each expected result (29, 40 and 20), so a
        // button that did nothing would fail the test.
        cycle->setValue(33);
        RunDialog([](QDialog* dialog) {
            auto* use = Find<QPushButton>(dialog, "btnUseAverage");
            QVERIFY(use->isEnabled());
            QTest::mouseClick(use, Qt::LeftButton);
        });
        QCOMPARE(cycle->value(), length);
        if (message.isEmpty()) {
            QVERIFY(catcher->messages.empty());
        } else {
            QCOMPARE(catcher->messages.size(), 1u);
            QCOMPARE(catcher->messages[0].text, message);
        }
        // The model must hold the new length as well, not just the spin box that shows it.
        QCOMPARE(window->CycleModel().Settings().CycleLength, length);
    }

    void theDayPanelForeseesTheNextStartsFromThreeCycles_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("shown");
        // The mean of 29 days is added to the last start again and again: Mar 29 gives Apr 27,
        // then May 26, then Jun 24. The deviation of 1.0 days puts one day either side, and that
        // span does not widen for the later starts.
        QTest::newRow("three cycles")
            << QString::fromLatin1(kFiveStarts)
            << "Next period: Apr 27 (Apr 26 \u2013 Apr 28)\nThen: May 26 (May 25 \u2013 May 27)\n"
               "Then: Jun 24 (Jun 23 \u2013 Jun 25)";
        QTest::newRow("two cycles") << QString::fromLatin1(kThreeStarts) << QString();
        // An empty text here means that no file is written at all, which is not the same as a file
        // without starts.
        QTest::newRow("no log") << QString() << QString();
    }
    void theDayPanelForeseesTheNextStartsFromThreeCycles() {
        QFETCH(QString, log);
        QFETCH(QString, shown);
        if (!log.isEmpty())
            WriteLog(log.toStdString());
        // Started directly because Start() would write the log in every case, the row without one
        // included.
        window = testsupport::StartVemora(*test);
        auto* next = Find<QLabel>(testsupport::DayPanel(window.get()), "ui_next_period");
        QCOMPARE(next->text(), shown);
        QCOMPARE(next->isVisible(), !shown.isEmpty());
    }

    // A start added in the window reaches the day panel at once; the predictions stay clear of
    // the pregnancy chart at the window's smallest size.
    void aStartAddedFeedsTheDayPanel() {
        Start(kThreeStarts);
        auto* next = Find<QLabel>(testsupport::DayPanel(window.get()), "ui_next_period");
        QVERIFY(!next->isVisible());
        RunDialog([](QDialog* dialog) {
            testsupport::OnNextDialog([](QWidget* picker) {
                // Dec 31 to Jan 29 adds a cycle of 29 days before the two of 29 and 30. That makes
                // the three a forecast needs; their mean of 29.3 rounds to 29, and Mar 29 plus 29
                // days is Apr 27.
                Find<QDateEdit>(picker, "dtStart")->setDate(QDate(2024, 12, 31));
                Find<QDialogButtonBox>(picker, "btnsAddStart")
                    ->button(QDialogButtonBox::Ok)
                    ->click();
            });
            QTest::mouseClick(Find<QPushButton>(dialog, "btnAddStart"), Qt::LeftButton);
        });
        // The window has not been restarted and the label was hidden before, so the dialog's
        // change must have reached the panel by itself.
        QVERIFY(next->isVisible());
        QVERIFY2(next->text().startsWith(QStringLiteral("Next period: Apr 27")),
                 qPrintable(next->text()));

        window->resize(859, 619);
        // Lets the resize and the new layout take effect before sizes are measured. The forecast
        // is showing by now, so the chart has to share the panel with it.
        QCoreApplication::processEvents();
        QWidget* panel = testsupport::DayPanel(window.get());
        auto* chart = Find<QWidget>(panel, "Chart1");
        QVERIFY(chart->isVisible());
        QVERIFY(chart->height() >= 180);
        QVERIFY(panel->rect().contains(chart->geometry()));
        const QStringList faults =
            testsupport::LayoutFaults(window.get()) + testsupport::CutTexts(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A log that could not be read is said, shown empty and takes no change.
    void anUnreadableLogIsShownAndLeftAlone() {
        // One bad line between two good ones: the log is refused as a whole, with no use made of
        // the days that can be read.
        const std::string broken = "2025-01-29\nnext week\n2025-03-29\n";
        Start(broken);
        QCOMPARE(catcher->messages.size(), 1u); // said once at start, with what follows
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("line 2")));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("left as it is")));
        QVERIFY(window->isVisible());
        RunDialog([](QDialog* dialog) {
            auto* error = Find<QLabel>(dialog, "lblReadError");
            QVERIFY(error->isVisible());
            QVERIFY2(error->text().contains(QStringLiteral("period-starts.txt")) &&
                         error->text().contains(QStringLiteral("next week")),
                     qPrintable(error->text()));
            QVERIFY(!Find<QPushButton>(dialog, "btnAddStart")->isEnabled());
            QVERIFY(!Find<QPushButton>(dialog, "btnDeleteStart")->isEnabled());
            QVERIFY(!Find<QPushButton>(dialog, "btnUseAverage")->isEnabled());
            // A disabled button ignores the click. No answer is waiting for a picker here, so one
            // that opened would hold up the test.
            QTest::mouseClick(Find<QPushButton>(dialog, "btnAddStart"), Qt::LeftButton);
        });
        // Still the one message from the start: opening the dialog shows the error in its own
        // label and brings up no further box.
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(testsupport::ReadFile(LogPath()), broken);
        QVERIFY(!Find<QLabel>(testsupport::DayPanel(window.get()), "ui_next_period")->isVisible());
    }

    // Every text shown whole and no control over another, in a light and the dark theme (the
    // scale comes from QT_SCALE_FACTOR).
    void theDialogLooksFinished_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("log");
        // Thirteen starts: twelve bars, each labelled.
        QString year;
        // Steps of 30 days from Mar 25, 2024: the thirteenth start is Mar 20, 2025, and the next,
        // Apr 19, is past the limit. Equal cycles leave no outlier, so each of the twelve gets its
        // bar.
        for (QDate start(2024, 3, 25); start <= QDate(2025, 3, 29); start = start.addDays(30))
            year += start.toString(Qt::ISODate) + QLatin1Char('\n');
        const std::pair<const char*, QString> logs[] = {
            {"five starts", QString::fromLatin1(kFiveStarts)},
            {"a year", year},
            {"unreadable", QStringLiteral("2025-01-29\nnext week\n")}};
        // Two themes by three logs give six rows, each named after both, such as "Dark, a year".
        for (const char* theme : {"Default", "Dark"})
            for (const auto& [name, log] : logs)
                QTest::addRow("%s, %s", theme, name) << QString::fromLatin1(theme) << log;
    }
    void theDialogLooksFinished() {
        QFETCH(QString, theme);
        QFETCH(QString, log);
        // Set before the window is built, so that the window and the dialog are made and measured
        // under the theme being tested.
        QVERIFY(gui::ApplyTheme(theme));
        Start(log.toStdString());
        // Faults are collected instead of checked on the spot, so one run reports them together
        // and the theme is put back before a failure can end the test.
        QStringList faults;
        RunDialog([&](QDialog* dialog) {
            QCoreApplication::processEvents();
            faults << testsupport::LayoutFaults(dialog) << testsupport::CutTexts(dialog);
            auto* table = Find<QTableWidget>(dialog, "grdStarts");
            // A cell keeps a margin of 3 pixels either side of its text.
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* item = table->item(row, column);
                    // A text 100 pixels wide needs a cell of at least 106; at 105 it counts as
                    // cut.
                    if (table->fontMetrics().horizontalAdvance(item->text()) + 6 >
                        table->visualItemRect(item).width())
                        faults << QStringLiteral("\"%1\" is cut").arg(item->text());
                }
        });
        // The theme outlasts the window, so it is put back before the check below, which leaves
        // the function when it fails.
        gui::ApplyTheme(QStringLiteral("Default"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    // Path() joins the two parts without adding a separator, so the program folder has to end in
    // one.
    std::string LogPath() const { return test->Path("Data/period-starts.txt"); }

    // A fresh program folder may have no Data folder yet; create_directories() makes it and
    // accepts one that is already there.
    void WriteLog(const std::string& text) {
        std::filesystem::create_directories(test->Path("Data"));
        testsupport::WriteFile(LogPath(), text);
    }

    // The log is written first because the window reads it as it starts: the day panel and the
    // message about an unreadable log are there before the dialog is opened.
    void Start(const std::string& log) {
        WriteLog(log);
        window = testsupport::StartVemora(*test);
    }

    // Opens the dialog from the Tools menu, runs `body` on it and closes it.
    void RunDialog(const std::function<void(QDialog*)>& body) {
        bool shown = false;
        testsupport::OnNextDialog([&](QWidget* dialog) {
            shown = true;
            body(qobject_cast<QDialog*>(dialog));
            Find<QPushButton>(dialog, "btnClose")->click();
        });
        Find<QAction>(window.get(), "mCycleHistory")->trigger();
        // Without this, a dialog that never appeared would leave the checks in `body` unrun and
        // the test green.
        QVERIFY(shown);
    }

    // Members are destroyed in reverse order, so this one outlives the environment, the catcher
    // and the window below it, and the window goes first, as in cleanup().
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(CycleHistoryTest)
#include "cycle_history_test.moc"
