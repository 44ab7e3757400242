#pragma once

#include "gui/shared/database.h"

#include <QString>

#include <memory>
#include <string>

class QSqlTableModel;

namespace vemora {

// The health tables in the database folder: appointments, immunizations and prescriptions,
// each read through an editable model of all its rows.
class TDB1 {
public:
    TDB1();
    ~TDB1();

    // Opens "health.db" in `dbDir` (made when missing), creates the tables that are missing and
    // opens their models, appointments, prescriptions and immunizations in that order. A
    // database that holds something of its own but none of the health tables is another
    // program's and is refused. Throws core::FileError naming the file and the reason; the file
    // is then left as it was and nothing stays open.
    void OpenHealthTables(const std::string& dbDir);
    bool IsOpen() const { return Health_Immunization_Query != nullptr; }

    QSqlTableModel* Health_Appointments_Query = nullptr;
    QSqlTableModel* Health_Immunization_Query = nullptr;
    QSqlTableModel* Health_Prescription_Query = nullptr;

private:
    void Close();

    std::unique_ptr<gui::TDatabase> db_;
    std::unique_ptr<QSqlTableModel> appointments_;
    std::unique_ptr<QSqlTableModel> immunizations_;
    std::unique_ptr<QSqlTableModel> prescriptions_;
};

} // namespace vemora
