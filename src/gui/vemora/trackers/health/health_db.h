#pragma once

#include "gui/shared/database.h"

#include <QString>

#include <memory>

class QSqlTableModel;

namespace vemora {

// The health tables in the database folder: appointments, immunizations and prescriptions,
// each read through an editable model of all its rows.
class TDB1 {
public:
    TDB1();
    ~TDB1();

    // Opens the health database in `dbDir`, creating it when missing. False when it cannot be
    // opened (a locked or damaged file is left as it is); InitError then says why.
    bool Init(const std::string& dbDir);
    const QString& InitError() const { return initError_; }

    // Creates the tables that are missing and opens their models, appointments, prescriptions
    // and immunizations in that order. Throws gui::DatabaseError.
    void OpenHealthTables();

    QSqlTableModel* Health_Appointments_Query = nullptr;
    QSqlTableModel* Health_Immunization_Query = nullptr;
    QSqlTableModel* Health_Prescription_Query = nullptr;

private:
    std::unique_ptr<gui::TDatabase> db_;
    std::unique_ptr<QSqlTableModel> appointments_;
    std::unique_ptr<QSqlTableModel> immunizations_;
    std::unique_ptr<QSqlTableModel> prescriptions_;
    QString initError_;
};

} // namespace vemora
