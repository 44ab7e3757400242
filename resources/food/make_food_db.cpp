// Makes the shipped nutrient table: reads index.csv of the IFCT 2017 composition data set and
// writes its foods into a fresh SQLite database with the table `food`.
// Usage: make_food_db INDEX_CSV OUTPUT_DB

#include "core/shared/file_io.h"
#include "core/vemora/trackers/diet/food_table.h"
#include "gui/vemora/trackers/diet/food_database.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// The data set holds 528 to 542 foods; far fewer means the wrong file or a broken one.
constexpr std::size_t kFewestFoods = 500;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_food_db INDEX_CSV OUTPUT_DB\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString part = output + QStringLiteral(".part");
    try {
        std::string csv;
        if (!core::ReadWholeFile(argv[1], csv, std::size_t{64} << 20))
            throw std::runtime_error(std::string("there is no file ") + argv[1]);
        const std::vector<vemora::TFoodRecord> foods = vemora::ParseIfctCsv(csv);
        if (foods.size() < kFewestFoods)
            throw std::runtime_error("only " + std::to_string(foods.size()) +
                                     " foods in the data set");
        QFile::remove(part);
        {
            gui::TDatabase db(part);
            vemora::WriteFoods(db, foods);
        }
        QFile::remove(output);
        if (!QFile::rename(part, output))
            throw std::runtime_error("cannot write " + output.toStdString());
        std::printf("make_food_db: %zu foods written to %s\n", foods.size(), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        QFile::remove(part);
        std::fprintf(stderr, "make_food_db: %s\n", error.what());
        return 1;
    }
}
