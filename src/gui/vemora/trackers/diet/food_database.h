#pragma once

#include "core/vemora/trackers/diet/food_table.h"
#include "gui/shared/database.h"

#include <QString>

#include <functional>
#include <vector>

namespace vemora {

class TDir;

// The nutrient table `food` in DB/food.db: opening it, filling it and importing into it.
inline constexpr const char* kFoodDatabaseName = "food.db";
QString FoodDatabaseFile(const TDir& dir);

// Copies the shipped database into the data folder when the data folder has none; a copy that
// fails is not reported (the search then says what it finds).
void CopyShippedFoodDatabase(const TDir& dir);

// Creates the table and its description index when the database has none.
void EnsureFoodTable(gui::TDatabase& db);

// Called now and then while foods are written: how many of how many.
using TProgress = std::function<void(int done, int total)>;

// Adds the foods, replacing those with the same number, all in one transaction: when anything
// fails the table stays as it was.
void WriteFoods(gui::TDatabase& db, const std::vector<TFoodRecord>& foods,
                const TProgress& progress = {});

// The foods of the data folder's nutrient table whose number begins with "F", read without
// changing the file; none when there is no such file or table. Throws core::FileError naming the
// file when it cannot be read.
std::vector<TFoodRecord> ReadFoodsNumberedF(const TDir& dir);

// Reads ABBREV.txt, FOOD_DES.txt and FD_GROUP.txt from `folder` and writes their foods. Throws
// TFoodFileError, core::FileError or gui::DatabaseError with a message that says what is wrong;
// nothing is imported then. Returns the number of foods.
int ImportUsdaFolder(gui::TDatabase& db, const QString& folder, const TProgress& progress = {});

} // namespace vemora
