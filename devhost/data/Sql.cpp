#include "Sql.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlError>
#include <QtSql/QSqlRecord>

#include <atomic>

namespace devdata {

namespace {

QString newConnectionName()
{
    static std::atomic_int count = 0;
    return QStringLiteral("talvix-data-%1").arg(++count);
}

// The first line alone: PostgreSQL goes on with the statement and its codes.
StoreError storeError(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    QString reason = text.trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
    if (reason.startsWith(QLatin1String("ERROR: ")))
        reason.remove(0, 7);
    return StoreError(reason);
}

bool isPostgresUrl(const QString &url)
{
    return url.startsWith(QLatin1String("postgres://")) || url.startsWith(QLatin1String("postgresql://"));
}

} // namespace

StoreError::StoreError(const QString &text)
    : std::runtime_error(text.toStdString())
{ }

QString StoreError::text() const
{
    return QString::fromUtf8(what());
}

Connection::Connection(const QString &url)
    : m_connectionName(newConnectionName())
{
    try {
        if (isPostgresUrl(url))
            openPostgres(url);
        else
            openSqlite(url);
    } catch (...) {
        m_database = {};
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

Connection::~Connection()
{
    m_database.close();
    m_database = {};
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Connection::openSqlite(const QString &path)
{
    m_displayName = path;
    if (path.isEmpty())
        throw StoreError(QStringLiteral("The name of the database is empty."));
    if (QFileInfo(path).isDir())
        throw StoreError(QStringLiteral("%1 is a folder, not a database.").arg(path));
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!m_database.open())
        throw StoreError(QStringLiteral("The database %1 cannot be opened: %2.")
                             .arg(path, storeError(m_database.lastError()).text()));
}

void Connection::openPostgres(const QString &url)
{
    const QUrl parts(url);
    m_displayName = parts.toDisplayString(QUrl::RemovePassword);
    if (!parts.isValid() || parts.path().size() < 2)
        throw StoreError(QStringLiteral("%1 does not name a database; it is written "
                                        "postgres://user:password@host:port/database.")
                             .arg(m_displayName));
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    m_database.setHostName(parts.host());
    m_database.setPort(parts.port(5432));
    m_database.setUserName(parts.userName());
    m_database.setPassword(parts.password());
    m_database.setDatabaseName(parts.path().mid(1));
    if (!m_database.open())
        throw StoreError(QStringLiteral("The database %1 cannot be opened: %2.")
                             .arg(m_displayName, storeError(m_database.lastError()).text()));
}

bool Connection::isSqlite() const
{
    return m_database.driverName() == QLatin1String("QSQLITE");
}

void Connection::execute(const QString &sql)
{
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        throw storeError(query.lastError());
}

QStringList Connection::tableNames()
{
    // QSqlDatabase::tables() would hide that the file cannot be read.
    Query tables(*this,
        isSqlite()
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
            : QStringLiteral("SELECT tablename AS name FROM pg_tables WHERE schemaname = current_schema()"));
    tables.run();
    QStringList names;
    while (tables.next())
        names.append(tables.text("name"));
    return names;
}

QString Connection::clusteredTable() const
{
    return isSqlite() ? QStringLiteral(" WITHOUT ROWID") : QString();
}

void Connection::tune()
{
    if (isSqlite()) {
        execute(QStringLiteral("PRAGMA cache_size = -65536"));
        execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }
}

void Connection::relaxForBulkWork()
{
    if (isSqlite()) {
        execute(QStringLiteral("PRAGMA synchronous = OFF"));
        execute(QStringLiteral("PRAGMA cache_size = -262144"));
    } else {
        execute(QStringLiteral("SET synchronous_commit = OFF"));
    }
}

Query::Query(Connection &connection, const QString &sql)
    : m_query(connection.database())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        throw storeError(m_query.lastError());
}

Query &Query::bind(const QVariant &value)
{
    m_query.bindValue(m_bound++, value);
    return *this;
}

Query &Query::start()
{
    m_bound = 0;
    if (!m_query.exec())
        throw storeError(m_query.lastError());
    if (m_query.isSelect() && m_columns.isEmpty()) {
        const QSqlRecord record = m_query.record();
        for (int column = 0; column < record.count(); ++column)
            m_columns.append(record.fieldName(column));
    }
    return *this;
}

bool Query::next()
{
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        throw storeError(m_query.lastError());
    return false;
}

QVariant Query::value(const char *column) const
{
    const qsizetype position = m_columns.indexOf(QLatin1String(column));
    if (position < 0)
        throw StoreError(QStringLiteral("The answer has no column %1.").arg(QLatin1String(column)));
    return m_query.value(static_cast<int>(position));
}

int Query::integer(const char *column) const
{
    return value(column).toInt();
}

qint64 Query::number(const char *column) const
{
    return value(column).toLongLong();
}

QString Query::text(const char *column) const
{
    return value(column).toString();
}

QString placeholders(size_t count)
{
    return QStringList(static_cast<qsizetype>(count), QStringLiteral("?")).join(QLatin1String(", "));
}

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    if (!m_connection.database().transaction())
        throw storeError(m_connection.database().lastError());
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.database().rollback();
}

void Transaction::commit()
{
    if (!m_connection.database().commit())
        throw storeError(m_connection.database().lastError());
    m_open = false;
}

BatchInsert::BatchInsert(
    Connection &connection, const QString &table, const QStringList &columns, const QString &conflict)
    : m_connection(connection)
    , m_table(table)
    , m_columns(columns)
    , m_conflict(conflict)
    , m_fullBatch(connection, statement(rowsInBatch))
{
    m_values.reserve(rowsInBatch * columnCount());
}

QString BatchInsert::statement(size_t rows) const
{
    const QString row = QStringLiteral("(%1)").arg(placeholders(columnCount()));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3 %4")
        .arg(m_table, m_columns.join(QLatin1String(", ")),
            QStringList(static_cast<qsizetype>(rows), row).join(QLatin1String(", ")), m_conflict);
}

void BatchInsert::flushFullBatch()
{
    m_fullBatch.bindAll(m_values).start();
    m_values.clear();
}

void BatchInsert::flush()
{
    if (m_values.empty())
        return;
    Query rest(m_connection, statement(m_values.size() / columnCount()));
    rest.bindAll(m_values).start();
    m_values.clear();
}

} // namespace devdata
