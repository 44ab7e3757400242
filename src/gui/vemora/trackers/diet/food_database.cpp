/*
 * Keeps the food table in an SQL database file: it finds or copies the file, creates the table,
 * and moves records in and out. An import reads and parses three text files completely, then hands
 * the records to WriteFoods, which makes sure the table exists and writes them in one transaction.
 * The order of kFoodColumns ties the parts together, since table creation, inserting and reading
 * back all go through it and match values by position.
 */
#include "gui/vemora/trackers/diet/food_database.h"

#include "core/shared/file_io.h"
#include "core/vemora/dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace vemora {

namespace {

// The SR files are a few megabytes; anything far beyond is not one of them.
constexpr std::size_t kUsdaFileLimit = std::size_t{256} << 20;

// Tries the name as given and then in small letters, for file systems that tell the two apart. The
// error carries the name as given, whichever was tried last.
std::string ReadUsdaFile(const QString& folder, const QString& name) {
    // The files come as the USDA ships them, but a copy may have lost the capitals.
    QString path = QDir(folder).filePath(name);
    if (!QFileInfo::exists(path))
        path = QDir(folder).filePath(name.toLower());
    std::string content;
    if (!core::ReadWholeFile(path.toStdString(), content, kUsdaFileLimit))
        throw TFoodFileError("The folder \"" + folder.toStdString() + "\" has no " +
                             name.toStdString());
    return content;
}

} // namespace

// The parts are simply joined, so DBDir must end with a separator.
QString FoodDatabaseFile(const TDir& dir) {
    return QString::fromStdString(dir.DBDir) + QString::fromLatin1(kFoodDatabaseName);
}

void CopyShippedFoodDatabase(const TDir& dir) {
    const QString target = FoodDatabaseFile(dir);
    const QString shipped =
        QString::fromStdString(dir.InstallDir() + "DB/") + QString::fromLatin1(kFoodDatabaseName);
    // An existing database is left untouched, whatever its contents, so foods added by the user
    // survive.
    if (QFileInfo::exists(target) || !QFileInfo::exists(shipped) ||
        QFileInfo(shipped).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return;
    QDir().mkpath(QString::fromStdString(dir.DBDir));
    // A copy beside the target, renamed into place, so that a broken copy never stands there.
    const QString part = target + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a part file left by an interrupted run would block
    // every later copy.
    QFile::remove(part);
    if (QFile::copy(shipped, part)) {
        // The copy takes over the permissions of the shipped file, which may be read-only in an
        // installation folder; the owner needs write access to add foods.
        QFile(part).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!QFile::rename(part, target))
            QFile::remove(part);
    }
}

// Can be called on each write, since the table and the index are created only when missing.
void EnsureFoodTable(gui::TDatabase& db) {
    QStringList columns;
    for (std::string_view column : kFoodColumns) {
        QString definition =
            db.Name(QString::fromLatin1(column.data(), column.size())) + QStringLiteral(" TEXT");
        // The key makes a food number unique, and INSERT OR REPLACE in WriteFoods depends on it:
        // without the key the same food would be added a second time.
        if (column == "NDB_No")
            definition += QStringLiteral(" NOT NULL PRIMARY KEY");
        columns << definition;
    }
    db.CreateTableIfMissing(QStringLiteral("food"), columns);
    db.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ByLong_Desc ON food (Long_Desc)"));
}

void WriteFoods(gui::TDatabase& db, const std::vector<TFoodRecord>& foods,
                const TProgress& progress) {
    EnsureFoodTable(db);
    const int total = static_cast<int>(foods.size());
    db.Transaction([&] {
        // Prepared once and executed for each food with new values. The column names and the
        // placeholders are built in the same loop, so their numbers always agree.
        QSqlQuery insert(db.Connection());
        QStringList names, places;
        for (std::string_view column : kFoodColumns) {
            names << db.Name(QString::fromLatin1(column.data(), column.size()));
            places << QStringLiteral("?");
        }
        const QString sql =
            QStringLiteral("INSERT OR REPLACE INTO food (%1) VALUES (%2)")
                .arg(names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
        if (!insert.prepare(sql))
            throw gui::DatabaseError("Preparing the import failed");
        for (int i = 0; i < total; ++i) {
            // FoodValues must give its values in the order of kFoodColumns, because they are bound
            // by position.
            const std::vector<std::string> values = FoodValues(foods[i]);
            for (int v = 0; v < static_cast<int>(values.size()); ++v)
                insert.bindValue(v, QString::fromStdString(values[v]));
            // Throwing leaves the transaction's function early, so the foods already inserted are
            // not kept.
            if (!insert.exec())
                throw gui::DatabaseError("Writing the food \"" + foods[i].NDB_No +
                                         "\" failed: " + insert.lastError().text().toStdString());
            // Reports the first food, then every 250th after it, and the last: 600 foods give 1,
            // 251, 501 and 600. An empty list gives no report.
            if (progress && (i % 250 == 0 || i + 1 == total))
                progress(i + 1, total);
        }
    });
}

std::vector<TFoodRecord> ReadFoodsNumberedF(const TDir& dir) {
    const QString file = FoodDatabaseFile(dir);
    if (!QFileInfo::exists(file))
        return {};
    // As stored: a name written by an older installation may be in its 8-bit code page.
    QStringList columns;
    // The cast hands over the stored bytes without decoding them as text.
    for (std::string_view column : kFoodColumns)
        columns << QStringLiteral("CAST(\"%1\" AS BLOB)")
                       .arg(QString::fromLatin1(column.data(), column.size()));
    std::vector<std::vector<std::string>> rows;
    try {
        gui::TDatabase db(file, gui::TDatabase::TOpenMode::ReadOnly);
        if (!db.HasTable(QStringLiteral("food")))
            return {};
        rows = db.Rows(QStringLiteral("SELECT %1 FROM food WHERE NDB_No LIKE 'F%'")
                           .arg(columns.join(QStringLiteral(", "))));
    } catch (const gui::DatabaseError& error) {
        // Rethrown with the file name added, so the message tells which database could not be
        // read.
        throw gui::DatabaseReadError(file, error);
    }
    std::vector<TFoodRecord> foods;
    // Filled by position: the fields of TFoodRecord and the first eleven entries of kFoodColumns
    // must stay in the same order.
    for (const std::vector<std::string>& row : rows)
        foods.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8],
                         row[9], row[10]});
    return foods;
}

int ImportUsdaFolder(gui::TDatabase& db, const QString& folder, const TProgress& progress) {
    // All three files are read and parsed before the database is touched, so a missing or
    // malformed file leaves the table unchanged.
    const std::string abbrev = ReadUsdaFile(folder, QStringLiteral("ABBREV.txt"));
    const std::string des = ReadUsdaFile(folder, QStringLiteral("FOOD_DES.txt"));
    const std::string groups = ReadUsdaFile(folder, QStringLiteral("FD_GROUP.txt"));
    const std::vector<TFoodRecord> foods = ParseUsdaFiles(abbrev, des, groups);
    WriteFoods(db, foods, progress);
    return static_cast<int>(foods.size());
}

} // namespace vemora
