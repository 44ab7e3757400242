#include "core/shared/grid.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QApplication>
#include <QChartView>
#include <QDateEdit>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

class HeartTest : public QObject {
    Q_OBJECT
private slots:
    void init() { catcher = std::make_unique<testsupport::MessageCatcher>(); }

    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // The later reading of a day goes on top; what is typed is in the file at once.
    void readingsAreAddedOnTopAndTyped() {
        Start(EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
        Add();
        QCOMPARE(Table()->currentRow(), 1);
        QCOMPARE(Table()->currentColumn(), 1);
        QVERIFY(Table()->isPersistentEditorOpen(Table()->item(1, 1)) ||
                qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypeCell(1, 2, QStringLiteral("118"));
        test->clock.Set(EncodeDate(2024, 5, 7) + core::EncodeTime(21, 30, 0));
        Add();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypeCell(1, 2, QStringLiteral("135"));
        TypeCell(1, 3, QStringLiteral("88"));
        TypeCell(1, 4, QStringLiteral("71"));
        QCOMPARE(Table()->rowCount(), 367);
        const core::TGrid file = Readings(2024);
        QCOMPARE(file.RowCells(1),
                 (std::vector<std::string>{"May 7, 2024", "9:30 PM", "135", "88", "71"}));
        QCOMPARE(file.Cell(1, 2), std::string("8:05 AM"));
        QCOMPARE(file.Cell(2, 2), std::string("118"));
        QCOMPARE(file.RowCount(), 367);

        Table()->setCurrentCell(1, 0);
        QTest::mouseClick(Find<QToolButton>(Form(), "SpeedButton2"), Qt::LeftButton);
        QCOMPARE(Table()->item(1, 2)->text(), QStringLiteral("118"));
        QCOMPARE(Table()->rowCount(), 367);
        QCOMPARE(Readings(2024).Cell(2, 1), std::string("118"));
        QVERIFY(catcher->messages.empty());
    }

    // A systolic 240 drops only its own point; a reading without a systolic value drops all.
    // The headings are whole and the rows readable, in the dark theme too.
    void headingsFitAndRowsStayReadableInTheDarkTheme() {
        Start(EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
        gui::ApplyTheme(QStringLiteral("Dark"));
        const auto restore = qScopeGuard([] { gui::ApplyTheme(QStringLiteral("Default")); });
        QApplication::processEvents();
        const QFontMetrics metrics(Table()->font());
        for (int c = 0; c < Table()->columnCount(); ++c) {
            const QString heading = Table()->item(0, c)->text();
            QVERIFY2(Table()->columnWidth(c) > metrics.horizontalAdvance(heading),
                     qPrintable(heading));
        }
        // An even row is drawn light, under the table's black text.
        const QImage shot = Table()->viewport()->grab().toImage();
        const QRect cell = Table()->visualItemRect(Table()->item(2, 2));
        QVERIFY(QColor(shot.pixel(cell.center())).lightness() > 200);
    }

    void theGraphLeavesOutWhatIsOutOfRange() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Heart"));
        const std::string written = "Date,\"Time Taken\",Systolic,Diastolic,Pulse\r\n"
                                    "\"May 7, 2024\",\"9:00 PM\",240,80,70\r\n"
                                    "\"May 6, 2024\",\"9:00 PM\",,80,70\r\n"
                                    "\"May 5, 2024\",\"9:00 PM\",125,82,abc\r\n"
                                    "\"May 4, 2024\",\"9:00 PM\",\"128,5\",82,66\r\n";
        testsupport::WriteFile(test->Path("Data/Heart/Y2024-pressure.txt"), written);
        StartWindow();
        QCOMPARE(Table()->item(3, 2)->text(), QStringLiteral("125"));
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(2);
        QChart* chart = Find<QChartView>(Form(), "Pressure_Graph")->chart();
        QCOMPARE(chart->title(), QStringLiteral("Blood Pressure"));
        auto points = [&](int i) {
            return qobject_cast<QLineSeries*>(chart->series()[i])->points();
        };
        QCOMPARE(chart->series()[0]->name(), QStringLiteral("Systolic BP"));
        QCOMPARE(points(0), QList<QPointF>({{3, 125}}));
        QCOMPARE(points(1), QList<QPointF>({{1, 80}, {3, 82}, {4, 82}}));
        QCOMPARE(points(2), QList<QPointF>({{1, 70}, {4, 66}}));
        // A file only read is not written again on a change of tab.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Heart/Y2024-pressure.txt")), written);
    }

    // Readings belong to the start year; the selected date only dates them.
    void aReadingOnAnotherYearsDateGoesIntoTheStartYear() {
        Start(EncodeDate(2024, 12, 31) + 0.5);
        Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2025, 1, 2));
        QCOMPARE(Find<QLabel>(Form(), "lblDate")->text(),
                 QStringLiteral("Thursday, January 2, 2025"));
        Add();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Readings(2024).Cell(0, 1), std::string("Jan 2, 2025"));
        QVERIFY(!std::filesystem::exists(test->Path("Data/Heart/Y2025-pressure.txt")));
    }

    void anUnreadableFileIsNeverReplaced() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Heart/Y2024-pressure.txt"));
        StartWindow();
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Y2024-pressure.txt")));
        QVERIFY(!Find<QToolButton>(Form(), "SpeedButton1")->isEnabled());
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(2);
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Heart/Y2024-pressure.txt")));
    }

private:
    void Start(core::TDateTime now) {
        test = std::make_unique<testsupport::TestEnvironment>(now);
        StartWindow();
    }

    QWidget* Form() const { return Find<QWidget>(window.get(), "frmHeart"); }

    void StartWindow() {
        window = testsupport::StartVemora(*test, TView::Heart);
        QVERIFY(Find<QWidget>(window.get(), "frmHeart")->isVisible());
    }

    QTableWidget* Table() const { return Find<QTableWidget>(Form(), "Pressure_Chart"); }

    void Add() { QTest::mouseClick(Find<QToolButton>(Form(), "SpeedButton1"), Qt::LeftButton); }

    // Types into a cell as a user does: the cell chosen, its editor opened, the text typed and
    // Enter pressed.
    void TypeCell(int row, int col, const QString& text) {
        Table()->setFocus();
        Table()->setCurrentCell(row, col);
        QTest::keyClick(Table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr && Table()->isAncestorOf(editor));
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    }

    core::TGrid Readings(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid,
                               test->Path("Data/Heart/Y" + std::to_string(year) + "-pressure.txt"));
        return grid;
    }

    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(HeartTest)
#include "vemora_heart_test.moc"
