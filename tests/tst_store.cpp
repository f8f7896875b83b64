#include "support/EventStore.h"
#include "support/TestTable.h"

#include <devhost/data/Schema.h>

#include <QtTest/QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::string_literals;

Q_DECLARE_METATYPE(TalvixGroup)
Q_DECLARE_METATYPE(TalvixOperatorType)

namespace {

enum TimeType { months = 1, days = 2, hours = 3 };
enum OrgType { below = 1, all = 2, onlyCurrent = 3 };
enum SortType { descending = 1, ascending = 2 };

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

/// Each of \a items as its \a row of text.
template <typename Item, typename Row>
QStringList each(const std::vector<Item> &items, const Row &row)
{
    QStringList rows;
    for (const Item &item : items)
        rows += row(item);
    return rows;
}

int figure(const AlarmStatisticsRecord &record)
{
    return record.count;
}

int figure(const OnlineStatisticsRecord &record)
{
    return record.value;
}

template <typename Record>
QStringList bars(const std::vector<Record> &records)
{
    return each(records, [](const Record &record) {
        return u"%1=%2"_s.arg(record.uid.empty() ? QString::number(record.orgaId) : text(record.uid))
            .arg(figure(record));
    });
}

QStringList line(const std::vector<AlarmStatisticsRecord> &records)
{
    return each(records, [](const AlarmStatisticsRecord &record) {
        return u"%1 type %2=%3"_s.arg(text(record.timeLabel)).arg(record.alarmType).arg(record.count);
    });
}

QStringList line(const std::vector<OnlineStatisticsRecord> &records)
{
    return each(records, [](const OnlineStatisticsRecord &record) {
        return u"%1=%2"_s.arg(text(record.timeLabel)).arg(record.value);
    });
}

QString counts(const std::vector<SnapTypeCount> &typeCounts)
{
    return each(typeCounts, [](const SnapTypeCount &count) {
        return u"%1:%2"_s.arg(count.snapType).arg(count.count);
    }).join(u' ');
}

QString rowOf(const TemperatureStatisticsItem &item)
{
    return u"%1 %2=%3"_s.arg(item.id).arg(text(item.name)).arg(item.count);
}

QString rowOf(const TempDistributionItem &item)
{
    return u"%1=%2"_s.arg(item.code).arg(item.count);
}

QString rowOf(const TempAlarmHandleItem &item)
{
    return u"%1 state %2=%3"_s.arg(text(item.time)).arg(item.handleState).arg(item.count);
}

QString rowOf(const SnapOrgaItem &item)
{
    return u"%1 %2 %3"_s.arg(item.id).arg(text(item.name), counts(item.typeCounts));
}

QString rowOf(const SnapTimeSample &sample)
{
    const QStringList channels = each(sample.channels, [](const SnapChannelSample &channel) {
        return u"%1 %2"_s.arg(text(channel.channelUid), counts(channel.typeCounts));
    });
    return u"%1 [%2]"_s.arg(text(sample.time), channels.join(u", "_s));
}

QString rowOf(const SnapDetailMajorItem &item)
{
    const QStringList minors = each(item.minors,
        [](const SnapDetailMinorCount &minor) { return u"%1:%2"_s.arg(minor.minorType).arg(minor.count); });
    return u"%1 [%2]"_s.arg(item.majorType).arg(minors.join(u' '));
}

template <typename Item>
QStringList rowsOf(const std::vector<Item> &items)
{
    return each(items, [](const Item &item) { return rowOf(item); });
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EventStore> store;

    /// The rows that an operation answers, or why it refuses.
    template <typename Request, typename Response, typename Show>
    QStringList ask(bool (KRXClientStatisticsManager::*operation)(Request &, Response &), Request &request,
        const Show &show)
    {
        Response response;
        if (!(store->service.*operation)(request, response))
            return {u"refused: "_s + store->service.getLastErrorString()};
        return show(response);
    }

    QStringList alarmBars(const std::vector<int> &organisations, int orgType, int sortType = descending,
        int timeType = hours, const char *start = "2024-05-03 00", const char *end = "2024-05-03 17")
    {
        auto request = inSpan<TalvixGetAlarmStatisticsOfOrgasRequestMessage>(timeType, start, end);
        request.setListOrg(organisations);
        request.orgType = orgType;
        request.sortType = sortType;
        return ask(&KRXClientStatisticsManager::getAlarmStatisticsOfOrgas, request,
            [](const auto &response) { return bars(response.records); });
    }

    QStringList alarmLine(int organisation, int orgType, int timeType, const char *start, const char *end)
    {
        auto request = inSpan<TalvixGetAlarmStatisticsOfOrgaRequestMessage>(timeType, start, end);
        request.orgaId = organisation;
        request.orgType = orgType;
        return ask(&KRXClientStatisticsManager::getAlarmStatisticsOfOrga, request,
            [](const auto &response) { return line(response.records); });
    }

    QStringList alarmsOfDevices(int organisation, int sortType, int pageIndex, int pageSize)
    {
        auto request =
            inSpan<TalvixGetAlarmStatisticsOfDevicesRequestMessage>(hours, "2024-05-03 00", "2024-05-03 17");
        request.orgaId = organisation;
        request.sortType = sortType;
        request.pageIndex = pageIndex;
        request.pageSize = pageSize;
        return ask(
            &KRXClientStatisticsManager::getAlarmStatisticsOfDevices, request, [](const auto &response) {
                return QStringList(u"page %1 of %2"_s.arg(response.curPage).arg(response.totalPage))
                    + bars(response.records);
            });
    }

    QStringList onlineOfDevices(int organisation, int sortType, int timeType, const char *start,
        const char *end, int pageIndex = 1, int pageSize = 100)
    {
        auto request = inSpan<TalvixGetOnlineStatisticsOfDevicesRequestMessage>(timeType, start, end);
        request.orgaId = organisation;
        request.sortType = sortType;
        request.pageIndex = pageIndex;
        request.pageSize = pageSize;
        return ask(
            &KRXClientStatisticsManager::getOnlineStatisticsOfDevices, request, [](const auto &response) {
                return QStringList(u"page %1 of %2"_s.arg(response.curPage).arg(response.totalPage))
                    + bars(response.records);
            });
    }

    QStringList onlineLine(const char *uid, int timeType, const char *start, const char *end)
    {
        auto request = inSpan<TalvixGetOnlineStatisticsOfDeviceRequestMessage>(timeType, start, end);
        request.setUID(uid);
        return ask(&KRXClientStatisticsManager::getOnlineStatisticsOfDevice, request,
            [](const auto &response) { return line(response.records); });
    }

    StatisticsQueryOfOrga condition(int queryType, int timeType, const char *start, const char *end,
        const std::vector<int> &organisations)
    {
        StatisticsQueryOfOrga query;
        query.queryType = queryType;
        query.timeType = timeType;
        query.startTime = start;
        query.endTime = end;
        query.listOrg = organisations;
        return query;
    }

    QStringList readings(int queryType, const std::vector<int> &organisations)
    {
        TalvixGetTempStatisticsDistributionOfOrgasRequestMessage request;
        request.setQueryStatisticsOfOrga(
            condition(queryType, hours, "2024-05-03 00", "2024-05-03 17", organisations));
        return ask(&KRXClientStatisticsManager::getTemperatureOfDevice, request, [](const auto &response) {
            return rowsOf(response.byTemperatureList) + rowsOf(response.byMaskList);
        });
    }

    QStringList handled(
        int timeType, const char *start, const char *end, const std::vector<int> &organisations)
    {
        TalvixGetTempAlarmHandleStatisticsOfOrgaRequestMessage request;
        request.setQueryStatisticsOfOrga(condition(1, timeType, start, end, organisations));
        return ask(&KRXClientStatisticsManager::getTempAlarmHandleStatistics, request,
            [](const auto &response) { return rowsOf(response.handleList); });
    }

    QStringList details(const char *channel, int organisation, int orgType, int majorType)
    {
        TalvixGetSnapDetailSamplesRequestMessage request;
        request.timeType = days;
        request.setBeginTime("2024-05-01");
        request.setEndTIme("2024-05-03");
        request.setChannelUid(channel);
        request.orgaId = organisation;
        request.orgType = orgType;
        request.majorType = majorType;
        return ask(&KRXClientStatisticsManager::getSnapDetailSamples, request,
            [](const auto &response) { return rowsOf(response.snapDetailList); });
    }

    /// Alarms of the root, of a site, of two areas below it and of another site: 1, 2, 4, 8 and 16.
    void addAlarmsOnThreeLevels()
    {
        store->addAlarms("nvr-100-1", "2024-05-03 10:05", 1);
        store->addAlarms("nvr-110-1", "2024-05-03 10:05", 2);
        store->addAlarms("ipc-111-1", "2024-05-03 10:05", 4);
        store->addAlarms("ipc-121-1", "2024-05-03 10:05", 8);
        store->addAlarms("nvr-200-1", "2024-05-03 10:05", 16);
    }

    void addSnapshotsOfTwoChannels()
    {
        store->addSnapshots("ipc-111-1", "2024-05-01 08:00", 4, {1, 2, 1, 0}, 3);
        store->addSnapshots("ipc-111-1", "2024-05-01 08:10", 4, {2, 2, 1, 0}, 2);
        store->addSnapshots("ipc-111-1", "2024-05-01 08:15", 2, {2, 99, 1, 2}, 7);
        store->addSnapshots("ipc-121-1", "2024-05-03 09:00", 2, {1, 1, 1, 1}, 5);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SKIP_WITHOUT_DATABASE();
        qRegisterMetaType<TalvixGroup>();
        qRegisterMetaType<TalvixOperatorType>();
    }
    void init() { store = std::make_unique<EventStore>(); }
    void cleanup() { store.reset(); }

    void anOrganisationIsCountedByTheSumMode_data()
    {
        table<int, int, QStringList>({"organisation", "orgType", "expected"},
            {
                {"low sum counts what is below, without the organisation's own", 1, int(below),
                    {"1=30", "10=12", "20=0", "30=0", "40=0", "50=0", "60=0"}},
                {"all sum counts both", 1, int(all),
                    {"1=31", "20=16", "10=14", "30=0", "40=0", "50=0", "60=0"}},
                {"only current counts the organisation's own and gives no children", 1, int(onlyCurrent),
                    {"1=1"}},
                {"a site counts its own areas alone", 10, int(all),
                    {"10=14", "12=8", "11=4", "13=0", "14=0"}},
                {"an area has nothing below it, so there is nothing to show", 11, int(below), {}},
                {"an unknown organisation has no rows", 4711, int(all), {}},
            });
    }
    void anOrganisationIsCountedByTheSumMode()
    {
        QFETCH(int, organisation);
        QFETCH(int, orgType);
        addAlarmsOnThreeLevels();
        QTEST(alarmBars({organisation}, orgType), "expected");
    }

    void anEmptyListOfOrganisationsHasNoRows()
    {
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmBars({}, all), QStringList());
    }

