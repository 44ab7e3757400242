/*
 * Keeps one SQLite file behind a named Qt connection and turns a failure to open, run or commit
 * into a DatabaseError. Statements pass through Exec, which prepares, binds the values in order
 * and runs; Rows, Value and the table queries build on it. A model's filter cannot bind values, so
 * FilterModel stores them in a temporary table and writes reads of that table into the filter
 * text. Handles and queries must be gone before Qt removes a connection, which is why some sit in
 * blocks of their own.
 */
#include "gui/shared/database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <atomic>

namespace gui {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// The values of model filters, kept in a table of the connection's own (a temporary table, never
// in the file): a model's filter is SQL text, and a value is never pasted into SQL text, so the
// filter reads each of its values from here by the model's key and the value's place.
const QString kBoundValues = QStringLiteral("temp.organizer_filter_values");
const char* const kFilterKey = "organizerFilterKey";

// Qt keeps connections by name for the whole process, and adding one under a name in use replaces
// it. The counter gives each database its own: organizer-database-1, then organizer-database-2.
QString ConnectionName() {
    static std::atomic<int> next{1};
    return QStringLiteral("organizer-database-%1").arg(next++);
}

// Falls back from the engine's text to the driver's and then to a fixed phrase, so the result is
// never empty. The constructor depends on this, since it takes an empty reason as success.
QString Reason(const QSqlError& error) {
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

} // namespace

QString ContainsPattern(const QString& keyword) {
    QString pattern = QStringLiteral("%");
    for (const QChar c : keyword) {
        // The backslash is escaped as well, as it is the escape character itself: the keyword
        // 50%_a becomes %50\%\_a%.
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

core::FileError DatabaseReadError(const QString& fileName, const DatabaseError& error) {
    const std::string file = fileName.toStdString();
    // Uses Reason() and not what(), whose text may already name the file and would repeat it here.
    return core::FileError("Cannot read the database \"" + file + "\": " + error.Reason(), file,
                           error.Reason());
}

TDatabase::TDatabase(const QString& fileName, TOpenMode mode)
    : fileName_(fileName), connectionName_(ConnectionName()) {
    // Tested before a connection is registered, so there is nothing to remove when this throws.
    if (!QSqlDatabase::isDriverAvailable(kDriver))
        OpenFailed(QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed"));
    QString reason;
    {
        // The handle and the probe live in this block so that both are destroyed before
        // removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connectionName_);
        db.setDatabaseName(fileName_);
        if (mode == TOpenMode::ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            reason = Reason(db.lastError());
        } else {
            // SQLite reads the file only when it first needs to: make it read the schema now, so
            // that a file that is no database is found out here.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                reason = Reason(probe.lastError());
        }
        if (!reason.isEmpty())
            db.close();
    }
    if (!reason.isEmpty()) {
        // No destructor runs for an object whose constructor throws, so the connection has to be
        // removed here.
        QSqlDatabase::removeDatabase(connectionName_);
        OpenFailed(reason);
    }
}

TDatabase::~TDatabase() {
    {
        // The argument false fetches the connection without opening it again if it is closed. The
        // block ends the handle's life before the connection is removed.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase TDatabase::Connection() const {
    return QSqlDatabase::database(connectionName_, false);
}

void TDatabase::OpenFailed(const QString& reason) const {
    throw DatabaseError("Cannot open the database \"" + fileName_.toStdString() +
                            "\": " + reason.toStdString(),
                        reason.toStdString());
}

void TDatabase::Fail(const QString& what, const QString& reason) const {
    throw DatabaseError(what.toStdString() + " in the database \"" + fileName_.toStdString() +
                            "\" failed: " + reason.toStdString(),
                        reason.toStdString());
}

QString TDatabase::Name(const QString& identifier) const {
    return Connection().driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

QSqlQuery TDatabase::Exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(Connection());
    // A statement with a syntax error or an unknown table fails here, one that breaks a constraint
    // fails at exec; both report the statement's text.
    if (!query.prepare(sql))
        Fail(QStringLiteral("The statement \"%1\"").arg(sql), Reason(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        Fail(QStringLiteral("The statement \"%1\"").arg(sql), Reason(query.lastError()));
    return query;
}

std::vector<std::vector<std::string>> TDatabase::Rows(const QString& sql) {
    QSqlQuery query = Exec(sql);
    std::vector<std::vector<std::string>> rows;
    // Known before the first row is fetched, so a result without rows needs no special case.
    const int columns = query.record().count();
    while (query.next()) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            const QVariant value = query.value(c);
            // The bytes of a BLOB are taken over directly, because toString would decode them and
            // could change text that is not UTF-8.
            row.push_back(value.typeId() == QMetaType::QByteArray
                              ? value.toByteArray().toStdString()
                              : value.toString().toStdString());
        }
        rows.push_back(std::move(row));
    }
    // next() returns false at the end of the rows and also on an error; without this test a broken
    // read would pass for a complete, shorter result.
    if (query.lastError().isValid())
        Fail(QStringLiteral("The statement \"%1\"").arg(sql), Reason(query.lastError()));
    return rows;
}

QVariant TDatabase::Value(const QString& sql, const QVariantList& values) {
    QSqlQuery query = Exec(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QString TDatabase::ContainsCondition(const QString& column) const {
    // The escape character must stay the one that ContainsPattern writes.
    return Name(column) + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

QSqlQuery TDatabase::SelectContaining(const QString& table, const QString& column,
                                      const QString& keyword) {
    return Exec(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Name(table), ContainsCondition(column)),
        {ContainsPattern(keyword)});
}

bool TDatabase::HasTable(const QString& table) {
    return Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = ?"),
                 {table})
               .toInt() > 0;
}

bool TDatabase::IsEmpty() {
    // SQLite's own objects start with sqlite_, and the underscore is escaped because it would
    // otherwise match any character. Temporary tables, such as the one FilterModel makes, are not
    // listed in sqlite_master and so do not count.
    return Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE "
                                "'sqlite\\_%' ESCAPE '\\'"))
               .toInt() == 0;
}

void TDatabase::CreateTableIfMissing(const QString& table, const QStringList& columns) {
    // The column definitions enter the statement as SQL text, unlike the table name, so a column
    // name that needs quotes must arrive quoted.
    Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
             .arg(Name(table), columns.join(QStringLiteral(", "))));
}

void TDatabase::Begin() {
    QSqlDatabase db = Connection();
    if (!db.transaction())
        Fail(QStringLiteral("Starting a transaction"), Reason(db.lastError()));
}

void TDatabase::Commit() {
    QSqlDatabase db = Connection();
    if (!db.commit()) {
        // The reason is read before the rollback, which may replace the last error. The rollback
        // is needed here because a failed commit can leave the transaction open, and Transaction
        // calls Commit outside its try block.
        const QString reason = Reason(db.lastError());
        db.rollback();
        Fail(QStringLiteral("Committing a transaction"), reason);
    }
}

void TDatabase::Rollback() {
    // The result is ignored: this runs while Transaction handles an exception, and throwing
    // another would hide the first.
    Connection().rollback();
}

std::unique_ptr<QSqlTableModel> TDatabase::TableModel(const QString& table, QObject* parent) {
    if (!HasTable(table))
        Fail(QStringLiteral("Opening the table \"%1\"").arg(table),
             QStringLiteral("there is no such table"));
    auto model = std::make_unique<QSqlTableModel>(parent, Connection());
    model->setTable(table);
    model->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!model->select())
        Fail(QStringLiteral("Reading the table \"%1\"").arg(table), Reason(model->lastError()));
    return model;
}

void TDatabase::FilterModel(QSqlTableModel& model, const QString& condition,
                            const QVariantList& values) {
    int key = model.property(kFilterKey).toInt();
    // A model without the property reads as 0, so keys start at 1. A model keeps its key for later
    // filters, which replace its stored values.
    if (key == 0) {
        key = nextFilterKey_++;
        model.setProperty(kFilterKey, key);
    }
    // Each `?` outside a quoted literal or name becomes a read of its value.
    QString filter;
    // For key 3, the condition Kind = '?' AND Name LIKE ? keeps its quoted question mark, and the
    // last one becomes (SELECT value FROM temp.organizer_filter_values WHERE model = 3 AND place =
    // 0). A doubled quote inside a literal closes it and opens it again at once, so it needs no
    // case of its own.
    int place = 0;
    QChar quote;
    for (const QChar c : condition) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            quote = c == u'[' ? QChar(u']') : c;
        } else if (c == u'?') {
            filter += QStringLiteral("(SELECT value FROM %1 WHERE model = %2 AND place = %3)")
                          .arg(kBoundValues)
                          .arg(key)
                          .arg(place++);
            continue;
        }
        filter += c;
    }
    // Checked before anything is stored, so a wrong count leaves the model's previous filter and
    // its values working.
    if (place != values.size())
        Fail(QStringLiteral("Filtering the table \"%1\"").arg(model.tableName()),
             QStringLiteral("the condition has %1 places for %2 values")
                 .arg(place)
                 .arg(values.size()));
    Exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (model INTEGER NOT NULL, "
                        "place INTEGER NOT NULL, value, PRIMARY KEY (model, place))")
             .arg(kBoundValues));
    // Clears the values of the model's previous filter; the new rows would otherwise collide with
    // them on the primary key.
    Exec(QStringLiteral("DELETE FROM %1 WHERE model = ?").arg(kBoundValues), {key});

    for (int i = 0; i < values.size(); ++i)
        Exec(QStringLiteral("INSERT INTO %1 (model, place, value) VALUES (?, ?, ?)")
                 .arg(kBoundValues),
             {key, i, values[i]});

    // A model that holds rows selects them again by itself when its filter is set; a second
    // select would read the whole table once more.
    const bool populated = model.query().isActive();
    // The values must be stored by now, as setting the filter on a populated model runs the query
    // immediately.
    model.setFilter(filter);
    if (populated ? model.lastError().isValid() : !model.select())
        Fail(QStringLiteral("Filtering the table \"%1\"").arg(model.tableName()),
             Reason(model.lastError()));
}

} // namespace gui
