#include "core/shared/file_io.h"
#include "core/shared/grid.h"
#include "core/vemora/views.h"
#include "gui/shared/read_failure.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "support/test_support.h"
#include "support/tracker_edits.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;
using namespace testsupport;

namespace {

// One tracker whose file of the test's day has a folder in its place.
struct TDamage {
    TView View;
    const char* Form;  // the tracker form's object name
    std::string File;  // under the home: a file the tracker reads for Tuesday 7 May 2024
    std::string Files; // the tracker's folder under the home
    // One change as a user makes it: refused while the file cannot be read, saved once it can.
    std::function<void(QWidget* form)> Edit;
    // A day whose files read well; none for a tracker whose files follow no date, which reads
    // them again once the folder is gone and the view is opened anew.
    QDate FineDay;
    std::string FineFile; // under the home: where the edit goes on that day
    std::string Contains; // what that file holds once the edit is saved
    // What the view shows where the edit goes: empty while the file cannot be read.
    std::function<QString(QWidget* form)> Shown;
    QString Expected;    // once the edit is made
    bool DateBar = true; // the view has the date bar's arrows
    // The refused change is answered with a box saying why.
    bool ChangeSaysWhy = false;
};

// Double-clicks a cell and types into its editor, leaving it open; a table that takes no
// typing opens none.
void TypeIntoCell(QTableWidget* table, int row, int col, const QString& text) {
    const QRect cell = table->visualRect(table->model()->index(row, col));
    if (!cell.isValid())
        return;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor == nullptr || !table->isAncestorOf(editor))
        return;
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void ClickSlot(QWidget* form, const char* page) {
    ClickListItem(Find<QListWidget>(form, "Shelf"), QString::fromLatin1(page));
    ClickCell(Find<QTableWidget>(form, "Sleep_Chart"), 10, 3);
}

const TDamage kDamages[] = {
    {TView::ToDo, "frmToDo", "Data/ToDo/TodayY2024M5D7.txt", "Data/ToDo",
     [](QWidget* form) {
         auto* todo = Find<QTableWidget>(form, "todo");
         QTest::mouseClick(todo->viewport(), Qt::LeftButton, {}, QPoint(50, 10));
         TypeIntoCell(todo, 0, 1, "Pay rent");
     },
     QDate(2024, 5, 9), "Data/ToDo/TodayY2024M5D9.txt", "Pay rent",
     [](QWidget* form) { return CellText(form, "todo", 0, 1); }, "Pay rent"},
    {TView::Basal, "frmBasal", "Data/Basal/2024-Basal.txt", "Data/Basal",
     [](QWidget* form) { ClickCell(Find<QTableWidget>(form, "Sex_Chart"), 1, 7); },
     QDate(2025, 6, 10), "Data/Basal/2025-Basal.txt", ",P,",
     [](QWidget* form) { return CellText(form, "Sex_Chart", 1, 7); }, "P", true, true},
    {TView::Weight, "frmWeight", "Data/Weight/Y2024M5.ini", "Data/Weight",
     [](QWidget* form) {
         auto* weight = Find<TDecimalSpinBox>(form, "Weight_Today");
         weight->setFocus();
         weight->selectAll();
         QTest::keyClicks(weight, QStringLiteral("150.5"));
     },
     QDate(2024, 6, 10), "Data/Weight/Y2024M6.ini", "D10=150.5",
     [](QWidget* form) {
         const double weight = Find<TDecimalSpinBox>(form, "Weight_Today")->value();
         return weight > 0 ? QString::number(weight) : QString();
     },
     "150.5"},
    {TView::Exercise, "frmExercise", "Data/Exercise/Y2024M5D7.txt", "Data/Exercise",
     [](QWidget* form) { TypeInto(Find<QPlainTextEdit>(form, "Note"), "rest day"); },
     QDate(2024, 5, 9), "Data/Exercise/Y2024M5D9.txt", "rest day",
     [](QWidget* form) { return NoteText(form, "Note"); }, "rest day"},
    {TView::Health, "frmHealth", "Data/Health/Alergies.txt", "Data/Health",
     [](QWidget* form) {
         auto* menu = Find<QListWidget>(form, "menu");
         ClickListItem(menu, menu->item(0)->text());
         TypeInto(Find<QPlainTextEdit>(form, "Alergies_Memo"), "Penicillin");
     },
     QDate(), "Data/Health/Alergies.txt", "Penicillin",
     [](QWidget* form) { return NoteText(form, "Alergies_Memo"); }, "Penicillin", false},
    {TView::Heart, "frmHeart", "Data/Heart/Y2024-pressure.txt", "Data/Heart",
     [](QWidget* form) {
         QTest::mouseClick(Find<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
         TypeIntoCell(Find<QTableWidget>(form, "Pressure_Chart"), 1, 2, "118");
     },
     QDate(), "Data/Heart/Y2024-pressure.txt", "118",
     [](QWidget* form) { return CellText(form, "Pressure_Chart", 1, 2); }, "118"},
    {TView::Sleep, "TfrmSleep", "Data/Sleep/2024-Sleep.txt", "Data/Sleep",
     [](QWidget* form) { ClickSlot(form, "Track Sleep"); }, QDate(2025, 6, 10),
     "Data/Sleep/2025-Sleep.txt", ",*,",
     [](QWidget* form) { return CellText(form, "Sleep_Chart", 10, 3); }, " "},
    {TView::Kids, "TfrmKids", "Data/Baby/2024-Sleep.txt", "Data/Baby",
     [](QWidget* form) { ClickSlot(form, "Baby Sleep Tracker"); }, QDate(2025, 6, 10),
     "Data/Baby/2025-Sleep.txt", ",*,",
     [](QWidget* form) { return CellText(form, "Sleep_Chart", 10, 3); }, " "},
    {TView::Eat, "frmEat", "Data/Food/Y2024M5D7-Breakfast.txt", "Data/Food",
     [](QWidget* form) {
         TypeIntoCell(Find<QTableWidget>(form, "Breakfast_Chart"), 1, 0, "Porridge");
     },
     QDate(2024, 5, 9), "Data/Food/Y2024M5D9-Breakfast.txt", "Porridge",
     [](QWidget* form) { return CellText(form, "Breakfast_Chart", 1, 0); }, "Porridge"},
};

} // namespace

// A tracker whose file of the day is damaged (a folder in its place) shows the day empty, says
// so in a line of its own and in one message box, takes no change and writes nothing at any
// save point; a day whose files read well works as ever.
class DamagedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void aDamagedFileIsSaidOnceAndNothingIsWritten_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("leave");
        for (std::size_t i = 0; i < std::size(kDamages); ++i)
            testsupport::AddLeaveRows(kDamages[i].View, int(i), kDamages[i].DateBar);
    }

    void aDamagedFileIsSaidOnceAndNothingIsWritten() {
        QFETCH(int, damage);
        QFETCH(int, leave);
        const TDamage& row = kDamages[damage];
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
        std::filesystem::create_directories(test->Path(row.File));
        const std::set<std::string> before = Tree(row);

        Start(row.View);
        SaysSoOnce(row);
        if (QTest::currentTestFailed())
            return;
        row.Edit(Form(row));
        LeaveField();
        QCOMPARE(row.Shown(Form(row)), QString()); // the change was not taken
        QCOMPARE(catcher->messages.size(), std::size_t(row.ChangeSaysWhy ? 2 : 1));
        QVERIFY(catcher->messages.back().text.contains(QString::fromStdString(row.File)));
        std::size_t said = catcher->messages.size();

        switch (static_cast<TLeave>(leave)) {
        case TLeave::Close:
            window->close();
            window.reset();
            catcher->messages.clear();
            Start(row.View);
            SaysSoOnce(row);
            said = 1;
            break;
        case TLeave::DateArrow:
            QTest::mouseClick(Find<QToolButton>(window.get(), "ArrowRight"), Qt::LeftButton);
            QTest::mouseClick(Find<QToolButton>(window.get(), "ArrowLeft"), Qt::LeftButton);
            break;
        case TLeave::ViewSwitch:
            ShowView(TView::Calendar);
            ShowView(row.View);
            break;
        }
        if (leave != int(TLeave::Close)) {
            QVERIFY(Line(row)->isVisible());
            QCOMPARE(catcher->messages.size(), said); // once per file for the session
        }
        QVERIFY(std::filesystem::is_directory(test->Path(row.File)));
        QCOMPARE(Tree(row), before);

        // Where the files read well, the tracker shows and saves as ever.
        if (row.FineDay.isValid()) {
            Find<QDateEdit>(window.get(), "Date_Picker")->setDate(row.FineDay);
        } else {
            std::filesystem::remove(test->Path(row.File));
            ShowView(TView::Calendar);
            ShowView(row.View);
        }
        QVERIFY(Line(row)->isHidden());
        row.Edit(Form(row));
        ShowView(TView::Calendar);
        QVERIFY2(Holds(row.FineFile, row.Contains), row.FineFile.c_str());
        ShowView(row.View);
        QCOMPARE(row.Shown(Form(row)), row.Expected);

        // Back on the damaged day, nothing of the day left is shown under it, and no box.
        if (row.FineDay.isValid()) {
            Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2024, 5, 7));
            QVERIFY(Line(row)->isVisible());
            QCOMPARE(row.Shown(Form(row)), QString());
            QCOMPARE(catcher->messages.size(), said);
        }
    }

    // A named pipe in a file's place is refused at once (a reader that waited for a writer would
    // hang the program), said as a folder is, and left as it is.
    void aNamedPipeIsRefusedAtOnce_data() {
        QTest::addColumn<int>("damage");
        for (std::size_t i = 0; i < std::size(kDamages); ++i)
            QTest::newRow(kDamages[i].Form) << int(i);
    }

    void aNamedPipeIsRefusedAtOnce() {
        QFETCH(int, damage);
        const TDamage& row = kDamages[damage];
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
        const std::filesystem::path pipe = test->Path(row.File);
        std::filesystem::create_directories(pipe.parent_path());
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        Start(row.View);
        SaysSoOnce(row);
        row.Edit(Form(row));
        LeaveField();
        window->close();
        QVERIFY(std::filesystem::is_fifo(pipe));
    }

    // Bytes that are no file of the tracker's kind (random bytes), and a file with more lines
    // than the tracker opens, are said as a folder is, take no change and are kept as they are.
    void aFileThatIsNoFileOfItsKindIsSaidAndKept_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("random");
        for (std::size_t i = 0; i < std::size(kDamages); ++i) {
            QTest::addRow("%s, random bytes", kDamages[i].Form) << int(i) << true;
            // A month file of the weight tracker holds keys, not lines.
            if (kDamages[i].View != TView::Weight)
                QTest::addRow("%s, too many lines", kDamages[i].Form) << int(i) << false;
        }
    }

    void aFileThatIsNoFileOfItsKindIsSaidAndKept() {
        QFETCH(int, damage);
        QFETCH(bool, random);
        const TDamage& row = kDamages[damage];
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
        std::string bytes(std::max(core::kMaxGridRows, core::kMaxNoteLines) + 1, '\n');
        if (random)
            bytes = testsupport::RandomBytes(4096);
        const std::string file = test->Path(row.File);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        testsupport::WriteFile(file, bytes);
        Start(row.View);
        SaysSoOnce(row);
        row.Edit(Form(row));
        LeaveField();
        QCOMPARE(row.Shown(Form(row)), QString());
        window->close();
        QVERIFY(testsupport::ReadFile(file) == bytes);
    }

