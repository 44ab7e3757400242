// File > Export in the main window: what the user entered in the views reaches the CSV files,
// notes not yet written included, and a folder that cannot take the files says so and gets none.
#include "core/shared/csv.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using Rows = std::vector<std::vector<std::string>>;

class ExportTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        test->env.EndProgram = [] {};
        catcher = std::make_unique<testsupport::MessageCatcher>();
        window = testsupport::StartVemora(*test);
    }

    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void whatTheUserEnteredIsExported() {
        Open(TView::Weight);
        auto* weight = testsupport::Find<TDecimalSpinBox>(
            testsupport::Find<QWidget>(window.get(), "frmWeight"), "Weight_Today");
        weight->setFocus();
        weight->selectAll();
        QTest::keyClicks(weight, QStringLiteral("150.5"));
        emit weight->editingFinished();

        Open(TView::Basal);
        auto* basal = testsupport::Find<QTableWidget>(
            testsupport::Find<QWidget>(window.get(), "frmBasal"), "Basal_Chart");
        QTest::mouseClick(basal->viewport(), Qt::LeftButton, {},
                          basal->visualRect(basal->model()->index(12, 10)).center()); // 10 March

        // The click chose 10 March. Its journal note is written when another day is chosen; the
        // export must not wait for that.
        Open(TView::Note);
        auto* note = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("Headache, \"mild\""));

        QTemporaryDir out;
        ExportTo(out.path());
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Information);
        QVERIFY2(catcher->messages[0].text.startsWith(QStringLiteral("Export finished. 20 files")),
                 qPrintable(catcher->messages[0].text));

        const Rows weights = Read(out, "weight.csv");
        QCOMPARE(weights.size(), 2u);
        QCOMPARE(weights[1][0], std::string("2008-03-05"));
        QCOMPARE(weights[1][1], std::string("150.5"));
        const Rows readings = Read(out, "basal.csv");
        QCOMPARE(readings.size(), 2u);
        QCOMPARE(readings[1][0], std::string("2008-03-10"));
        QCOMPARE(readings[1][2], std::string("97.6"));
        QCOMPARE(Read(out, "journal.csv"),
                 (Rows{{"Date", "Text"}, {"2008-03-10", "Headache, \"mild\""}}));
        // The same day in drip's export: a day after today (the 5th), so only its note goes,
        // as drip refuses a later day with more.
        const Rows drip = Read(out, "drip.csv");
        QCOMPARE(drip.size(), 2u);
        QCOMPARE(drip[1][0], std::string("2008-03-10"));
        QCOMPARE(drip[1][1], std::string());
        QCOMPARE(drip[1][15], std::string("Headache, \"mild\""));
        // The note is still on screen, and in its file.
        QCOMPARE(note->toPlainText(), QStringLiteral("Headache, \"mild\""));
        QVERIFY(std::filesystem::exists(test->Path("Data/Notes/Y2008M3D10.txt")));
    }

    void aFolderThatCannotTakeTheFilesGetsNoneAndSaysWhy_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("a folder where the first file goes") << false;
    }

    void aFolderThatCannotTakeTheFilesGetsNoneAndSaysWhy() {
        QFETCH(bool, readOnly);
        if (readOnly && ::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir out;
        if (readOnly)
            std::filesystem::permissions(out.path().toStdString(),
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
        else
            QVERIFY(QDir(out.path()).mkdir(QStringLiteral("cycle_settings.csv")));
        ExportTo(out.path());
        QCOMPARE(catcher->messages.size(), 1u);
        QVERIFY(catcher->messages[0].icon == QMessageBox::Critical ||
                catcher->messages[0].icon == QMessageBox::Warning);
        QVERIFY2(catcher->messages[0].text.contains(QStringLiteral("cycle_settings.csv")),
                 qPrintable(catcher->messages[0].text));
        // No file, whole or in part, and no temporary file left behind.
        const QStringList left =
            QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        std::filesystem::permissions(out.path().toStdString(), std::filesystem::perms::owner_all);
    }

    void theFolderChooserOpensOnAFolderThatIsThere() {
        // The documents folder of a fresh account may not exist yet (the test's own, not the
        // user's).
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .removeRecursively();
        QStringList offered;
        testsupport::OnNextDialog([&offered](QWidget* dialog) {
            auto* chooser = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(chooser != nullptr);
            offered = chooser->selectedFiles();
            chooser->reject();
        });
        testsupport::Find<QAction>(window.get(), "mmExport")->trigger();
        QCOMPARE(offered.size(), 1);
        QVERIFY2(QFileInfo(offered[0]).isDir(), qPrintable(offered[0]));
        QVERIFY(catcher->messages.empty()); // cancelled: nothing written, nothing said
    }

private:
    void Open(TView view) {
        QTest::mouseClick(testsupport::Icon(window.get(), Row(view).Icon.Slot), Qt::LeftButton);
    }

    // File > Export, the folder chooser answered with `folder`.
    void ExportTo(const QString& folder) {
        testsupport::OnNextDialog([folder](QWidget* dialog) {
            auto* chooser = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(chooser != nullptr);
            chooser->setDirectory(folder);
            chooser->selectFile(folder);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        testsupport::Find<QAction>(window.get(), "mmExport")->trigger();
    }

    static Rows Read(const QTemporaryDir& out, const char* file) {
        return core::ReadCsv(
            testsupport::ReadFile(out.filePath(QLatin1String(file)).toStdString()));
    }

    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ExportTest)
#include "vemora_export_test.moc"
