#pragma once

#include "Periods.h"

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
#include <type_traits>
#include <vector>

namespace devdata {

/// An error of a store; its text is one sentence for the user.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &text);
    QString text() const;
};

/// An open database. It is SQLite when \a url is a file name or ":memory:", PostgreSQL when it is
/// `postgres://user:password@host:port/database`.
///
/// The statements of this library are the same for both; the connection knows what must differ.
///
/// A server may go away and come back: the statement that is being executed then fails, and the next one
/// outside of a transaction uses a new connection.
class Connection
{
public:
    /// Throws StoreError when the database cannot be opened.
    explicit Connection(const QString &url);
    ~Connection();

    /// The name of the database in messages, without a password.
    QString displayName() const { return m_displayName; }

    /// Executes a statement that gives no rows.
    void execute(const QString &sql);
    /// Names of the tables that the database holds.
    QStringList tableNames();
    /// What follows the columns of a table that is stored in the index of its primary key, where that exists.
    QString clusteredTable() const;
    /// Keeps every other program from changing a table until the transaction ends. SQLite needs no such lock:
    /// it has only one transaction at a time.
    void lockTable(const QString &name);
    /// Sets what suits statistics, until the connection ends.
    void tune();
    /// Trades safety against power failure for speed, until the connection ends. For stores that can be
    /// refilled.
    void relaxForBulkWork();

private:
    friend class Statement;
    friend class Transaction;
    Q_DISABLE_COPY_MOVE(Connection)

    using Step = std::function<QSqlError(QSqlDatabase &)>;

    bool isSqlite() const;
    void open();
    void openSqlite();
    void openPostgres();
    void openDriver();
    void close();
    /// Takes a step that changes nothing or is part of a transaction, if need be over a new connection.
    void attempt(const Step &step);
    /// Rolls back and throws.
    [[noreturn]] void fail(const QSqlError &error);
    bool isLost();
    void begin();
    void commit();
    void rollback();

    QString m_url;
    QString m_connectionName;
    QString m_displayName;
    QSqlDatabase m_database;
    bool m_inTransaction = false;
};

/// A statement with its values and rows. Values are bound in the order of the question marks, columns are
/// read by name. Every failure throws StoreError.
class Statement
{
public:
    Statement(Connection &connection, const QString &sql);

    /// Binds \a values and executes the statement. A list takes a question mark for each of its values, a
    /// time range two.
    template <typename... Values>
    Statement &execute(const Values &...values)
    {
        (bind(values), ...);
        return executeBound();
    }

    [[nodiscard]] bool next();
    int integer(const char *column) const;
    qint64 number(const char *column) const;
    QString text(const char *column) const;
    /// The number that is the only value of the result.
    qint64 single();

private:
    template <typename Value>
    void bind(const Value &value)
    {
        if constexpr (std::is_enum_v<Value>)
            bindValue(static_cast<int>(value));
        else
            bindValue(value);
    }
    template <typename Value>
    void bind(const std::vector<Value> &values)
    {
        for (const Value &value : values)
            bind(value);
    }
    void bind(Minute minute) { bindValue(minute.stored()); }
    void bind(const TimeRange &range)
    {
        bindValue(range.first.stored());
        bindValue(range.last.stored());
    }
    void bindValue(const QVariant &value) { m_query.bindValue(m_bound++, value); }
    Statement &executeBound();
    QVariant value(const char *column) const;

    Connection *m_connection;
    QSqlQuery m_query;
    QStringList m_columns;
    int m_bound = 0;
};

/// "?, ?, ?" for \a count values.
QString placeholders(size_t count);

/// A transaction that changes something. It is rolled back unless it was committed; a statement that fails
/// rolls it back at once.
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
/// The numbers are written into the statements, as binding so many of them takes longer than inserting them.
class BatchInsert
{
public:
    /// \a conflict is what follows the values, such as "ON CONFLICT (…) DO UPDATE …".
    BatchInsert(
        Connection &connection, const QString &table, const QString &columns, const QString &conflict = {});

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
    void append(Minute minute) { append(minute.stored()); }
    void append(const Period &period) { append(period.stored()); }
    /// No number is NULL.
    void append(const std::optional<int> &value);

    Connection &m_connection;
    QString m_statement;
    QString m_conflict;
    std::string m_rows;
    int m_waiting = 0;
};

} // namespace devdata
