#pragma once

#include "CsvImport.h"
#include "SampleEvents.h"
#include "Sql.h"

#include <QtCore/QDateTime>

#include <functional>
#include <memory>

/// The database of the development host: organisations, devices and persons, their events and the counts of
/// those.
///
///     SqlStore store;
///     store.open(path);
///     if (store.isEmpty())
///         store.fill();
///     SqlKrxClient client(store);
///     SqlStatisticsManager manager(store);
///
/// Every operation throws StoreError when the database refuses it. Those that change the store do so wholly
/// or not at all.
class SqlStore
{
public:
    using Progress = devdata::Progress;

    SqlStore();
    ~SqlStore();

    /// Opens \a url: a file name, ":memory:" or `postgres://user:password@host:port/database`. A new database
    /// gets its tables and the sample world; one of an older version is brought up to date. One that belongs
    /// to another program or was made by a newer version of this one is refused and not touched.
    void open(const QString &url);
    [[nodiscard]] bool isOpen() const { return m_connection != nullptr; }
    /// Whether there are no events yet.
    [[nodiscard]] bool isEmpty();

    /// The present moment, which sample events do not pass and against which online times are measured.
    /// Without a function it is the computer's clock.
    void setPresentMoment(std::function<QDateTime()> presentMoment);
    QDateTime presentMoment() const;

    /// Makes sample events up to the present moment: half a year in a few hours of each day, then five weeks
    /// hour by hour. Nothing happens when there are some already.
    void fill(const Progress &progress = {});
    /// Makes sample events as \a options say.
    void generate(const devdata::SampleOptions &options, const Progress &progress = {});
    /// Continues the sample events from where they end to the present moment. Nothing happens when there are
    /// none.
    void topUp(const Progress &progress = {});
    /// Makes about \a events single events, spread over the \a days before the present moment. For measuring.
    void fillForMeasuring(qint64 events, int days, const Progress &progress = {});

    /// Whether there are sample events, which `topUp` continues.
    [[nodiscard]] bool hasSamples();

    /// Whether there are events that an import read.
    [[nodiscard]] bool hasImports();

    /// Reads a file of events, as described at `devdata::importCsv`. A client over this store must then
    /// `reload`.
    devdata::ImportReport importFile(
        const QString &fileName, const devdata::ImportOptions &options = {}, const Progress &progress = {});

    /// The open database; throws StoreError when there is none.
    devdata::Connection &connection();

private:
    Q_DISABLE_COPY_MOVE(SqlStore)

    template <typename Work>
    void changeSamples(const Work &work);
    void makeSamples(const devdata::SampleOptions &options, const Progress &progress);

    std::unique_ptr<devdata::Connection> m_connection;
    std::function<QDateTime()> m_presentMoment;
};
