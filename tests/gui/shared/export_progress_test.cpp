// The export behind its progress dialog: what it tells the user when it ends.
#include "core/shared/file_io.h"
#include "gui/shared/data_export_runner.h"
#include "support/test_support.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::MessageCatcher;

namespace {

// Makes a part that yields one table with the column "A" and one row. The file name is captured by
// copy, because the function is called later, when the argument is gone.
core::TExportPart Part(const std::string& name, const std::string& file) {
    return {name, [file] { return std::vector<core::TCsvTable>{{file, {"A"}, {{"1"}}}}; }};
}

core::TExportPart FailingPart() {
    // The return type is spelled out because the body only throws. It would otherwise be deduced
    // as void, and the lambda would not fit the part's function.
    return {"Broken", []() -> std::vector<core::TCsvTable> {
                throw core::FileError("Cannot read file \"x.txt\".");
            }};
}

} // namespace

class ExportProgressTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points Qt's standard locations at separate folders, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theMessageCountsTheFilesWritten_data() {
        QTest::addColumn<int>("good");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("message");
        QTest::newRow("two") << 2 << false
                             << QStringLiteral("Export finished. 2 files written to %1.");
        QTest::newRow("one") << 1 << false
                             << QStringLiteral("Export finished. 1 file written to %1.");
        // The part that cannot be read comes first: the one after it is still written.
        QTest::newRow("a part that cannot be read, then one")
            << 1 << true
            << QStringLiteral("Export finished. 1 file written to %1.\n\nLeft out, as it could "
                              "not be read:\nCannot read file \"x.txt\".");
    }

    void theMessageCountsTheFilesWritten() {
        QFETCH(int, good);
        QFETCH(bool, fails);
        QFETCH(QString, message);
        QTemporaryDir out;
        std::vector<core::TExportPart> parts;
        if (fails)
            parts.push_back(FailingPart());
        // The parts share a name but get different files, part0.csv and part1.csv, so that none
        // overwrites another and the count on disk is right.
        for (int i = 0; i < good; ++i)
            parts.push_back(Part("Part", "part" + std::to_string(i) + ".csv"));
        // The catcher has to be in place before the export starts, since the message comes at its
        // end and nobody is there to close a box.
        MessageCatcher catcher;
        // One part left out is enough for false, even when the others were written.
        QCOMPARE(gui::ExportWithProgress(nullptr, out.path(), parts), !fails);
        QCOMPARE(catcher.messages.size(), std::size_t{1});
        QCOMPARE(catcher.messages.front().text, message.arg(QDir::toNativeSeparators(out.path())));
        // The files are counted in the folder itself, so the number in the message is checked
        // against what is really there.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), good);
    }
};

QTEST_MAIN(ExportProgressTest)
#include "export_progress_test.moc"
