/*
 * Opens an SQLite file read-only under a connection name of its own and returns query results as
 * strings. Qt keeps connections in a global registry, so the object stores only the name and looks
 * the connection up for each query. The constructor proves the file readable with a first
 * statement, and each failure goes through Fail, which throws with the file and the reason.
 */
#include "gui/shared/read_only_database.h"

#include "core/shared/file_io.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace gui {

namespace {

QString ConnectionName() {
    // Two connections under one name would replace each other in Qt's registry; the atomic counter
    // keeps names apart across threads too: 1, then 2, and so on.
    static std::atomic<int> next{1};
    return QStringLiteral("organizer-read-only-%1").arg(next++);
}

QString Reason(const QSqlError& error) {
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

} // namespace

TReadOnlyDatabase::TReadOnlyDatabase(const QString& fileName)
    : fileName_(fileName), connectionName_(ConnectionName()) {
    // The reason is carried out of the block below, because a connection may be removed only when
    // no QSqlDatabase or QSqlQuery still uses it.
    QString reason;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(fileName_);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.isValid()) {
            reason = QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed");
        } else if (!db.open()) {
            reason = Reason(db.lastError());
        } else {
            // SQLite reads the file only when it first needs to: a file that is no database is
            // found out by the first statement.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                reason = Reason(probe.lastError());
        }
        if (!reason.isEmpty())
            db.close();
    }
    if (!reason.isEmpty()) {
        // A constructor that throws gets no destructor call, so the connection has to be removed
        // here.
        QSqlDatabase::removeDatabase(connectionName_);
        Fail(reason);
    }
}

TReadOnlyDatabase::~TReadOnlyDatabase() {
    {
        // False keeps the lookup from opening the connection again just to close it.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void TReadOnlyDatabase::Fail(const QString& reason) const {
    const std::string file = fileName_.toStdString();
    throw core::FileError("Cannot read the database \"" + file + "\": " + reason.toStdString(),
                          file, reason.toStdString());
}

bool TReadOnlyDatabase::HasTable(const QString& table) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = ?"));
    query.addBindValue(table);
    // A count gives one row even when nothing matches, so a missing row is a failure and not a
    // "no".
    if (!query.exec() || !query.next())
        Fail(Reason(query.lastError()));
    return query.value(0).toInt() > 0;
}

std::vector<std::vector<std::string>> TReadOnlyDatabase::Rows(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // Rows are read once from first to last, so the driver need not keep those already passed.
    query.setForwardOnly(true);
    if (!query.exec(sql))
        Fail(Reason(query.lastError()));
    std::vector<std::vector<std::string>> rows;
    const int columns = query.record().count();
    while (query.next()) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            const QVariant value = query.value(c);
            // Bytes are copied unconverted: a stored E9 stays that one byte, where going through
            // QString would decode and encode it again.
            row.push_back(value.typeId() == QMetaType::QByteArray
                              ? value.toByteArray().toStdString()
                              : value.toString().toStdString());
        }
        rows.push_back(std::move(row));
    }
    // next() returns false both at the end and on an error part way; without this check a broken
    // read would pass for a short table.
    if (query.lastError().isValid())
        Fail(Reason(query.lastError()));
    return rows;
}

} // namespace gui
