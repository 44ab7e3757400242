#pragma once

#include <QString>

#include <string>
#include <vector>

namespace gui {

// An SQLite file opened for reading only, on a connection of its own: nothing read through it
// can change the file, and a missing file is not made. For the export, which looks and never
// writes.
class TReadOnlyDatabase {
public:
    // Throws core::FileError naming the file and the reason when it cannot be opened or is no
    // database.
    explicit TReadOnlyDatabase(const QString& fileName);
    ~TReadOnlyDatabase();
    TReadOnlyDatabase(const TReadOnlyDatabase&) = delete;
    TReadOnlyDatabase& operator=(const TReadOnlyDatabase&) = delete;

    bool HasTable(const QString& table);
    // Every row `sql` selects, each value as text (NULL as empty): a BLOB as its bytes, so that
    // a column selected as CAST(column AS BLOB) comes as stored, whatever its encoding; any other
    // value as UTF-8. Throws core::FileError.
    std::vector<std::vector<std::string>> Rows(const QString& sql);

private:
    [[noreturn]] void Fail(const QString& reason) const;

    QString fileName_;
    QString connectionName_;
};

} // namespace gui
