// The nutrient table over the USDA SR files (8,463 foods): their import into a fresh database,
// and a keyword search in the search window up to its drawn result list.
// The files are read from $VEMORA_USDA_SR, else from the folder the build was told of.

#include "gui/vemora/trackers/diet/food_database.h"
#include "gui/vemora/trackers/diet/usda_form.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both paths are set in main before the benchmarks run, because a registered benchmark function
// receives nothing but its state.
QString g_usda;
QString g_database;

void BM_UsdaImport(benchmark::State& state) {
    QTemporaryDir folder;
    int foods = 0;
    for (auto _ : state) {
        // Deleting the last database is kept out of the timing. The database object of the
        // previous pass is already destroyed here, as it lives inside the loop body.
        state.PauseTiming();
        const QString file = folder.filePath(QStringLiteral("food.db"));
        QFile::remove(file);
        state.ResumeTiming();
        gui::TDatabase db(file);
        foods = vemora::ImportUsdaFolder(db, g_usda);
    }
    state.counters["foods"] = foods;
}
BENCHMARK(BM_UsdaImport)->Unit(benchmark::kMillisecond);

void BM_KeywordSearchWithResultList(benchmark::State& state) {
    vemora::TfrmUSDA form(g_database);
    form.resize(860, 560);
    form.show();
    // Handles the events that showing the window has queued, so that the first search does not pay
    // for them.
    QApplication::processEvents();
    auto* model = static_cast<QSqlTableModel*>(form.DBGrid2->model());
    const QString keywords[] = {QStringLiteral("cheese"), QStringLiteral("chicken")};
    int i = 0;
    int rows = 0;
    for (auto _ : state) {
        // The two words take turns because a line edit given the text it already holds does not
        // signal a change, so a repeated word would start no search that way.
        form.Search_Keyword->setText(keywords[i++ % 2]);
        // A Qt SQL model may fetch its rows in batches, and rowCount counts just those fetched so
        // far. The loop brings in the rest, so the time and the count cover the full result.
        while (model->canFetchMore())
            model->fetchMore();
        // repaint draws at once, inside the measured pass, where update would leave the drawing to
        // a later event.
        form.DBGrid2->viewport()->repaint();
        rows = model->rowCount();
    }
    // This is the count of the last search alone, so it depends on which of the two words came
    // last.
    state.counters["rows"] = rows;
}
BENCHMARK(BM_KeywordSearchWithResultList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value from the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_usda = qEnvironmentVariableIsSet("VEMORA_USDA_SR") ? qEnvironmentVariable("VEMORA_USDA_SR")
                                                         : QStringLiteral(USDA_SR_DIR);
    // One file stands for the whole set. Without it the program ends with 0, so a machine without
    // the data does not report a failure.
    if (!QFileInfo::exists(g_usda + QStringLiteral("/ABBREV.txt"))) {
        std::printf("nutrient_table_bench: no USDA SR files in %s; nothing measured\n",
                    qPrintable(g_usda));
        return 0;
    }
    QTemporaryDir folder;
    g_database = folder.filePath(QStringLiteral("food.db"));
    {
        // The inner block closes this database before the search benchmark opens the same file.
        // The folder itself lives until main returns, after the last benchmark.
        gui::TDatabase db(g_database);
        vemora::ImportUsdaFolder(db, g_usda);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
