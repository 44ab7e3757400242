/*
 * Supplies the export with the data kept in databases. ExportDatabaseReaders bundles two
 * callbacks, which ExportPartsWithDatabases hands on to ExportParts; the health database is opened
 * when its callback runs, not when it is made. That callback reads three tables into rows of raw
 * values.
 */
#include "gui/vemora/export/database_export.h"

#include "gui/shared/database.h"
#include "gui/vemora/trackers/diet/food_database.h"

#include <QFileInfo>

namespace vemora {

namespace {

// The rows of `table`'s columns in the order they were entered, each value as stored (text
// another program wrote in an 8-bit code page included); none when the database has no such
// table (a new install that never opened the health view).
std::vector<std::vector<std::string>> HealthRows(gui::TDatabase& db, const QString& table,
                                                 const QStringList& columns) {
    if (!db.HasTable(table))
        return {};
    // The cast makes SQLite hand over the stored bytes. For the immunizations the list becomes
    // "CAST(Vaccines AS BLOB), CAST(Date_Received AS BLOB)". Table and column names enter the
    // statement as they stand, so they have to be fixed identifiers.
    QStringList selected;
    for (const QString& column : columns)
        selected << QStringLiteral("CAST(%1 AS BLOB)").arg(column);
    return db.Rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY id")
                       .arg(selected.join(QStringLiteral(", ")), table));
}

THealthRecords ReadHealthRecords(const std::string& dbDir) {
    // The file name is appended directly, so dbDir has to end with a separator.
    const QString file = QString::fromStdString(dbDir) + QStringLiteral("health.db");
    // No file means no records yet, which is an empty result and not an error.
    if (!QFileInfo::exists(file))
        return {};
    try {
        gui::TDatabase db(file, gui::TDatabase::TOpenMode::ReadOnly);
        THealthRecords records;
        records.Appointments = HealthRows(
            db, QStringLiteral("Health_Appointments"),
            {QStringLiteral("StartTime"), QStringLiteral("Doctor"), QStringLiteral("Reason")});
        records.Immunizations =
            HealthRows(db, QStringLiteral("Health_Immunization"),
                       {QStringLiteral("Vaccines"), QStringLiteral("Date_Received")});
        records.Prescriptions =
            HealthRows(db, QStringLiteral("Health_Prescription"),
                       {QStringLiteral("Date_Start_End"), QStringLiteral("Medication_Dosage"),
                        QStringLiteral("Special_Notes")});
        return records;
    } catch (const gui::DatabaseError& error) {
        // Passes the error on together with the file it came from.
        throw gui::DatabaseReadError(file, error);
    }
}

} // namespace

TDatabaseReaders ExportDatabaseReaders(const TDir& dir) {
    TDatabaseReaders readers;
    // Both lambdas capture copies, so they don't refer to the caller's `dir` when they run later.
    readers.HealthRecords = [dbDir = dir.DBDir] { return ReadHealthRecords(dbDir); };
    readers.FoodsNumberedF = [dir] { return ReadFoodsNumberedF(dir); };
    return readers;
}

std::vector<core::TExportPart> ExportPartsWithDatabases(const TDir& dir, const core::Locale& locale,
                                                        core::TDateTime today,
                                                        std::optional<TExportSettings> settings) {
    return ExportParts(dir, locale, today, std::move(settings), ExportDatabaseReaders(dir));
}

} // namespace vemora
