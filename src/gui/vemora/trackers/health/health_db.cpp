/*
 * Opens the health database and hands out one editable model for each of its three tables.
 * OpenHealthTables starts from a closed state, checks that the file is a health database, creates
 * the missing tables, builds the models and sets the raw query pointers last. Those pointers
 * borrow what the private unique_ptr members own, and IsOpen reads one of them, so a failed open
 * reads as closed.
 */
#include "gui/vemora/trackers/health/health_db.h"

#include "core/shared/file_io.h"

#include <QSqlTableModel>

#include <algorithm>
#include <array>

namespace vemora {

namespace {

const QString kKey = QStringLiteral("id INTEGER PRIMARY KEY");
const QString kAppointments = QStringLiteral("Health_Appointments");
const QString kImmunizations = QStringLiteral("Health_Immunization");
const QString kPrescriptions = QStringLiteral("Health_Prescription");

// A database is ours when it holds one of our tables, or nothing at all (a new install).
bool IsHealthDatabase(gui::TDatabase& db) {
    const std::array tables = {kAppointments, kImmunizations, kPrescriptions};
    return std::ranges::any_of(tables,
                               [&db](const QString& table) { return db.HasTable(table); }) ||
           db.IsEmpty();
}

} // namespace

TDB1::TDB1() = default;

TDB1::~TDB1() {
    Close();
}

// The models go before the database they read.
void TDB1::Close() {
    // The borrowed pointers are cleared before their owners, so IsOpen is already false while the
    // models are being destroyed.
    Health_Appointments_Query = nullptr;
    Health_Immunization_Query = nullptr;
    Health_Prescription_Query = nullptr;
    appointments_.reset();
    immunizations_.reset();
    prescriptions_.reset();
    db_.reset();
}

void TDB1::OpenHealthTables(const std::string& dbDir) {
    Close();
    const std::string file = dbDir + "health.db";
    try {
        db_ = std::make_unique<gui::TDatabase>(QString::fromStdString(file));
        if (!IsHealthDatabase(*db_)) {
            // The handler below takes gui::DatabaseError, not this FileError, so the database has
            // to be closed here before throwing.
            Close();
            throw core::FileError(file + " is not a Vemora health database");
        }
        // One transaction covers the three tables, so that a failure at the last does not leave
        // the first two behind.
        db_->Transaction([this] {
            db_->CreateTableIfMissing(kAppointments,
                                      {kKey, "StartTime TEXT", "Doctor TEXT", "Reason TEXT"});
            db_->CreateTableIfMissing(kImmunizations,
                                      {kKey, "Vaccines TEXT", "Date_Received TEXT"});
            db_->CreateTableIfMissing(
                kPrescriptions,
                {kKey, "Date_Start_End TEXT", "Medication_Dosage TEXT", "Special_Notes TEXT"});
        });
        appointments_ = db_->TableModel(kAppointments);
        prescriptions_ = db_->TableModel(kPrescriptions);
        immunizations_ = db_->TableModel(kImmunizations);
    } catch (const gui::DatabaseError& error) {
        Close();
        throw core::FileError(error.what(), file, error.Reason());
    }
    Health_Appointments_Query = appointments_.get();
    Health_Prescription_Query = prescriptions_.get();
    Health_Immunization_Query = immunizations_.get();
}

} // namespace vemora
