#pragma once

#include "CsvImport.h"
#include "SampleEvents.h"
#include "Sql.h"

#include <QtCore/QDateTime>

#include <functional>
#include <memory>

/// The figures of the development host: a database of organisations, devices, persons and of events in time.
///
///     SqlStore store;
///     QString error;
///     if (!store.open(path, &error) || (store.isEmpty() && !store.fill(&error)))
///         …
///     SqlKrxClient client(store);
///     SqlStatisticsManager manager(store);
///
/// Operations that change the store do so wholly or not at all. Those that return bool set \a error to a
/// sentence for the user when they return false; \a error may be null.
class SqlStore
{
public:
    using Progress = devdata::Progress;

    SqlStore();
    ~SqlStore();

    /// Opens \a url: a file name, ":memory:" or `postgres://user:password@host:port/database`. A new database
    /// gets its tables and the sample world; one of an older version is brought up to date. One that belongs
    /// to another program or was made by a newer version of this one is refused and not touched.
    bool open(const QString &url, QString *error = nullptr);
    bool isOpen() const { return m_connection != nullptr; }
    /// Whether there are no events yet.
    bool isEmpty();

    /// The present moment, which sample events do not pass and against which online times are measured.
    /// Without a function it is the computer's clock.
    void setPresentMoment(std::function<QDateTime()> presentMoment);
    QDateTime presentMoment() const;

    /// Makes sample events up to the present moment: half a year in a few hours of each day, then five weeks
    /// hour by hour.
    bool fill(QString *error = nullptr, const Progress &progress = {});
    /// Makes sample events as \a options say.
    bool generate(
        const devdata::SampleOptions &options, QString *error = nullptr, const Progress &progress = {});
    /// Continues the sample events from where they end to the present moment. Nothing happens when there are
    /// none.
    bool topUp(QString *error = nullptr, const Progress &progress = {});
    /// Makes about \a events single events, spread over the \a days before the present moment. For measuring.
    bool fillForMeasuring(qint64 events, int days, QString *error = nullptr, const Progress &progress = {});

    /// Whether there are sample events, which `topUp` continues.
    bool hasSamples();

    /// Reads a file of events, as told at `devdata::importCsv`. What it leaves out and adds goes to \a
    /// report, which may be null. A client over this store must then be told to `reload`.
    bool importFile(const QString &fileName, const devdata::ImportOptions &options,
        devdata::ImportReport *report = nullptr, QString *error = nullptr, const Progress &progress = {});

    /// The open database; throws StoreError when there is none.
    devdata::Connection &connection();

private:
    Q_DISABLE_COPY_MOVE(SqlStore)

    template <typename Work>
    bool attempt(QString *error, const Work &work);
    void makeEvents(const devdata::SampleOptions &options, const Progress &progress);

    std::unique_ptr<devdata::Connection> m_connection;
    std::function<QDateTime()> m_presentMoment;
};
