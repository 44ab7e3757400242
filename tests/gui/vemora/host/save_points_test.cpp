#include "core/vemora/views.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "support/test_support.h"
#include "support/tracker_edits.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <string>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;
using namespace testsupport;

namespace {

// One edit in one tracker, left the way a user leaves it: typed, its editor still open or its
// field still focused, nothing committed.
struct TPendingEdit {
    TView View;
    const char* Form; // the tracker form's object name
    std::function<void(QWidget* form)> Make;
    std::string File;     // under the home
    std::string Contains; // what the file holds once the edit is saved
    // The view shows the edit (after a restart).
    std::function<QString(QWidget* form)> Shown;
    QString Expected;
    bool DateBar = true;      // the view has the date bar's arrows
    bool SavesAtOnce = false; // the tracker writes each change as it is made
    bool OneDayShown = true;  // the view shows the day's entries only (not a list of all)
};

// Opens the editor of a cell and types into it, leaving it open.
void TypeInOpenCell(QTableWidget* table, int row, int col, const QString& text) {
    table->setFocus();
    table->setCurrentCell(row, col);
    table->edit(table->model()->index(row, col));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && table->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// Tuesday 7 May 2024.
const TPendingEdit kEdits[] = {
    {TView::ToDo, "frmToDo",
     [](QWidget* form) { TypeInOpenCell(Find<QTableWidget>(form, "todo"), 0, 1, "Pay rent"); },
     "Data/ToDo/TodayY2024M5D7.txt", "Pay rent",
     [](QWidget* form) { return CellText(form, "todo", 0, 1); }, "Pay rent"},
    {TView::Basal, "frmBasal",
     [](QWidget* form) {
         auto* signs = Find<QTableWidget>(form, "Sex_Chart");
         QTest::mouseClick(signs->viewport(), Qt::LeftButton, {},
                           signs->visualRect(signs->model()->index(1, 7)).center());
     },
     "Data/Basal/2024-Basal.txt", ",P,",
     [](QWidget* form) { return CellText(form, "Sex_Chart", 1, 7); }, "P", true, true},
    {TView::Weight, "frmWeight",
     [](QWidget* form) {
         auto* weight = Find<TDecimalSpinBox>(form, "Weight_Today");
         weight->setFocus();
         weight->selectAll();
         QTest::keyClicks(weight, QStringLiteral("150.5"));
     },
     "Data/Weight/Y2024M5.ini", "D7=150.5",
     [](QWidget* form) {
         return QString::number(Find<TDecimalSpinBox>(form, "Weight_Today")->value());
     },
     "150.5", true, true},
    {TView::Exercise, "frmExercise",
     [](QWidget* form) { TypeInto(Find<QPlainTextEdit>(form, "Note"), "rest day"); },
     "Data/Exercise/Y2024M5D7.txt", "rest day",
     [](QWidget* form) { return NoteText(form, "Note"); }, "rest day"},
    {TView::Health, "frmHealth",
     [](QWidget* form) {
         ClickListItem(Find<QListWidget>(form, "menu"),
                       Find<QListWidget>(form, "menu")->item(0)->text());
         TypeInto(Find<QPlainTextEdit>(form, "Alergies_Memo"), "Penicillin");
     },
     "Data/Health/Alergies.txt", "Penicillin",
     [](QWidget* form) { return NoteText(form, "Alergies_Memo"); }, "Penicillin", false},
    {TView::Heart, "frmHeart",
     [](QWidget* form) {
         QTest::mouseClick(Find<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
         TypeInOpenCell(Find<QTableWidget>(form, "Pressure_Chart"), 1, 2, "118");
     },
     "Data/Heart/Y2024-pressure.txt", "118",
     [](QWidget* form) { return CellText(form, "Pressure_Chart", 1, 2); }, "118", true, false,
     false},
    {TView::Sleep, "TfrmSleep",
     [](QWidget* form) {
         ClickListItem(Find<QListWidget>(form, "Shelf"), "Note");
         TypeInto(Find<QPlainTextEdit>(form, "Note"), "Slept well");
     },
     "Data/Sleep/Y2024M5D7-note.txt", "Slept well",
     [](QWidget* form) { return NoteText(form, "Note"); }, "Slept well", false},
    {TView::Kids, "TfrmKids",
     [](QWidget* form) {
         ClickListItem(Find<QListWidget>(form, "Shelf"), "Baby Journal");
         TypeInto(Find<QPlainTextEdit>(form, "Note"), "First smile");
     },
     "Data/Baby/Y2024M5D7-note.txt", "First smile",
     [](QWidget* form) { return NoteText(form, "Note"); }, "First smile"},
    {TView::Eat, "frmEat",
     [](QWidget* form) {
         TypeInOpenCell(Find<QTableWidget>(form, "Breakfast_Chart"), 1, 0, "Porridge");
     },
     "Data/Food/Y2024M5D7-Breakfast.txt", "Porridge",
     [](QWidget* form) { return CellText(form, "Breakfast_Chart", 1, 0); }, "Porridge"},
};

} // namespace

// Every tracker keeps an edit left open when the window closes, the date changes or another
// view is shown: the main window saves at each of those points, and the edit is in its file and
// back after a restart.
class SavePointsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void anOpenEditIsKept_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("leave");
        for (std::size_t i = 0; i < std::size(kEdits); ++i)
            testsupport::AddLeaveRows(kEdits[i].View, int(i), kEdits[i].DateBar);
    }

    void anOpenEditIsKept() {
        QFETCH(int, edit);
        QFETCH(int, leave);
        const TPendingEdit& row = kEdits[edit];
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
        Start(row.View);
        row.Make(Form(row));
        if (QTest::currentTestFailed())
            return;
        if (!row.SavesAtOnce)
            QVERIFY(!Holds(row));

        switch (static_cast<TLeave>(leave)) {
        case TLeave::Close:
            window->close();
            break;
        case TLeave::DateArrow:
            QTest::mouseClick(Find<QToolButton>(window.get(), "ArrowRight"), Qt::LeftButton);
            // The edit stays with the day it was made on: the next day does not show it.
            if (!row.SavesAtOnce && row.OneDayShown)
                QVERIFY(row.Shown(Form(row)) != row.Expected);
            break;
        case TLeave::ViewSwitch:
            QTest::mouseClick(testsupport::Icon(window.get(), Row(TView::Calendar).Icon.Slot),
                              Qt::LeftButton);
            break;
        }
        QVERIFY2(Holds(row), row.File.c_str());

        window->close();
        window.reset();
        Start(row.View);
        QCOMPARE(row.Shown(Form(row)), row.Expected);
        QCOMPARE(catcher->messages.size(), std::size_t(0));
    }

private:
    void Start(TView view) { window = StartVemora(*test, view); }
    QWidget* Form(const TPendingEdit& row) const {
        return Find<QWidget>(window.get(), QString::fromLatin1(row.Form));
    }
    bool Holds(const TPendingEdit& row) const {
        const std::string path = test->Path(row.File);
        return std::filesystem::exists(path) &&
               testsupport::ReadFile(path).find(row.Contains) != std::string::npos;
    }

    testsupport::OwnHome home;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(SavePointsTest)
#include "save_points_test.moc"
