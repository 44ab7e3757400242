#include "core/shared/day_slots.h"
#include "core/shared/grid.h"
#include "core/shared/year_table.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/time_tracker.h"
#include "gui/shared/read_failure.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

using testsupport::Find;

namespace {

// How the user leaves the project's time log.
enum class TLeave { Close, WeekChange, TabSwitch, ProjectSwitch };

const std::pair<const char*, TLeave> kLeaves[] = {{"close", TLeave::Close},
                                                  {"week change", TLeave::WeekChange},
                                                  {"tab switch", TLeave::TabSwitch},
                                                  {"project switch", TLeave::ProjectSwitch}};

// Tuesday 2 April 2024 is column 3 of the window; slot 27 is 9 am.
constexpr int kColumn = 3;
constexpr int kSlot = 27;

} // namespace

// The files of the project time log: an edit is in its year file at every save point, and a
// year file that cannot be read is said once and never written.
class PelloryTimeFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(core::EncodeDate(2024, 4, 2) +
                                                              10.0 / 24);
        test->shell.documents = documents.path().toStdString();
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void anEditIsKeptAtEverySavePoint_data() { LeaveRows(); }

    void anEditIsKeptAtEverySavePoint() {
        QFETCH(int, leave);
        StartOnTime("Car");
        ClickSlot();
        Leave(static_cast<TLeave>(leave));
        core::TGrid stored;
        core::LoadGridFromFile(stored, test->Path("Projects/Car/2024-time.txt"));
        QCOMPARE(stored.Cell(core::kSlotMarkCol + kSlot,
                             core::YearTableRow(core::EncodeDate(2024, 4, 2))),
                 std::string("*"));

        if (leave != int(TLeave::Close))
            window->close();
        window.reset();
        StartOnTime("Car");
        QCOMPARE(Cell(), QStringLiteral(" "));
        QVERIFY(catcher->messages.empty());
    }

    void aDamagedYearFileIsSaidOnceAndKept_data() { LeaveRows(); }

    void aDamagedYearFileIsSaidOnceAndKept() {
        QFETCH(int, leave);
        const std::string damaged = test->Path("Projects/Car/2024-time.txt");
        std::filesystem::create_directories(damaged);
        const std::set<std::string> before = TimeFiles("Projects/Car");

        StartOnTime("Car");
        SaysSoOnce(damaged);
        ClickSlot();
        QCOMPARE(Cell(), QString());
        QCOMPARE(catcher->messages.size(), std::size_t(1));

        Leave(static_cast<TLeave>(leave));
        if (leave == int(TLeave::Close)) {
            window.reset();
            catcher->messages.clear();
            StartOnTime("Car");
            SaysSoOnce(damaged);
        }
        QVERIFY(Line()->isVisible());
        QCOMPARE(catcher->messages.size(), std::size_t(1)); // once per file for the session
        QVERIFY(std::filesystem::is_directory(damaged));
        QCOMPARE(TimeFiles("Projects/Car"), before);

        // A project whose year file reads well shows and saves as ever.
        Choose(QStringLiteral("Garden"));
        QVERIFY(Line()->isHidden());
        ClickSlot();
        QCOMPARE(Cell(), QStringLiteral(" "));
        QVERIFY(std::filesystem::is_regular_file(test->Path("Projects/Garden/2024-time.txt")));
        Choose(QStringLiteral("Car"));
        QVERIFY(Line()->isVisible());
        QCOMPARE(Cell(), QString());
        QCOMPARE(catcher->messages.size(), std::size_t(1));
    }

    // Before a project is chosen the tab has no log to show: nothing is marked, written or made
    // until the user chooses one, and then the log is that project's.
    void beforeAProjectIsChosenTheTabAsksForOne() {
        window = testsupport::StartPlanner(*test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptTime);
        tracker = Find<pellory::TfrmTimeTrack>(view, "TfrmTimeTrack");
        const std::set<std::string> before = FilesUnder("Projects");

        auto* ask = Find<QLabel>(view, "NoProject_Label");
        QVERIFY(ask->isVisible());
        QCOMPARE(ask->text(), QStringLiteral("Choose a project"));
        QVERIFY(!tracker->isVisible());
        QTest::mouseClick(Find<QWidget>(view, "pnlTimeTrack"), Qt::LeftButton);
        for (const char* command : {"btnChart", "btnGraph"})
            QTest::mouseClick(Find<QPushButton>(view, command), Qt::LeftButton);
        QVERIFY(!tracker->isVisible());
        QCOMPARE(FilesUnder("Projects"), before);
        QVERIFY(catcher->messages.empty());

        Choose(QStringLiteral("Car"));
        QVERIFY(tracker->isVisible());
        QVERIFY(ask->isHidden());
        QCOMPARE(tracker->DataFolder(), test->Path("Projects/Car/"));
        ClickSlot();
        QCOMPARE(Marked("Projects/Car/2024-time.txt"), std::string("*"));
        QVERIFY(!std::filesystem::exists(test->Path("Projects/@Home")));
        QVERIFY(catcher->messages.empty());
    }

    // Hours that could not be written stay behind: the next project chosen shows its own log,
    // and what is marked there goes into its own file.
    void aFailedSaveLeavesTheTabOnTheProjectChosen_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only project folder") << true;
        QTest::newRow("folder in the year file's place") << false;
    }

    void aFailedSaveLeavesTheTabOnTheProjectChosen() {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        StartOnTime("Car");
        // The project's ledger is in its folder once it was left: a switch then writes no file
        // of the project but the time log's.
        Choose(QStringLiteral("Garden"));
        Choose(QStringLiteral("Car"));
        const std::string car = test->Path("Projects/Car");
        if (readOnlyFolder) {
            std::filesystem::permissions(car, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
        } else {
            std::filesystem::create_directories(car + "/2024-time.txt/kept");
        }
        ClickSlot();
        QCOMPARE(catcher->messages.size(), std::size_t(1));

        Choose(QStringLiteral("Garden"));
        if (readOnlyFolder)
            std::filesystem::permissions(car, std::filesystem::perms::owner_all);
        QCOMPARE(tracker->DataFolder(), test->Path("Projects/Garden/"));
        QCOMPARE(Cell(), QString());
        QCOMPARE(catcher->messages.size(), std::size_t(2));
        QVERIFY(catcher->messages[1].text.contains(QString::fromStdString(car)));
        ClickSlot();
        QCOMPARE(Marked("Projects/Garden/2024-time.txt"), std::string("*"));
        QCOMPARE(catcher->messages.size(), std::size_t(2));
    }

private:
    void LeaveRows() {
        QTest::addColumn<int>("leave");
        for (const auto& [name, leave] : kLeaves)
            QTest::newRow(name) << int(leave);
    }

    void StartOnTime(const char* project) {
        window = testsupport::StartPlanner(*test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(QString::fromLatin1(project));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptTime);
        tracker = Find<pellory::TfrmTimeTrack>(view, "TfrmTimeTrack");
    }

    // Every way out of the time log and back to it.
    void Leave(TLeave leave) {
        switch (leave) {
        case TLeave::Close:
            window->close();
            break;
        case TLeave::WeekChange:
            QTest::mouseClick(Find<QLabel>(window.get(), "Right"), Qt::LeftButton);
            QTest::mouseClick(Find<QLabel>(window.get(), "Left"), Qt::LeftButton);
            break;
        case TLeave::TabSwitch:
            Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(0);
            Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptTime);
            break;
        case TLeave::ProjectSwitch:
            Choose(QStringLiteral("Garden"));
            Choose(QStringLiteral("Car"));
            break;
        }
    }

    void Choose(const QString& entry) {
        QListWidget* list = Find<QListWidget>(view, "Department");
        const auto items = list->findItems(entry, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.front()).center());
    }

    QTableWidget* Chart() const { return Find<QTableWidget>(tracker, "Sleep_Chart"); }
    void ClickSlot() {
        QTest::mouseClick(Chart()->viewport(), Qt::LeftButton, {},
                          Chart()->visualRect(Chart()->model()->index(kSlot, kColumn)).center());
    }
    QString Cell() const {
        const QTableWidgetItem* item = Chart()->item(kSlot, kColumn);
        return item != nullptr ? item->text() : QString();
    }
    // The mark of the slot clicked as the year file `file` holds it.
    std::string Marked(const std::string& file) const {
        core::TGrid stored;
        core::LoadGridFromFile(stored, test->Path(file));
        return stored.Cell(core::kSlotMarkCol + kSlot,
                           core::YearTableRow(core::EncodeDate(2024, 4, 2)));
    }
    // Every file and folder under `folder`, by its path inside it.
    std::set<std::string> FilesUnder(const std::string& folder) const {
        std::set<std::string> entries;
        if (std::filesystem::exists(test->Path(folder)))
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(test->Path(folder)))
                entries.insert(entry.path().string());
        return entries;
    }
    QLabel* Line() const {
        return Find<gui::TReadFailureLine>(tracker, QStringLiteral("ReadFailureLine"));
    }
    // The tracker names the file in its line, and one box in this session says so.
    void SaysSoOnce(const std::string& file) {
        QVERIFY(Line()->isVisible());
        QVERIFY2(Line()->text().contains(QString::fromStdString(file)), qPrintable(Line()->text()));
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        QVERIFY(catcher->messages[0].text.contains(QString::fromStdString(file)));
    }
    // The time log's entries in a project folder (the project's lists live beside them),
    // folders ending in '/'.
    std::set<std::string> TimeFiles(const std::string& folder) const {
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(test->Path(folder)))
            if (entry.path().filename().string().ends_with("-time.txt"))
                entries.insert(entry.path().filename().string() +
                               (entry.is_directory() ? "/" : ""));
        return entries;
    }

    QTemporaryDir documents;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<pellory::TForm1> window;
    pellory::TProjectsView* view = nullptr;
    pellory::TfrmTimeTrack* tracker = nullptr;
};

QTEST_MAIN(PelloryTimeFilesTest)
#include "pellory_time_files_test.moc"