private:
    void Start(TView view) { window = StartVemora(*test, view); }
    void ShowView(TView view) {
        QTest::mouseClick(testsupport::Icon(window.get(), Row(view).Icon.Slot), Qt::LeftButton);
        QCOMPARE(window->ActiveView(), QString::fromLatin1(Row(view).Name.data()));
    }
    // Leaves the field or cell editor typed into, as a click elsewhere would.
    void LeaveField() {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    QWidget* Form(const TDamage& row) const {
        return Find<QWidget>(window.get(), QString::fromLatin1(row.Form));
    }
    QLabel* Line(const TDamage& row) const {
        return Find<gui::TReadFailureLine>(Form(row), QStringLiteral("ReadFailureLine"));
    }
    // The view names the file in its line, and one box in this session says so.
    void SaysSoOnce(const TDamage& row) {
        const QString file = QString::fromStdString(test->Path(row.File));
        QVERIFY(Line(row)->isVisible());
        QVERIFY2(Line(row)->text().contains(file), qPrintable(Line(row)->text()));
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        QVERIFY(catcher->messages[0].text.contains(file));
    }
    // Every entry of the tracker's folder, folders ending in '/'.
    std::set<std::string> Tree(const TDamage& row) const {
        std::set<std::string> entries;
        const std::filesystem::path folder = test->Path(row.Files);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            entries.insert(std::filesystem::relative(entry.path(), folder).generic_string() +
                           (entry.is_directory() ? "/" : ""));
        return entries;
    }
    bool Holds(const std::string& file, const std::string& text) const {
        const std::string path = test->Path(file);
        return std::filesystem::is_regular_file(path) &&
               testsupport::ReadFile(path).find(text) != std::string::npos;
    }

    testsupport::OwnHome home;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(DamagedFilesTest)
#include "damaged_files_test.moc"
