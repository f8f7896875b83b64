#include "Sql.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtSql/QSqlRecord>

#include <array>
#include <atomic>
#include <charconv>
#include <limits>

namespace devdata {

namespace {

QString newConnectionName()
{
    static std::atomic_int count = 0;
    return QStringLiteral("talvix-data-%1").arg(++count);
}

// PostgreSQL adds lines with the statement, codes and advice, and begins with the server and a severity that
// the sentence names anyway.
QString reasonOf(const QSqlError &error)
{
    static const QRegularExpression preface(
        QStringLiteral("^(connection to server .* failed: )?(\\p{Lu}+: )?"));
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    QString reason = text.trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
    reason.remove(preface);
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString postgresDriver()
{
    return QStringLiteral("QPSQL");
}

// Codes of SQLite, without the higher bits that say more.
enum SqliteError { busy = 5, corrupt = 11, notADatabase = 26 };

int sqliteErrorOf(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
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
    : m_url(url)
    , m_connectionName(newConnectionName())
{
    open();
}

Connection::~Connection()
{
    close();
}

void Connection::open()
{
    try {
        if (isPostgresUrl(m_url))
            openPostgres();
        else
            openSqlite();
    } catch (...) {
        close();
        throw;
    }
}

void Connection::openSqlite()
{
    m_displayName = m_url;
    if (m_url.isEmpty())
        throw StoreError(QStringLiteral("The name of the database is empty."));
    if (QFileInfo(m_url).isDir())
        throw StoreError(QStringLiteral("%1 is a folder, not a database.").arg(m_url));
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_url);
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    openDriver();
}

void Connection::openPostgres()
{
    const QUrl parts(m_url);
    m_displayName = parts.isValid() ? parts.toDisplayString(QUrl::RemovePassword) : QStringLiteral("The URL");
    if (!parts.isValid() || parts.path().size() < 2)
        throw StoreError(QStringLiteral("%1 does not name a database; it is written "
                                        "postgres://user:password@host:port/database.")
                             .arg(m_displayName));
    if (!QSqlDatabase::isDriverAvailable(postgresDriver()))
        throw StoreError(QStringLiteral("The database %1 cannot be opened: Qt's driver for PostgreSQL is not "
                                        "installed.")
                             .arg(m_displayName));
    m_database = QSqlDatabase::addDatabase(postgresDriver(), m_connectionName);
    m_database.setHostName(parts.host());
    m_database.setPort(parts.port(5432));
    m_database.setUserName(parts.userName());
    m_database.setPassword(parts.password());
    m_database.setDatabaseName(parts.path().mid(1));
    // Queries block the window, so waiting for a server that cannot be reached must end.
    m_database.setConnectOptions(QStringLiteral("connect_timeout=10;tcp_user_timeout=20000"));
    openDriver();
}

void Connection::openDriver()
{
    if (!m_database.open())
        throw StoreError(QStringLiteral("The database %1 cannot be opened: %2.")
                             .arg(m_displayName, reasonOf(m_database.lastError())));
}

// Without its driver a query no longer tries to clean up on a server that is gone.
void Connection::close()
{
    m_inTransaction = false;
    m_database = {};
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool Connection::isSqlite() const
{
    return !isPostgresUrl(m_url);
}

void Connection::attempt(const Step &step)
{
    if (!m_database.isOpen())
        open();
    QSqlError error = step(m_database);
    if (error.isValid() && !m_inTransaction && isLost()) {
        close();
        open();
        error = step(m_database);
    }
    if (error.isValid())
        fail(error);
}

void Connection::fail(const QSqlError &error)
{
    // PostgreSQL refuses every further statement of a transaction of which one failed.
    rollback();
    const QString reason = reasonOf(error);
    if (isLost()) {
        close();
        throw StoreError(
            QStringLiteral("The connection to the database %1 was lost: %2.").arg(m_displayName, reason));
    }
    const int sqliteError = isSqlite() ? sqliteErrorOf(error) : 0;
    if (sqliteError == busy)
        throw StoreError(QStringLiteral("The database %1 is in use by another program.").arg(m_displayName));
    if (sqliteError == corrupt || sqliteError == notADatabase)
        throw StoreError(QStringLiteral("%1 cannot be read as a database: %2.").arg(m_displayName, reason));
    throw StoreError(QStringLiteral("The database %1 reports: %2.").arg(m_displayName, reason));
}

bool Connection::isLost()
{
    return !isSqlite() && !(m_database.isOpen() && QSqlQuery(m_database).exec(QStringLiteral("SELECT 1")));
}

void Connection::begin()
{
    execute(isSqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        throw StoreError(
            QStringLiteral("The changes of the database %1 were rolled back.").arg(m_displayName));
    // The driver's own function does not pass on the code of an error.
    execute(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void Connection::rollback()
{
    if (m_inTransaction && m_database.isOpen())
        m_database.rollback();
    m_inTransaction = false;
}

void Connection::execute(const QString &sql)
{
    attempt([&sql](QSqlDatabase &database) {
        QSqlQuery query(database);
        return query.exec(sql) ? QSqlError() : query.lastError();
    });
}

QStringList Connection::tableNames()
{
    // QSqlDatabase::tables() would hide that the file cannot be read.
    Statement tables(*this,
        isSqlite()
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
            : QStringLiteral("SELECT tablename AS name FROM pg_tables WHERE schemaname = current_schema()"));
    tables.execute();
    QStringList names;
    while (tables.next())
        names.append(tables.text("name"));
    return names;
}

QString Connection::clusteredTable() const
{
    return isSqlite() ? QStringLiteral(" WITHOUT ROWID") : QString();
}

void Connection::lockTable(const QString &name)
{
    if (!isSqlite())
        execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(name));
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

Statement::Statement(Connection &connection, const QString &sql)
    : m_connection(&connection)
{
    connection.attempt([&](QSqlDatabase &database) {
        m_query = QSqlQuery(database);
        m_query.setForwardOnly(true);
        return m_query.prepare(sql) ? QSqlError() : m_query.lastError();
    });
}

Statement &Statement::executeBound()
{
    m_bound = 0;
    if (!m_query.exec())
        m_connection->fail(m_query.lastError());
    if (m_query.isSelect() && m_columns.isEmpty()) {
        const QSqlRecord record = m_query.record();
        for (int column = 0; column < record.count(); ++column)
            m_columns.append(record.fieldName(column));
    }
    return *this;
}

bool Statement::next()
{
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        m_connection->fail(m_query.lastError());
    return false;
}

QVariant Statement::value(const char *column) const
{
    const qsizetype position = m_columns.indexOf(QLatin1String(column));
    if (position < 0)
        throw StoreError(QStringLiteral("The result has no column %1.").arg(QLatin1String(column)));
    return m_query.value(static_cast<int>(position));
}

int Statement::integer(const char *column) const
{
    return value(column).toInt();
}

qint64 Statement::number(const char *column) const
{
    return value(column).toLongLong();
}

QString Statement::text(const char *column) const
{
    return value(column).toString();
}

qint64 Statement::single()
{
    if (!next())
        throw StoreError(QStringLiteral("The result has no rows."));
    return m_query.value(0).toLongLong();
}

QString placeholders(size_t count)
{
    return QStringList(static_cast<qsizetype>(count), QStringLiteral("?")).join(QLatin1String(", "));
}

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_connection.begin();
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.rollback();
}

void Transaction::commit()
{
    m_connection.commit();
    m_open = false;
}

BatchInsert::BatchInsert(
    Connection &connection, const QString &table, const QString &columns, const QString &conflict)
    : m_connection(connection)
    , m_statement(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns))
    , m_conflict(QLatin1Char(' ') + conflict)
{ }

void BatchInsert::append(qint64 value)
{
    std::array<char, std::numeric_limits<qint64>::digits10 + 2> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    m_rows.append(digits.begin(), end) += ',';
}

void BatchInsert::append(const std::optional<int> &value)
{
    if (value)
        append(qint64{*value});
    else
        m_rows += "NULL,";
}

void BatchInsert::flush()
{
    if (m_waiting == 0)
        return;
    m_connection.execute(m_statement + QString::fromStdString(m_rows) + m_conflict);
    m_rows.clear();
    m_waiting = 0;
}

} // namespace devdata
