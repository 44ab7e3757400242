#include "gui/vemora/trackers/health/health_db.h"

#include <QSqlTableModel>

namespace vemora {

namespace {

const QString kKey = QStringLiteral("id INTEGER PRIMARY KEY");

} // namespace

TDB1::TDB1() = default;

// The models go before the database they read.
TDB1::~TDB1() {
    appointments_.reset();
    immunizations_.reset();
    prescriptions_.reset();
    db_.reset();
}

bool TDB1::Init(const std::string& dbDir) {
    try {
        db_ = std::make_unique<gui::TDatabase>(QString::fromStdString(dbDir + "health.db"));
        return true;
    } catch (const gui::DatabaseError& error) {
        initError_ = QString::fromUtf8(error.what());
        return false;
    }
}

void TDB1::OpenHealthTables() {
    if (!db_)
        throw gui::DatabaseError(initError_.toStdString());
    db_->Transaction([this] {
        db_->CreateTableIfMissing(QStringLiteral("Health_Appointments"),
                                  {kKey, "StartTime TEXT", "Doctor TEXT", "Reason TEXT"});
        db_->CreateTableIfMissing(QStringLiteral("Health_Immunization"),
                                  {kKey, "Vaccines TEXT", "Date_Received TEXT"});
        db_->CreateTableIfMissing(
            QStringLiteral("Health_Prescription"),
            {kKey, "Date_Start_End TEXT", "Medication_Dosage TEXT", "Special_Notes TEXT"});
    });
    appointments_ = db_->TableModel(QStringLiteral("Health_Appointments"));
    Health_Appointments_Query = appointments_.get();
    prescriptions_ = db_->TableModel(QStringLiteral("Health_Prescription"));
    Health_Prescription_Query = prescriptions_.get();
    immunizations_ = db_->TableModel(QStringLiteral("Health_Immunization"));
    Health_Immunization_Query = immunizations_.get();
}

} // namespace vemora
