#pragma once

#include "core/shared/file_io.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QObject;
class QSqlDatabase;
class QSqlTableModel;

namespace gui {

// A database that cannot be opened or a statement that fails. The message names the file and
// the reason, so that the view can show it as it stands.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DatabaseError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}

    // Why it failed, as the engine says it ("file is not a database"); the whole message when
    // the error was raised with its message only.
    std::string Reason() const { return reason_.empty() ? what() : reason_; }

private:
    std::string reason_;
};

// The error of a database the export could not read, naming the file: "Cannot read the database
// "…/health.db": file is not a database".
core::FileError DatabaseReadError(const QString& fileName, const DatabaseError& error);

// The LIKE pattern that finds `keyword` anywhere in a text, every character of it taken
// literally (its %, _ and \ included), for a condition `... LIKE ? ESCAPE '\'`.
QString ContainsPattern(const QString& keyword);

// One SQLite database file on a connection of its own, so that several can be open at once. Every
// value reaches SQLite as a bound parameter: statements hold `?` where values go, and the values
// come separately, in order. Queries and models made here must be gone before the database.
class TDatabase {
public:
    // Write: the file is made when there is none. ReadOnly: nothing done through the connection
    // can change the file, and a missing file is not made.
    enum class TOpenMode { Write, ReadOnly };
    // Opens the file. Throws DatabaseError when it cannot be opened or is not a database (the
    // file is then left as it was).
    explicit TDatabase(const QString& fileName, TOpenMode mode = TOpenMode::Write);
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    const QString& FileName() const { return fileName_; }
    QSqlDatabase Connection() const;

    // A table or column name quoted for SQL.
    QString Name(const QString& identifier) const;

    // Every row `sql` selects, each value as text (NULL as empty): a BLOB as its bytes, so that
    // a column selected as CAST(column AS BLOB) comes as stored, whatever its encoding; any other
    // value as UTF-8. Throws DatabaseError.
    std::vector<std::vector<std::string>> Rows(const QString& sql);

    // Prepares `sql`, binds `values` to its `?` in order and runs it; the query is positioned
    // before its first row. Throws DatabaseError when the statement fails.
    QSqlQuery Exec(const QString& sql, const QVariantList& values = {});
    // The first column of the first row; a null QVariant when there is no row.
    QVariant Value(const QString& sql, const QVariantList& values = {});

    // The condition `column LIKE ? ESCAPE '\'`, to be bound to ContainsPattern(keyword): true
    // where the column holds the keyword literally, letter case of A to Z ignored.
    QString ContainsCondition(const QString& column) const;
    // Every row of `table` whose `column` holds `keyword`; an empty keyword finds every row.
    QSqlQuery SelectContaining(const QString& table, const QString& column, const QString& keyword);

    bool HasTable(const QString& table);
    // True when the database holds no table, index, view or trigger of its own, as a new or
    // empty file does.
    bool IsEmpty();
    // Creates `table` with `columns` (each a column definition such as "Doctor TEXT") when the
    // database has no table of that name; an existing table is left as it is.
    void CreateTableIfMissing(const QString& table, const QStringList& columns);

    // Runs `work` in one transaction: committed when it returns, rolled back when it throws (the
    // exception goes on to the caller) or when the commit fails (DatabaseError).
    template <class Work> void Transaction(Work&& work) {
        Begin();
        try {
            work();
        } catch (...) {
            Rollback();
            throw;
        }
        Commit();
    }

    // An editable model of all rows of `table`, selected, for a grid with add and delete; its
    // changes are written when the current row changes (QSqlTableModel::OnRowChange). Throws
    // DatabaseError when the table does not exist.
    std::unique_ptr<QSqlTableModel> TableModel(const QString& table, QObject* parent = nullptr);
    // Shows only the rows of `model` (made by TableModel) that meet `condition`, whose `?` take
    // `values` in order, and selects them; the filter stays through later selects and edits.
    // An empty condition shows every row again.
    void FilterModel(QSqlTableModel& model, const QString& condition,
                     const QVariantList& values = {});

private:
    [[noreturn]] void OpenFailed(const QString& reason) const;
    [[noreturn]] void Fail(const QString& what, const QString& reason) const;
    void Begin();
    void Commit();
    void Rollback();

    QString fileName_;
    QString connectionName_;
    int nextFilterKey_ = 1;
};

} // namespace gui
