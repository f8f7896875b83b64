#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace devdata {

/// Why a store could not do what it was asked for, as one sentence for the user.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &text);
    QString text() const;
};

/// What a database had against a statement.
class DatabaseError : public StoreError
{
public:
    DatabaseError(const QString &text, const QString &reason);
    /// The database's own words, without a full stop.
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

/// An open database. It is SQLite when \a url is a file name or ":memory:", PostgreSQL when it is
/// `postgres://user:password@host:port/database`.
///
/// The statements of this library are the same for both; what must differ is asked of the connection.
///
/// A server may go away and come back: what was being asked then fails, and the next statement outside of a
/// transaction goes over a new connection.
class Connection
{
public:
    /// Throws StoreError when the database cannot be opened.
    explicit Connection(const QString &url);
    ~Connection();

    /// How the database is called in messages; never with a password.
    QString displayName() const { return m_displayName; }

    /// Runs statements that give no rows.
    void execute(const QString &sql);
    /// Names of the tables that the database holds.
    QStringList tableNames();
    /// What follows the columns of a table that is its own primary key index, where that exists.
    QString clusteredTable() const;
    /// Chooses what suits figures, until the connection ends.
    void tune();
    /// Trades safety against power failure for speed, until the connection ends. For stores that can be
    /// refilled.
    void relaxForBulkWork();

private:
    friend class Query;
    friend class Transaction;
    Q_DISABLE_COPY_MOVE(Connection)

    using Step = std::function<QSqlError(QSqlDatabase &)>;

    bool isSqlite() const;
    void open();
    void openSqlite();
    void openPostgres();
    void openDriver();
    void close();
    /// Takes a step that changes nothing, or that is part of a transaction.
    void attempt(const Step &step);
    /// Ends what a failed statement leaves behind and makes a sentence of it.
    [[noreturn]] void fail(const QSqlError &error);
    bool isLost();
    void begin();
    void commit();
    void takeBack();

    QString m_url;
    QString m_connectionName;
    QString m_displayName;
    QSqlDatabase m_database;
    bool m_inTransaction = false;
};

/// A statement with its values and rows. Values are bound in the order of the question marks, columns are
/// read by name. Every failure throws StoreError.
class Query
{
public:
    Query(Connection &connection, const QString &sql);

    template <typename... Values>
    Query &run(const Values &...values)
    {
        (bind(values), ...);
        return start();
    }

    Query &bind(const QVariant &value);
    template <typename Value>
    Query &bindAll(const std::vector<Value> &values)
    {
        for (const Value &value : values)
            bind(value);
        return *this;
    }
    Query &start();

    bool next();
    int integer(const char *column) const;
    qint64 number(const char *column) const;
    QString text(const char *column) const;

private:
    QVariant value(const char *column) const;

    Connection *m_connection;
    QSqlQuery m_query;
    QStringList m_columns;
    int m_bound = 0;
};

/// "?, ?, ?" for \a count values.
QString placeholders(size_t count);

/// A transaction that is taken back unless it was committed. A statement that fails takes it back at once.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    void commit();

private:
    Q_DISABLE_COPY_MOVE(Transaction)

    Connection &m_connection;
    bool m_open = true;
};

/// Inserts many rows of whole numbers with few statements. Rows wait until a batch is full or `flush` is
/// called.
///
/// The numbers are written into the statements: for as many of them, binding takes longer than the insertion.
class BatchInsert
{
public:
    /// \a conflict is what follows the values, such as "ON CONFLICT (…) DO UPDATE …".
    BatchInsert(Connection &connection, const QString &table, const QStringList &columns,
        const QString &conflict = {});

    template <typename... Values>
    void add(const Values &...values)
    {
        m_rows += m_rows.empty() ? "(" : ", (";
        (append(values), ...);
        m_rows.back() = ')';
        if (++m_waiting == rowsInBatch)
            flush();
    }
    void flush();

private:
    static constexpr int rowsInBatch = 200;

    void append(qint64 value);
    /// Nothing is NULL.
    void append(const std::optional<int> &value);

    Connection &m_connection;
    QString m_statement;
    QString m_conflict;
    std::string m_rows;
    int m_waiting = 0;
};

} // namespace devdata