    void anOrganisationThatIsListedTwiceHasOneRow()
    {
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmBars({60, 11, 11, 60}, onlyCurrent), (QStringList{"11=4", "60=0"}));
    }

    void ascendingRowsAreSortedByValueAndThenByNumber()
    {
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmBars({10}, all, ascending), (QStringList{"13=0", "14=0", "11=4", "12=8", "10=14"}));
    }

    void withoutAnyAlarmThereAreNoBars()
    {
        store->addAlarms("ipc-111-1", "2024-05-02 10:05", 4);
        QCOMPARE(alarmBars({1}, all), QStringList());
    }

    void bothEndsOfATimeRangeBelongToIt_data()
    {
        table<int, QByteArray, QByteArray, QStringList>({"timeType", "start", "end", "expected"},
            {
                {"hours", int(hours), "2024-05-02 23", "2024-05-03 00", {"11=6"}},
                {"days", int(days), "2024-05-01", "2024-05-02", {"11=3"}},
                {"months", int(months), "2024-04", "2024-05", {"11=31"}},
                {"months written as days count whole", int(months), "2024-05-01", "2024-05-01", {"11=15"}},
            });
    }
    void bothEndsOfATimeRangeBelongToIt()
    {
        QFETCH(int, timeType);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        store->addAlarms("ipc-111-1", "2024-05-01 23:59", 1);
        store->addAlarms("ipc-111-1", "2024-05-02 23:00", 2);
        store->addAlarms("ipc-111-1", "2024-05-03 00:59", 4);
        store->addAlarms("ipc-111-1", "2024-05-31 23:59", 8);
        store->addAlarms("ipc-111-1", "2024-04-01 00:00", 16);
        store->addAlarms("ipc-111-1", "2024-03-31 23:59", 32);
        QTEST(alarmBars({11}, onlyCurrent, descending, timeType, start.constData(), end.constData()),
            "expected");
    }

    void aLineHasARowForEachPeriodAndType()
    {
        store->addAlarms("ipc-111-1", "2024-05-03 08:05", 2, 3);
        store->addAlarms("ipc-111-1", "2024-05-03 08:55", 1, 3);
        store->addAlarms("ipc-112-1", "2024-05-03 08:10", 5, 99);
        store->addAlarms("ipc-111-1", "2024-05-03 10:00", 7, 1);
        QCOMPARE(alarmLine(11, onlyCurrent, hours, "2024-05-03 07", "2024-05-03 10"),
            (QStringList{"2024-05-03 07 type -1=0", "2024-05-03 08 type 3=3", "2024-05-03 08 type 99=5",
                "2024-05-03 09 type -1=0", "2024-05-03 10 type 1=7"}));
    }

    void aLineRunsOverTheEndsOfMonthsAndYears()
    {
        store->addAlarms("ipc-111-1", "2023-12-31 23:30", 2);
        QCOMPARE(alarmLine(1, below, hours, "2023-12-31 22", "2024-01-01 01"),
            (QStringList{"2023-12-31 22 type -1=0", "2023-12-31 23 type 1=2", "2024-01-01 00 type -1=0",
                "2024-01-01 01 type -1=0"}));
        QCOMPARE(alarmLine(1, below, days, "2023-12-30", "2024-01-01"),
            (QStringList{"2023-12-30 type -1=0", "2023-12-31 type 1=2", "2024-01-01 type -1=0"}));
        QCOMPARE(alarmLine(1, below, months, "2023-11", "2024-01"),
            (QStringList{"2023-11 type -1=0", "2023-12 type 1=2", "2024-01 type -1=0"}));
    }

    void theHourThatTheClockSkipsCountsLikeAnyOther()
    {
        store->addAlarms("ipc-111-1", "2024-03-31 02:30", 2);
        QCOMPARE(alarmLine(11, all, hours, "2024-03-31 01", "2024-03-31 03"),
            (QStringList{"2024-03-31 01 type -1=0", "2024-03-31 02 type 1=2", "2024-03-31 03 type -1=0"}));
    }

    void aBarWithoutAlarmsHasNoLine()
    {
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmLine(30, all, hours, "2024-05-03 00", "2024-05-03 17"), QStringList());
        QCOMPARE(alarmLine(11, below, hours, "2024-05-03 00", "2024-05-03 17"), QStringList());
        QCOMPARE(alarmLine(0, all, hours, "2024-05-03 00", "2024-05-03 17"), QStringList());
    }

    void devicesAreThoseOfTheBranchAndComeInPages_data()
    {
        table<int, int, int, int, QStringList>(
            {"organisation", "sortType", "pageIndex", "pageSize", "expected"},
            {
                {"the first page", 10, int(descending), 1, 2, {"page 1 of 2", "ipc-121-1=8", "ipc-111-1=4"}},
                {"the last page is shorter", 10, int(descending), 2, 2, {"page 2 of 2", "nvr-110-1=2"}},
                {"ascending", 10, int(ascending), 1, 2, {"page 1 of 2", "nvr-110-1=2", "ipc-111-1=4"}},
                {"a page behind the last is empty", 10, int(descending), 3, 2, {"page 3 of 2"}},
                {"the greatest page is empty", 10, int(descending), INT_MAX, INT_MAX,
                    {u"page %1 of 1"_s.arg(INT_MAX)}},
                {"a page before the first is the first", 10, int(descending), -4, 1,
                    {"page 1 of 3", "ipc-121-1=8"}},
                {"a page without rows has ten", 1, int(descending), 1, 0,
                    {"page 1 of 1", "nvr-200-1=16", "ipc-121-1=8", "ipc-111-1=4", "nvr-110-1=2",
                        "nvr-100-1=1"}},
                {"no organisation has no devices", 0, int(descending), 1, 10, {"page 1 of 0"}},
                {"an unknown organisation has no devices", -7, int(descending), 1, 10, {"page 1 of 0"}},
            });
    }
    void devicesAreThoseOfTheBranchAndComeInPages()
    {
        QFETCH(int, organisation);
        QFETCH(int, sortType);
        QFETCH(int, pageIndex);
        QFETCH(int, pageSize);
        addAlarmsOnThreeLevels();
        QTEST(alarmsOfDevices(organisation, sortType, pageIndex, pageSize), "expected");
    }

    void devicesOfOneValueAreSortedByTheirNumber()
    {
        store->addAlarms("ipc-122-1", "2024-05-03 10:05", 3);
        store->addAlarms("ipc-111-1", "2024-05-03 10:05", 3);
        store->addAlarms("ipc-121-1", "2024-05-03 10:05", 3);
        const QStringList expected{"page 1 of 1", "ipc-111-1=3", "ipc-121-1=3", "ipc-122-1=3"};
        QCOMPARE(alarmsOfDevices(10, descending, 1, 10), expected);
        QCOMPARE(alarmsOfDevices(10, ascending, 1, 10), expected);
    }

    void theAlarmsOfADeviceAreItsOwn()
    {
        store->addAlarms("ipc-111-1", "2024-05-03 08:05", 2, 3);
        store->addAlarms("ipc-111", "2024-05-03 09:05", 4, 5);
        store->addAlarms("ipc-112-1", "2024-05-03 08:05", 8, 3);
        auto request =
            inSpan<TalvixGetAlarmStatisticsOfDeviceRequestMessage>(hours, "2024-05-03 08", "2024-05-03 09");
        TalvixGetAlarmStatisticsOfDeviceResponseMessage response;
        request.setUID("ipc-111-1");
        QVERIFY(store->service.getAlarmStatisticsOfDevice(request, response));
        QCOMPARE(line(response.records), (QStringList{"2024-05-03 08 type 3=2", "2024-05-03 09 type -1=0"}));
        request.setUID("ipc-111");
        QVERIFY(store->service.getAlarmStatisticsOfDevice(request, response));
        QCOMPARE(line(response.records), (QStringList{"2024-05-03 08 type -1=0", "2024-05-03 09 type 5=4"}));
        for (const char *unknown : {"", "nobody", "ipc-111-1' OR '1'='1", "\xff\xfe"}) {
            request.setUID(unknown);
            QVERIFY(store->service.getAlarmStatisticsOfDevice(request, response));
            QVERIFY(response.records.empty());
        }
    }

    void aMalformedRequestIsRefusedWithAReason_data()
    {
        const auto form = [](const char *time, const char *wanted) {
            return u"The time '%1' is not of the form %2."_s.arg(
                QString::fromUtf8(time), QLatin1String(wanted));
        };
        table<int, int, QByteArray, QByteArray, QString>({"timeType", "orgType", "start", "end", "reason"},
            {
                {"no time", int(hours), int(all), QByteArray(), "2024-05-03 17", form("", "yyyy-MM-dd hh")},
                {"a day for an hour", int(hours), int(all), "2024-05-03", "2024-05-03 17",
                    form("2024-05-03", "yyyy-MM-dd hh")},
                {"a day that does not exist", int(days), int(all), "2023-02-29", "2023-03-01",
                    form("2023-02-29", "yyyy-MM-dd")},
                {"an hour that does not exist", int(hours), int(all), "2024-05-03 00", "2024-05-03 24",
                    form("2024-05-03 24", "yyyy-MM-dd hh")},
                {"a month that does not exist", int(months), int(all), "2024-13", "2024-14",
                    form("2024-13", "yyyy-MM")},
                {"a year that does not exist", int(months), int(all), "0000-01", "2024-01",
                    form("0000-01", "yyyy-MM")},
                {"letters", int(days), int(all), "yyyy-MM-dd", "2024-05-03",
                    form("yyyy-MM-dd", "yyyy-MM-dd")},
                {"an unknown time unit", 4, int(all), "2024-05", "2024-05", "The time unit 4 is unknown."},
                {"an unknown sum mode", int(months), 0, "2024-05", "2024-05", "The sum mode 0 is unknown."},
                {"a time range of all times", int(hours), int(all), "0001-01-01 00", "9999-12-31 23",
                    "The time range from 0001-01-01 00 to 9999-12-31 23 is too long."},
            });
    }
    void aMalformedRequestIsRefusedWithAReason()
    {
        QFETCH(int, timeType);
        QFETCH(int, orgType);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        QFETCH(QString, reason);
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmBars({1}, orgType, descending, timeType, start.constData(), end.constData()),
            QStringList(u"refused: "_s + reason));
        QCOMPARE(alarmLine(1, orgType, timeType, start.constData(), end.constData()),
            QStringList(u"refused: "_s + reason));
    }

    void aTimeRangeThatEndsBeforeItStartsIsEmpty()
    {
        addAlarmsOnThreeLevels();
        QCOMPARE(alarmBars({1}, all, descending, hours, "2024-05-03 11", "2024-05-03 10"), QStringList());
        QCOMPARE(alarmLine(1, all, days, "2024-05-04", "2024-05-03"), QStringList());
        QCOMPARE(
            onlineOfDevices(1, descending, days, "2024-05-04", "2024-05-03"), QStringList("page 1 of 0"));
    }

    void theReasonOfAFailureStaysUntilTheNextCall()
    {
        alarmBars({1}, 9);
        QCOMPARE(store->service.getLastErrorString(), u"The sum mode 9 is unknown."_s);
        QCOMPARE(store->service.getLastErrorString(), u"The sum mode 9 is unknown."_s);
        alarmBars({1}, all);
        QCOMPARE(store->service.getLastErrorString(), QString());
    }

    void countsStopAtTheGreatestNumber()
    {
        store->addAlarms("ipc-111-1", "2024-05-03 10:05", INT_MAX);
        store->addAlarms("ipc-111-1", "2024-05-03 10:06", INT_MAX);
        QCOMPARE(alarmBars({11}, all), QStringList(u"11=%1"_s.arg(INT_MAX)));
    }

    void anOrganisationsOnlineFigureIsItsDevicesThatWereOnline()
    {
        store->addOnline("nvr-110", "2024-05-03 10:30", 60);
        store->addOnline("ipc-111", "2024-05-03 10:00", 10);
        store->addOnline("ipc-112", "2024-05-03 11:50", 5);
        auto bar =
            inSpan<TalvixGetOnlineStatisticsOfOrgasRequestMessage>(hours, "2024-05-03 10", "2024-05-03 12");
        bar.setListOrg({10});
        bar.sortType = descending;
        TalvixGetOnlineStatisticsOfOrgasResponseMessage bars_;
        for (const auto &[orgType, expected] :
            {std::pair(int(all), QStringList{"10=3", "11=2", "12=0", "13=0", "14=0"}),
                std::pair(int(below), QStringList{"10=2", "11=0", "12=0", "13=0", "14=0"}),
                std::pair(int(onlyCurrent), QStringList{"10=1"})}) {
            bar.orgType = orgType;
            QVERIFY(store->service.getOnlineStatisticsOfOrgas(bar, bars_));
            QCOMPARE(bars(bars_.records), expected);
        }

        auto drill =
            inSpan<TalvixGetOnlineStatisticsOfOrgaRequestMessage>(hours, "2024-05-03 09", "2024-05-03 23");
        drill.orgaId = 10;
        drill.orgType = all;
        TalvixGetOnlineStatisticsOfOrgaResponseMessage response;
        QVERIFY(store->service.getOnlineStatisticsOfOrga(drill, response));
        QCOMPARE(line(response.records),
            (QStringList{"2024-05-03 09=0", "2024-05-03 10=2", "2024-05-03 11=2", "2024-05-03 12=0",
                "2024-05-03 13=0", "2024-05-03 14=0", "2024-05-03 15=0", "2024-05-03 16=0",
                "2024-05-03 17=0"}));
        drill.orgaId = 20;
        QVERIFY(store->service.getOnlineStatisticsOfOrga(drill, response));
        QVERIFY(response.records.empty());
    }

    void aDevicesOnlineFigureIsItsShareOfTheTimeThatHasPassed()
    {
        store->addOnline("ipc-111", "2024-05-03 16:00", 60);
        store->addOnline("ipc-111", "2024-05-03 17:00", 10);
        store->addOnline("ipc-112", "2024-05-03 16:45", 20);
        QCOMPARE(onlineOfDevices(11, descending, hours, "2024-05-03 16", "2024-05-03 23"),
            (QStringList{"page 1 of 1", "ipc-111=88", "ipc-112=25"}));
        QCOMPARE(onlineLine("ipc-111", hours, "2024-05-03 15", "2024-05-03 23"),
            (QStringList{"2024-05-03 15=0", "2024-05-03 16=100", "2024-05-03 17=50"}));
        QCOMPARE(onlineLine("ipc-112", hours, "2024-05-03 16", "2024-05-03 17"),
            (QStringList{"2024-05-03 16=25", "2024-05-03 17=25"}));
    }

    void daysAndMonthsAreSharesToo()
    {
        store->addOnline("ipc-111", "2024-05-02 00:00", 24 * 60);
        store->addOnline("ipc-111", "2024-05-01 00:00", 6 * 60);
        QCOMPARE(onlineLine("ipc-111", days, "2024-04-30", "2024-05-03"),
            (QStringList{"2024-04-30=0", "2024-05-01=25", "2024-05-02=100", "2024-05-03=0"}));
        QCOMPARE(
            onlineLine("ipc-111", months, "2024-04", "2024-06"), (QStringList{"2024-04=0", "2024-05=46"}));
    }

    void aChannelIsOnlineLikeItsDevice()
    {
        store->addOnline("nvr-110", "2024-05-03 16:00", 30);
        QCOMPARE(onlineLine("nvr-110-3", hours, "2024-05-03 16", "2024-05-03 16"),
            QStringList("2024-05-03 16=50"));
        QCOMPARE(onlineLine("nobody", hours, "2024-05-03 16", "2024-05-03 16"), QStringList());
    }

    void devicesThatWereNeverOnlineAreListed()
    {
        store->addOnline("ipc-601", "2024-05-03 16:00", 60);
        QCOMPARE(onlineOfDevices(60, ascending, hours, "2024-05-03 16", "2024-05-03 16"),
            (QStringList{"page 1 of 1", "nvr-600=0", "ipc-602=0", "ipc-601=100"}));
        QCOMPARE(onlineOfDevices(60, descending, hours, "2024-05-03 16", "2024-05-03 16", 2, 2),
            (QStringList{"page 2 of 2", "ipc-602=0"}));
        QCOMPARE(onlineOfDevices(50, ascending, hours, "2024-05-03 16", "2024-05-03 16"),
            QStringList("page 1 of 0"));
    }

    void whatHasNotHappenedYetIsNotAsked()
    {
        store->addOnline("ipc-111", "2024-05-04 10:00", 60);
        QCOMPARE(onlineOfDevices(11, descending, hours, "2024-05-04 10", "2024-05-04 11"),
            QStringList("page 1 of 0"));
        QCOMPARE(onlineLine("ipc-111", hours, "2024-05-04 10", "2024-05-04 11"), QStringList());
    }

    void groupsAreThoseOfTheOrganisationsThatAreCounted_data()
    {
        table<int, int, QStringList>({"organisation", "orgType", "expected"},
            {
                {"all sum", 10, int(all), {"3 Check-in crew=5", "2 Airport staff=2", "4 Cargo crew=0"}},
                {"low sum", 10, int(below), {"3 Check-in crew=5", "4 Cargo crew=0"}},
                {"only current", 10, int(onlyCurrent), {"2 Airport staff=2"}},
                {"no readings", 20, int(all), {}},
                {"unknown organisation", 99, int(all), {}},
            });
    }
    void groupsAreThoseOfTheOrganisationsThatAreCounted()
    {
        QFETCH(int, organisation);
        QFETCH(int, orgType);
        store->addReadings(1003, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 2);
        store->addReadings(1010, "2024-05-03 08:10", 1, 0, 2, 5);
        auto request = inSpan<TalvixGetTemperatureStatisticsOfGroupsRequestMessage>(
            hours, "2024-05-03 00", "2024-05-03 17");
        request.setPersonGorupIDList({organisation});
        request.orgType = orgType;
        request.sortType = descending;
        TalvixGetTemperatureStatisticsOfGroupsResponseMessage response;
        QVERIFY(store->service.getTemperatureStatisticsOfGroups(request, response));
        QTEST(rowsOf(response.statisticsList), "expected");
    }

    void aGroupHasALineAndTwoDistributions()
    {
        store->addReadings(1003, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 6);
        store->addReadings(1004, "2024-05-03 08:20", 1, 0, 2, 3);
        store->addReadings(1004, "2024-05-03 10:20", 3, 0, 0, 1);
        store->addReadings(1010, "2024-05-03 08:20", 2, 0, 0, 50);
        auto drill = inSpan<TalvixGetTemperatureStatisticsOfGroupRequestMessage>(
            hours, "2024-05-03 08", "2024-05-03 10");
        drill.groupId = 2;
        TalvixGetTemperatureStatisticsOfGroupResponseMessage group;
        QVERIFY(store->service.getTemperatureStatisticsOfGroup(drill, group));
        QCOMPARE(rowsOf(group.statisticsList),
            (QStringList{"2 2024-05-03 08=9", "2 2024-05-03 09=0", "2 2024-05-03 10=1"}));

        auto request = inSpan<TalvixGetTempStatisticsDistributionOfGroupsRequestMessage>(
            hours, "2024-05-03 08", "2024-05-03 10");
        request.setPersonGorupIDList({2});
        request.queryType = 1;
        TalvixGetTempStatisticsDistributionOfGroupsResponseMessage byNumber;
        QVERIFY(store->service.getTempStatisticsDistributionOfGroups(request, byNumber));
        QCOMPARE(rowsOf(byNumber.byNumberList), QStringList("4=10"));
        QVERIFY(byNumber.byEtiologyList.empty());
        request.queryType = 2;
        TalvixGetTempStatisticsDistributionOfGroupsResponseMessage byClass;
        QVERIFY(store->service.getTempStatisticsDistributionOfGroups(request, byClass));
        QCOMPARE(rowsOf(byClass.byEtiologyList), (QStringList{"0=6", "1=3", "3=1"}));
        QVERIFY(byClass.byNumberList.empty());
        request.queryType = 3;
        QVERIFY(!store->service.getTempStatisticsDistributionOfGroups(request, byClass));
        QCOMPARE(store->service.getLastErrorString(), u"The query type 3 is unknown."_s);
        request.queryType = 1;
        request.setPersonGorupIDList({77});
        QVERIFY(store->service.getTempStatisticsDistributionOfGroups(request, byNumber));
        QVERIFY(byNumber.byNumberList.empty());
    }

    void personsComeInPagesAndOnlyWithReadings()
    {
        store->addReadings(1003, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 2);
        store->addReadings(1004, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 3);
        store->addReadings(1010, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 3);
        store->addReadings(1030, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 9);
        auto request = inSpan<TalvixGetTemperatureStatisticsOfPersonsRequestMessage>(
            hours, "2024-05-03 00", "2024-05-03 17");
        request.orgaId = 10;
        request.sortType = descending;
        request.pageIndex = 1;
        request.pageSize = 2;
        TalvixGetTemperatureStatisticsOfPersonsResponseMessage response;
        QVERIFY(store->service.getTemperatureStatisticsOfPersons(request, response));
        QCOMPARE(response.curPage, 1);
        QCOMPARE(response.totalPage, 2);
        QCOMPARE(rowsOf(response.statisticsList), (QStringList{"1004 Mei Dahl=3", "1010 Clara Jansen=3"}));
        request.pageIndex = 2;
        QVERIFY(store->service.getTemperatureStatisticsOfPersons(request, response));
        QCOMPARE(rowsOf(response.statisticsList), QStringList("1003 Leon Costa=2"));
        request.orgaId = 0;
        QVERIFY(store->service.getTemperatureStatisticsOfPersons(request, response));
        QCOMPARE(response.totalPage, 0);
        QVERIFY(response.statisticsList.empty());
    }

    void aPersonsRowsAreByPeriodAndClass()
    {
        store->addReadings(1003, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 2);
        store->addReadings(1003, "2024-05-03 08:50", 3, 1, 2, 1);
        store->addReadings(1003, "2024-05-03 10:00", 0, 0, devdata::noAlarm, 4);
        auto request = inSpan<TalvixGetTemperatureStatisticsOfPersonRequestMessage>(
            hours, "2024-05-03 08", "2024-05-03 10");
        request.personId = 1003;
        TalvixGetTemperatureStatisticsOfPersonResponseMessage response;
        QVERIFY(store->service.getTemperatureStatisticsOfPerson(request, response));
        QCOMPARE(rowsOf(response.statisticsList),
            (QStringList{
                "0 2024-05-03 08=2", "3 2024-05-03 08=1", "-1 2024-05-03 09=0", "0 2024-05-03 10=4"}));
        request.personId = unsetValue;
        QVERIFY(store->service.getTemperatureStatisticsOfPerson(request, response));
        QVERIFY(response.statisticsList.empty());
    }

    void deviceGroupsAreDistributedByTemperatureOrMask()
    {
        store->addReadings(1003, "2024-05-03 08:10", 0, 1, devdata::noAlarm, 2);
        store->addReadings(1010, "2024-05-03 08:10", 1, 2, 0, 3);
        store->addReadings(1030, "2024-05-03 08:10", 1, 0, 0, 40);
        QCOMPARE(readings(1, {10}), (QStringList{"0=2", "1=3"}));
        QCOMPARE(readings(2, {10}), (QStringList{"1=2", "2=3"}));
        QCOMPARE(readings(2, {1}), (QStringList{"0=40", "1=2", "2=3"}));
        QCOMPARE(readings(1, {10, 11, 10}), (QStringList{"0=2", "1=3"}));
        QCOMPARE(readings(1, {}), QStringList());
        QCOMPARE(readings(1, {4711}), QStringList());
        QCOMPARE(readings(0, {10}), QStringList("refused: The query type 0 is unknown."));
    }

    void handledAlarmsAreByPeriodAndState()
    {
        store->addReadings(1003, "2024-05-01 08:10", 1, 1, 2, 4);
        store->addReadings(1003, "2024-05-01 09:10", 0, 1, devdata::noAlarm, 100);
        store->addReadings(1010, "2024-05-03 10:10", 3, 1, 0, 2);
        store->addReadings(1010, "2024-05-03 10:10", 3, 1, 1, 1);
        store->addReadings(1010, "2024-05-03 10:10", 3, 1, 2, 6);
        QCOMPARE(handled(days, "2024-05-01", "2024-05-03", {10}),
            (QStringList{"2024-05-01 state 2=4", "2024-05-02 state 0=0", "2024-05-03 state 0=2",
                "2024-05-03 state 1=1", "2024-05-03 state 2=6"}));
        QCOMPARE(handled(months, "2024-04-01", "2024-05-01", {10}),
            (QStringList{
                "2024-04 state 0=0", "2024-05 state 0=2", "2024-05 state 1=1", "2024-05 state 2=10"}));
        QCOMPARE(handled(months, "2024-05", "2024-05", {11}),
            (QStringList{"2024-05 state 0=2", "2024-05 state 1=1", "2024-05 state 2=6"}));
        QCOMPARE(handled(days, "2024-05-01", "2024-05-03", {20}), QStringList());
        QCOMPARE(handled(unsetValue, "2024-05-01", "2024-05-03", {10}),
            QStringList("refused: The time unit -99999 is unknown."));
    }

    void channelsAreSampledByPeriod()
    {
        addSnapshotsOfTwoChannels();
        store->addSnapshots("ipc-111-1", "2024-05-03 09:00", 4, {1, 1, 1, 0}, 1);
        auto request = inSpan<TalvixGetSnapSamplesRequestMessage>(days, "2024-05-01", "2024-05-03");
        TalvixGetSnapSamplesResponseMessage response;
        QVERIFY(store->service.getSnapSamplesResource(request, response));
        QCOMPARE(rowsOf(response.snapSampleList),
            (QStringList{"2024-05-01 [ipc-111-1 2:7 4:5]", "2024-05-02 []",
                "2024-05-03 [ipc-111-1 4:1, ipc-121-1 2:5]"}));
        request.setStartTime("2024-04-01");
        request.setEndTime("2024-04-30");
        QVERIFY(store->service.getSnapSamplesResource(request, response));
        QVERIFY(response.snapSampleList.empty());
    }

    void everySnapshotHasAMinorTypeInEachMajorTypeOfItsClass()
    {
        addSnapshotsOfTwoChannels();
        const QStringList vehicles{"401 [1:3 2:2]", "402 [2:5]", "403 [1:5]"};
        QCOMPARE(details("ipc-111-1", unsetValue, 0, 4), vehicles);
        QCOMPARE(details("", 11, onlyCurrent, 4), vehicles);
        QCOMPARE(details("", 10, below, 4), vehicles);
        QCOMPARE(details("ipc-111-1", unsetValue, all, 2),
            (QStringList{"201 [2:7]", "202 [99:7]", "203 [1:7]", "204 [2:7]"}));
        QCOMPARE(details("", 1, all, 2),
            (QStringList{"201 [1:5 2:7]", "202 [1:5 99:7]", "203 [1:12]", "204 [1:5 2:7]"}));
        QCOMPARE(details("", 10, onlyCurrent, 2), QStringList());
        QCOMPARE(details("", unsetValue, all, 2), QStringList());
        QCOMPARE(details("nobody", unsetValue, all, 2), QStringList());
        QCOMPARE(details("", 10, all, 3), QStringList("refused: The snapshot class 3 is unknown."));
    }

    void organisationsHaveBothClassesAndAreSortedByTheirSum()
    {
        addSnapshotsOfTwoChannels();
        auto request =
            inSpan<TalvixGetSnapDetailSamplesOfOrgasRequestMessage>(days, "2024-05-01", "2024-05-03");
        request.setListOrg({10});
        request.orgType = all;
        request.sortType = descending;
        TalvixGetSnapDetailSamplesOfOrgasResponseMessage response;
        QVERIFY(store->service.getTrafficsStatisticsOfOrgas(request, response));
        QCOMPARE(rowsOf(response.snapOrgaList),
            (QStringList{"10 Airport 4:5 2:12", "11 Terminal A 4:5 2:7", "12 Terminal B 4:0 2:5",
                "13 Car park 4:0 2:0", "14 Cargo hall 4:0 2:0"}));
        request.setListOrg({});
        QVERIFY(store->service.getTrafficsStatisticsOfOrgas(request, response));
        QVERIFY(response.snapOrgaList.empty());
    }

    void anOrganisationsSnapshotsAreByPeriod()
    {
        addSnapshotsOfTwoChannels();
        auto request =
            inSpan<TalvixGetSnapDetailSamplesOfOrgaRequestMessage>(days, "2024-05-01", "2024-05-03");
        request.orgaId = 10;
        request.orgType = below;
        TalvixGetSnapDetailSamplesOfOrgaResponseMessage response;
        QVERIFY(store->service.getTrafficsStatisticsOfOrga(request, response));
        QCOMPARE(rowsOf(response.snapOrgaList),
            (QStringList{"10 2024-05-01 4:5 2:7", "10 2024-05-02 4:0 2:0", "10 2024-05-03 4:0 2:5"}));
        request.orgType = onlyCurrent;
        QVERIFY(store->service.getTrafficsStatisticsOfOrga(request, response));
        QVERIFY(response.snapOrgaList.empty());
    }

    void queriesFailWhenTheyAreTold()
    {
        addAlarmsOnThreeLevels();
        const QStringList lost{"refused: The connection to the statistics service was lost."};
        store->service.failNext(2);
        QCOMPARE(alarmBars({11}, all), lost);
        QCOMPARE(alarmBars({11}, all), lost);
        QCOMPARE(alarmBars({11}, all), QStringList("11=4"));
        store->service.setFailureRate(100);
        QCOMPARE(alarmBars({11}, all), lost);
        store->service.setFailureRate(-1);
        QCOMPARE(store->service.failureRate(), 0);
        QCOMPARE(alarmBars({11}, all), QStringList("11=4"));
    }

    void aFailureOfTheDatabaseIsTheReason()
    {
        store->store.connection().execute(u"DROP TABLE figure"_s);
        const QString reason = TestDatabase::usualPlace() == TestDatabase::Place::Postgres
            ? u"relation \"figure\" does not exist"_s
            : u"no such table: figure"_s;
        QCOMPARE(alarmLine(1, all, days, "2024-05-01", "2024-05-03"),
            QStringList(u"refused: The database %1 reports: %2."_s.arg(
                store->store.connection().displayName(), reason)));
        SqlStore closed;
        SqlStatisticsManager service(closed);
        TalvixGetSnapSamplesRequestMessage request;
        TalvixGetSnapSamplesResponseMessage response;
        QVERIFY(!service.getSnapSamplesResource(request, response));
        QCOMPARE(service.getLastErrorString(), u"No database is open."_s);
    }

    void theTreeHasParentsBeforeTheirChildren()
    {
        SqlKrxClient client(store->store);
        std::list<TalvixGroup> groups = client.getOrgaList();
        QCOMPARE(groups.size(), size_t(25));
        groups.reverse();
        QList<NODE> nodes;
        client.organizeOrgaNodes(nodes, groups);
        QCOMPARE(nodes.size(), 25);
        QCOMPARE(nodes.first().id, 1);
        QCOMPARE(nodes.first().parentId, QString());
        QCOMPARE(nodes.first().childCount, 6);
        QStringList written;
        int deepest = 0;
        for (const NODE &node : nodes) {
            QVERIFY(node.id == 1 || written.contains(node.parentId));
            written.append(QString::number(node.id));
            deepest = qMax(deepest, int(node.level));
        }
        QCOMPARE(deepest, 2);
    }

    void whateverTheListHoldsBecomesATree()
    {
        const auto group = [](int id, int parent) {
            TalvixGroup result;
            result.set_group_id(id);
            result.set_parent_id(parent);
            result.set_group_name("g" + std::to_string(id));
            return result;
        };
        std::list<TalvixGroup> groups = {
            group(5, 6), group(6, 5), group(3, 99), group(4, 3), group(4, 3), group(8, 8)};
        SqlKrxClient client(store->store);
        QList<NODE> nodes;
        client.organizeOrgaNodes(nodes, groups);
        QStringList rows;
        for (const NODE &node : std::as_const(nodes))
            rows += u"%1<%2"_s.arg(node.id).arg(node.parentId);
        QCOMPARE(rows, (QStringList{"3<", "4<3", "5<", "6<5", "8<"}));
        nodes.clear();
        groups.clear();
        client.organizeOrgaNodes(nodes, groups);
        QVERIFY(nodes.isEmpty());
    }

    void theClientKnowsTheWorld()
    {
        SqlKrxClient client(store->store);
        TalvixUser user;
        QVERIFY(client.getCurUserInfo(user));
        QVERIFY(user.get_id() > 0);
        QCOMPARE(client.getOrgaInfoById(12)->get_group_name(), "Terminal B"s);
        QCOMPARE(client.getOrgaInfoById(12)->get_parent_id(), 10);
        QCOMPARE(client.getOrgaInfoById(4711), nullptr);
        QCOMPARE(client.getChannelByUid("nvr-110-2")->get_channel_name(), "Channel 2"s);
        QCOMPARE(client.getChannelByUid("nvr-110"), nullptr);
        QCOMPARE(client.getDevicesByUid("nvr-110")->get_device_type_id(), 2);
        QCOMPARE(client.getDevicesByUid("nvr-110-2"), nullptr);
        QCOMPARE(client.getDevNameByChannelID("nvr-110-2"), u"Airport recorder - Channel 2"_s);
        QCOMPARE(client.getDevNameByChannelID("nobody"), QString());
        QCOMPARE(client.getAlarmTypeByCode(1)->get_alarm_type_name(), "Motion detected"s);
        QCOMPARE(client.getAlarmTypeByCode(99), nullptr);
        for (const auto &[type, recorder] :
            {std::pair(1, false), std::pair(2, true), std::pair(3, true), std::pair(9, false)})
            QCOMPARE(client.isNVROrDVRDevice(type), recorder);
    }

    void theWorldHasTheCasesThatPagesMustCopeWith()
    {
        SqlKrxClient client(store->store);
        QCOMPARE(client.getDevNameByChannelID("ipc-321-1"), client.getDevNameByChannelID("ipc-331-1"));
        QCOMPARE(client.getChannelByUid("ipc-331-1")->get_channel_ip(), std::string());
        QCOMPARE(client.getChannelByUid("ipc-331-1")->get_channel_name(), "Gate camera (inside)"s);
        QCOMPARE(client.getDevicesByUid("ipc-321")->get_device_name(),
            client.getDevicesByUid("ipc-331")->get_device_name());
        QVERIFY(client.getDevicesByUid("ipc-321")->get_device_ip()
            != client.getDevicesByUid("ipc-331")->get_device_ip());
        QCOMPARE(client.getDevicesByUid("panel-511")->get_device_type_id(), 9);
        QCOMPARE(client.getDevicesByUid("dvr-300")->get_device_type_id(), 3);
        QCOMPARE(client.getOrgaInfoById(13)->get_group_name(), client.getOrgaInfoById(43)->get_group_name());
    }

    void theClientTellsAboutNewOrganisationsWhenItReloads()
    {
        SqlKrxClient client(store->store);
        QSignalSpy spy(&client, &KrxClient::signalOrgaInfoChanged);
        client.reload();
        QCOMPARE(spy.count(), 0);
        store->store.connection().execute(
            u"INSERT INTO organisation (id, parent_id, name) VALUES (70, 1, 'Museum')"_s);
        store->store.connection().execute(u"UPDATE organisation SET name = 'Port' WHERE id = 30"_s);
        store->store.connection().execute(u"DELETE FROM organisation WHERE id = 60"_s);
        client.reload();
        QStringList changes;
        for (const QList<QVariant> &change : std::as_const(spy))
            changes += u"%1 %2"_s.arg(change[0].value<TalvixGroup>().get_group_id())
                           .arg(static_cast<int>(change[1].value<TalvixOperatorType>()));
        QCOMPARE(changes, (QStringList{"30 2", "70 1", "60 3"}));
        QCOMPARE(client.getOrgaInfoById(70)->get_group_name(), "Museum"s);
    }

    void aStoreOnDiskKeepsItsEvents()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"figures.db"_s);
        {
            SqlStore first;
            first.open(path);
            QVERIFY(first.isEmpty());
            devdata::Transaction transaction(first.connection());
            const devdata::Hierarchy places(first.connection());
            devdata::EventWriter writer(first.connection(), places);
            writer.add(devdata::AlarmEvent{minute("2024-05-03 10:00"), 1, 1, 3});
            writer.flush();
            transaction.commit();
        }
        SqlStore second;
        second.open(path);
        QVERIFY(!second.isEmpty());
        SqlKrxClient client(second);
        QCOMPARE(client.getOrgaList().size(), size_t(25));
    }

    void aDatabaseOfAnOlderVersionIsBroughtUpToDate()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"figures.db"_s);
        {
            devdata::Connection old(path);
            devdata::migrate(old, 1);
            QVERIFY(!old.tableNames().contains(u"imported_file"_s));
        }
        SqlStore opened;
        opened.open(path);
        QVERIFY(opened.connection().tableNames().contains(u"imported_file"_s));
    }

    void whatIsNoStoreIsRefusedAndLeftAsItIs_data()
    {
        table<QString, QByteArray, QString>({"sql", "content", "reason"},
            {
                {"a newer version",
                    "CREATE TABLE talvix_schema (version INTEGER NOT NULL);"
                    "INSERT INTO talvix_schema VALUES (1000)",
                    QByteArray(), "The database %1 has version 1000, but this program knows only up to 2."},
                {"a schema without a version", "CREATE TABLE talvix_schema (version INTEGER NOT NULL)",
                    QByteArray(), "The database %1 does not state its version."},
                {"a database of another program", "CREATE TABLE recipe (name TEXT)", QByteArray(),
                    "%1 is a database of another program."},
                {"a file that is no database", QString(),
                    "this is a letter, not a database\n"_ba.repeated(100),
                    "%1 cannot be read as a database: file is not a database."},
            });
    }
    void whatIsNoStoreIsRefusedAndLeftAsItIs()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"other.db"_s);
        if (content.isEmpty()) {
            devdata::Connection other(path);
            for (const QString &statement : sql.split(u';'))
                other.execute(statement);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (!content.isEmpty())
            file.write(content);
        file.seek(0);
        const QByteArray before = file.readAll();
        SqlStore refused;
        QCOMPARE(failureOf([&] { refused.open(path); }), reason.arg(path));
        QVERIFY(!refused.isOpen());
        file.seek(0);
        QCOMPARE(file.readAll(), before);
    }

    void aPlaceWhereNoDatabaseCanBeIsRefused()
    {
        QTemporaryDir folder;
        SqlStore refused;
        const auto refusal = [&refused](const QString &url) { return failureOf([&] { refused.open(url); }); };
        QCOMPARE(refusal(folder.path()), u"%1 is a folder, not a database."_s.arg(folder.path()));
        QCOMPARE(refusal({}), u"The name of the database is empty."_s);
        const QString nowhere = folder.filePath(u"no/such/figures.db"_s);
        QCOMPARE(refusal(nowhere),
            u"The database %1 cannot be opened: unable to open database file."_s.arg(nowhere));
        QCOMPARE(refusal(u"postgres://user:secret@localhost"_s),
            u"postgres://user@localhost does not name a database; it is written "
            "postgres://user:password@host:port/database."_s);
        QVERIFY(!refused.isOpen());
    }
};

TALVIX_TEST_MAIN(TestStore)
#include "tst_store.moc"
