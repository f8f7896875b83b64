#include "support/AnswerText.h"
#include "support/EventStore.h"
#include "support/LogCapture.h"
#include "support/ProbePage.h"
#include "support/Sandbox.h"
#include "support/TestTable.h"

#include <devhost/client/ClientInstances.h>
#include <devhost/data/Schema.h>

#include <QtCore/QThread>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using namespace devdata;

namespace {

/// Cameras whose names only sort right, or are only stored right, where bytes and letters are kept apart.
constexpr const char *cameras[] = {"ängström", "Zebra", "zebra", "Ärmel", "Straße", "街道-1", "İstanbul",
    "gate \\'north\\'", "e\u0301cole", "école", "🚦"};

/// As many alarms and snapshots at each of the cameras, so that they differ by nothing but their order.
QByteArray eventsOfCameras()
{
    QByteArray lines = "kind,time,source,class,count\n";
    for (const char *camera : cameras) {
        const QByteArray source = camera;
        lines += "alarm,2024-05-03T09:10," + source + ",3,7\n";
        lines += "snapshot,2024-05-03T10," + source + ",4,20\n";
        lines += "snapshot,2024-05-02T10," + source + ",2,20\n";
        lines += "online,2024-05-03T08," + source + ",,30\n";
        lines += "temperature,2024-05-03T08:20," + source + ",1,4\n";
    }
    return lines;
}

QString write(const QTemporaryDir &folder, const QByteArray &content)
{
    QFile file(folder.filePath(u"events.csv"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("The file cannot be written.");
    return file.fileName();
}

/// A time unit with the ends of a time range.
struct Time
{
    int type;
    const char *start;
    const char *end;
};

constexpr Time times[] = {
    {3, "2024-05-02 20", "2024-05-03 17"}, // all that happened
    {3, "2024-05-03 00", "2024-05-03 00"}, // the first hour of a day alone
    {3, "2024-05-03 16", "2024-05-04 02"}, // over the present moment
    {3, "2024-05-03 10", "2024-05-03 09"}, // nothing: the end is before the start
    {3, "2019-05-03 00", "2019-05-03 23"}, // nothing: before all events
    {3, "2024-05-03", "2024-05-03"},       // refused: these are days
    {2, "2024-05-02", "2024-05-03"}, {2, "2024-04-29", "2024-05-02"}, {1, "2024-04", "2024-05"},
    {1, "2024-05-03", "2024-05-03"}, // a month may be written as a day
    {4, "2024-05", "2024-05"},       // refused: there is no such unit
};

constexpr int sumModes[] = {1, 2, 3, 0};
constexpr int sortOrders[] = {1, 2};
constexpr int organisations[] = {1, 10, 11, 60, 61, 4711, 0};
const std::vector<std::vector<int>> organisationLists = {{1}, {10}, {61}, {60, 11, 11, 10}, {}, {4711}};

struct PageAsked
{
    int index;
    int size;
};
constexpr PageAsked pages[] = {{1, 10}, {2, 10}, {2, 3}, {1, 1000}, {99, 10}, {0, 0}};

/// What one operation answers to every question that a test asks of it, with every field of every row.
class Answers
{
public:
    explicit Answers(SqlStatisticsManager &service)
        : m_service(service)
    { }

    template <typename Request, typename Response>
    void ask(bool (KRXClientStatisticsManager::*operation)(Request &, Response &), Request request)
    {
        Response response;
        const bool answered = (m_service.*operation)(request, response);
        rows += answered ? u"answered"_s : u"refused"_s;
        rows += m_service.getLastErrorString();
        const QStringList answer = answertext::rowsOf(response);
        rows += answer;
        filled += answer.size() > 1 ? 1 : 0;
    }

    QStringList rows;
    int filled = 0; ///< answers that had more than one row

private:
    SqlStatisticsManager &m_service;
};

template <typename Request>
Request during(const Time &time)
{
    return inSpan<Request>(time.type, time.start, time.end);
}

using Questions = std::function<void(Answers &, const Time &)>;

template <typename Request, typename Response>
Questions ofOrganisations(bool (KRXClientStatisticsManager::*operation)(Request &, Response &))
{
    return [operation](Answers &answers, const Time &time) {
        for (const auto &list : organisationLists)
            for (const int sumMode : sumModes)
                for (const int order : sortOrders) {
                    auto request = during<Request>(time);
                    request.setListOrg(list);
                    request.orgType = sumMode;
                    request.sortType = order;
                    answers.ask(operation, request);
                }
    };
}

template <typename Request, typename Response>
Questions ofOrganisation(bool (KRXClientStatisticsManager::*operation)(Request &, Response &))
{
    return [operation](Answers &answers, const Time &time) {
        for (const int organisation : organisations)
            for (const int sumMode : sumModes) {
                auto request = during<Request>(time);
                request.orgaId = organisation;
                request.orgType = sumMode;
                answers.ask(operation, request);
            }
    };
}

template <typename Request, typename Response>
Questions inPages(bool (KRXClientStatisticsManager::*operation)(Request &, Response &))
{
    return [operation](Answers &answers, const Time &time) {
        for (const int organisation : organisations)
            for (const int order : sortOrders)
                for (const PageAsked &page : pages) {
                    auto request = during<Request>(time);
                    request.orgaId = organisation;
                    request.sortType = order;
                    request.pageIndex = page.index;
                    request.pageSize = page.size;
                    answers.ask(operation, request);
                }
    };
}

std::vector<std::string> uids()
{
    std::vector<std::string> all(std::begin(cameras), std::end(cameras));
    for (const char *uid : {"ipc-111-1", "ipc-111", "nvr-110-2", "nobody", "", "\xff\xfe", "%", "zEBRA"})
        all.push_back(uid);
    return all;
}

template <typename Request, typename Response>
Questions ofDevice(bool (KRXClientStatisticsManager::*operation)(Request &, Response &))
{
    return [operation](Answers &answers, const Time &time) {
        for (const std::string &uid : uids()) {
            auto request = during<Request>(time);
            request.setUID(uid);
            answers.ask(operation, request);
        }
    };
}

template <typename Request, typename Response>
Questions ofCondition(bool (KRXClientStatisticsManager::*operation)(Request &, Response &))
{
    return [operation](Answers &answers, const Time &time) {
        for (const auto &list : organisationLists)
            for (const int queryType : {1, 2, 3}) {
                StatisticsQueryOfOrga query;
                query.queryType = queryType;
                query.timeType = time.type;
                query.startTime = time.start;
                query.endTime = time.end;
                query.listOrg = list;
                Request request;
                request.setQueryStatisticsOfOrga(query);
                answers.ask(operation, request);
            }
    };
}

void ofGroups(Answers &answers, const Time &time)
{
    for (const auto &list : organisationLists)
        for (const int sumMode : sumModes)
            for (const int order : sortOrders) {
                auto request = during<TalvixGetTemperatureStatisticsOfGroupsRequestMessage>(time);
                request.setPersonGorupIDList(list);
                request.orgType = sumMode;
                request.sortType = order;
                answers.ask(&KRXClientStatisticsManager::getTemperatureStatisticsOfGroups, request);
            }
}

void ofGroup(Answers &answers, const Time &time)
{
    for (const int group : {1, 2, 3, 13, 4711}) {
        auto request = during<TalvixGetTemperatureStatisticsOfGroupRequestMessage>(time);
        request.groupId = group;
        answers.ask(&KRXClientStatisticsManager::getTemperatureStatisticsOfGroup, request);
    }
}

void ofPerson(Answers &answers, const Time &time)
{
    for (const int person : {1000, 1003, 1010, unsetValue}) {
        auto request = during<TalvixGetTemperatureStatisticsOfPersonRequestMessage>(time);
        request.personId = person;
        answers.ask(&KRXClientStatisticsManager::getTemperatureStatisticsOfPerson, request);
    }
}

void distributionsOfGroups(Answers &answers, const Time &time)
{
    for (const auto &list : {std::vector<int>{2}, {3, 2, 2}, {}, {4711}})
        for (const int queryType : {1, 2, 3}) {
            auto request = during<TalvixGetTempStatisticsDistributionOfGroupsRequestMessage>(time);
            request.setPersonGorupIDList(list);
            request.queryType = queryType;
            answers.ask(&KRXClientStatisticsManager::getTempStatisticsDistributionOfGroups, request);
        }
}

void snapshotsOfChannels(Answers &answers, const Time &time)
{
    answers.ask(&KRXClientStatisticsManager::getSnapSamplesResource,
        during<TalvixGetSnapSamplesRequestMessage>(time));
}

void snapshotDetails(Answers &answers, const Time &time)
{
    const auto ask = [&](const std::string &uid, int organisation, int sumMode) {
        for (const int snapClass : {4, 2, 3}) {
            TalvixGetSnapDetailSamplesRequestMessage request;
            request.timeType = time.type;
            request.setBeginTime(time.start);
            request.setEndTIme(time.end);
            request.setChannelUid(uid);
            request.orgaId = organisation;
            request.orgType = sumMode;
            request.majorType = snapClass;
            answers.ask(&KRXClientStatisticsManager::getSnapDetailSamples, request);
        }
    };
    for (const std::string &uid : uids())
        ask(uid, unsetValue, 2);
    for (const int organisation : organisations)
        for (const int sumMode : sumModes)
            ask({}, organisation, sumMode);
}

/// All that the client tells about the world, and the persons, whom only answers name.
QStringList worldOf(SqlStore &store)
{
    SqlKrxClient client(store);
    QStringList rows;
    for (const TalvixGroup &group : client.getOrgaList())
        rows += answertext::row(group.get_group_id(), group.get_parent_id(), group.get_group_name());
    QList<NODE> nodes;
    client.organizeOrgaNodes(nodes, client.getOrgaList());
    for (const NODE &node : std::as_const(nodes))
        rows += u"%1 %2 %3 %4 %5"_s.arg(node.id)
                    .arg(node.name, node.parentId)
                    .arg(node.level)
                    .arg(node.childCount);
    Statement sources(store.connection(), u"SELECT uid FROM source ORDER BY id"_s);
    sources.execute();
    while (sources.next()) {
        const std::string uid = sources.text("uid").toStdString();
        rows += sources.text("uid") + u' ' + client.getDevNameByChannelID(uid);
        if (const TalvixChannel *channel = client.getChannelByUid(uid))
            rows += answertext::row(
                channel->get_channel_name(), channel->get_channel_ip(), channel->get_channel_type_id());
        if (const TalvixDevice *device = client.getDevicesByUid(uid))
            rows += answertext::row(
                device->get_device_name(), device->get_device_ip(), device->get_device_type_id());
    }
    for (int code = 0; code < 20; ++code)
        if (const TalvixAlarmType *type = client.getAlarmTypeByCode(code))
            rows += answertext::row(code, type->get_alarm_type_name());
    Statement persons(store.connection(),
        u"SELECT p.id, p.name, g.name AS group_name, g.orga_id FROM person p "
        "JOIN person_group g ON g.id = p.group_id ORDER BY p.id"_s);
    persons.execute();
    while (persons.next())
        rows += u"%1 %2 %3 %4"_s.arg(persons.integer("id"))
                    .arg(persons.text("name"), persons.text("group_name"))
                    .arg(persons.integer("orga_id"));
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Questions)

class TestPostgres : public QObject
{
    Q_OBJECT

private:
    using Place = TestDatabase::Place;

    std::unique_ptr<EventStore> inSqlite;
    std::unique_ptr<EventStore> inPostgres;

    static PostgresServer &server() { return PostgresServer::shared(); }

    /// Both stores with the same sample events and the same imported ones.
    void fillBoth()
    {
        if (inSqlite)
            return;
        inSqlite = std::make_unique<EventStore>(Place::Memory);
        inPostgres = std::make_unique<EventStore>(Place::Postgres);
        QTemporaryDir folder;
        const QString file = write(folder, eventsOfCameras());
        SampleOptions options;
        options.seed = 3;
        options.from = minute("2024-05-02 20:00");
        options.to = Minute(testMoment());
        for (EventStore *store : {inSqlite.get(), inPostgres.get()}) {
            store->store.generate(options);
            store->store.importFile(file);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        SKIP_WITHOUT_DATABASE(Place::Postgres);
        QLoggingCategory::setFilterRules(u"default.debug=false"_s);
    }
    void init() { QTest::failOnWarning(QRegularExpression(u"^(?!.*propagateSizeHints)"_s)); }
    void cleanup() { server().start(); }
    void cleanupTestCase()
    {
        inSqlite.reset();
        inPostgres.reset();
    }

    void theServerSortsByLettersAndNotByBytes()
    {
        const TestDatabase database(Place::Postgres);
        Connection connection(database.url());
        Statement rows(connection, u"SELECT 'b' < 'C' AS letters"_s);
        QVERIFY(rows.execute().next());
        QVERIFY(rows.integer("letters"));
    }

    void aNewDatabaseGetsTheSameTablesAndRowsAsInSqlite()
    {
        EventStore sqlite(Place::Memory);
        EventStore postgres(Place::Postgres);
        QCOMPARE(rowCounts(postgres.store), rowCounts(sqlite.store));
        for (EventStore *store : {&sqlite, &postgres}) {
            Statement version(store->store.connection(), u"SELECT version FROM talvix_schema"_s);
            QCOMPARE(version.execute().single(), currentSchemaVersion());
        }
    }

    void openingAgainTakesNoStepTwice()
    {
        EventStore first(Place::Postgres);
        const QStringList before = rowCounts(first.store);
        SqlStore second;
        second.open(first.database.url());
        QCOMPARE(rowCounts(second), before);
        QCOMPARE(worldOf(second), worldOf(first.store));
    }

    void anOlderSchemaIsBroughtUpToDate()
    {
        const TestDatabase database(Place::Postgres);
        {
            Connection old(database.url());
            migrate(old, 1);
            QVERIFY(!old.tableNames().contains(u"imported_file"_s));
        }
        SqlStore opened;
        opened.open(database.url());
        QVERIFY(opened.connection().tableNames().contains(u"imported_file"_s));
    }

    void whatIsNoStoreIsRefusedAndLeftAsItIs_data()
    {
        table<QString, QString>({"sql", "reason"},
            {
                {"a newer version",
                    "CREATE TABLE talvix_schema (version INTEGER NOT NULL);"
                    "INSERT INTO talvix_schema VALUES (1000)",
                    "The database %1 has version 1000, but this program knows only up to 2."},
                {"a schema without a version", "CREATE TABLE talvix_schema (version INTEGER NOT NULL)",
                    "The database %1 does not state its version."},
                {"a database of another program", u"CREATE TABLE recipe (name TEXT)"_s,
                    "%1 is a database of another program."},
            });
    }
    void whatIsNoStoreIsRefusedAndLeftAsItIs()
    {
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        const TestDatabase database(Place::Postgres);
        Connection other(database.url());
        for (const QString &statement : sql.split(u';'))
            other.execute(statement);
        const QStringList before = other.tableNames();
        SqlStore refused;
        QCOMPARE(failureOf([&] { refused.open(database.url()); }), reason.arg(other.displayName()));
        QVERIFY(!refused.isOpen());
        QCOMPARE(other.tableNames(), before);
    }

    void theClientKnowsTheSameWorld()
    {
        fillBoth();
        const QStringList world = worldOf(inSqlite->store);
        QVERIFY(world.size() > 250);
        QVERIFY(world.contains(u"街道-1 街道-1"_s));
        QCOMPARE(worldOf(inPostgres->store), world);
    }

    void everyOperationAnswersTheSameRows_data()
    {
        using Manager = KRXClientStatisticsManager;
        table<Questions>({"questions"},
            {
                {"alarms of organisations", ofOrganisations(&Manager::getAlarmStatisticsOfOrgas)},
                {"alarms of an organisation", ofOrganisation(&Manager::getAlarmStatisticsOfOrga)},
                {"alarms of devices", inPages(&Manager::getAlarmStatisticsOfDevices)},
                {"alarms of a device", ofDevice(&Manager::getAlarmStatisticsOfDevice)},
                {"online state of organisations", ofOrganisations(&Manager::getOnlineStatisticsOfOrgas)},
                {"online state of an organisation", ofOrganisation(&Manager::getOnlineStatisticsOfOrga)},
                {"online state of devices", inPages(&Manager::getOnlineStatisticsOfDevices)},
                {"online state of a device", ofDevice(&Manager::getOnlineStatisticsOfDevice)},
                {"temperatures of groups", Questions(ofGroups)},
                {"temperatures of a group", Questions(ofGroup)},
                {"temperatures of persons", inPages(&Manager::getTemperatureStatisticsOfPersons)},
                {"temperatures of a person", Questions(ofPerson)},
                {"distribution of groups", Questions(distributionsOfGroups)},
                {"distribution of device groups", ofCondition(&Manager::getTemperatureOfDevice)},
                {"handling of temperature alarms", ofCondition(&Manager::getTempAlarmHandleStatistics)},
                {"snapshots of channels", Questions(snapshotsOfChannels)},
                {"details of snapshots", Questions(snapshotDetails)},
                {"snapshots of organisations", ofOrganisations(&Manager::getTrafficsStatisticsOfOrgas)},
                {"snapshots of an organisation", ofOrganisation(&Manager::getTrafficsStatisticsOfOrga)},
            });
    }
    void everyOperationAnswersTheSameRows()
    {
        QFETCH(Questions, questions);
        fillBoth();
        int filled = 0;
        for (const Time &time : times) {
            Answers expected(inSqlite->service);
            Answers actual(inPostgres->service);
            questions(expected, time);
            questions(actual, time);
            QCOMPARE(actual.rows, expected.rows);
            filled += expected.filled;
        }
        QVERIFY2(filled >= 4, qPrintable(QString::number(filled)));
    }

    void aFileIsRefusedWithTheSameWordsAndLeavesNothing_data()
    {
        const QByteArray good = "online,2024-05-03T08,ipc-111,,40\nsnapshot,2024-05-03T08:00,street-1,2,7\n";
        table<QByteArray>({"lines"},
            {
                {"a wrong line", good + "nonsense\n"},
                {"minutes that are taken", good + "online,2024-05-03T08,ipc-111,,30\n"},
                {"no events", "\n"_ba},
            });
    }
    void aFileIsRefusedWithTheSameWordsAndLeavesNothing()
    {
        QFETCH(QByteArray, lines);
        QTemporaryDir folder;
        const QString file = write(folder, "kind,time,source,class,count\n" + lines);
        EventStore sqlite(Place::Memory);
        EventStore postgres(Place::Postgres);
        const QStringList before = rowCounts(postgres.store);
        const QString expected = failureOf([&] { sqlite.store.importFile(file); });
        QVERIFY(!expected.isEmpty());
        QCOMPARE(failureOf([&] { postgres.store.importFile(file); }), expected);
        QCOMPARE(rowCounts(postgres.store), before);
    }

    void aFailedStatementLeavesTheConnectionUsable()
    {
        EventStore store(Place::Postgres);
        const QStringList before = rowCounts(store.store);
        const QString failure = u"The database %1 reports: relation \"nowhere\" does not exist."_s.arg(
            store.store.connection().displayName());
        QCOMPARE(failureOf([&] {
            Transaction transaction(store.store.connection());
            store.store.connection().execute(u"DELETE FROM organisation"_s);
            Statement(store.store.connection(), u"SELECT name FROM nowhere"_s).execute();
        }),
            failure);
        QCOMPARE(rowCounts(store.store), before);
    }

    void aTransactionThatWasTakenBackCannotBeCommitted()
    {
        EventStore store(Place::Postgres);
        Transaction transaction(store.store.connection());
        QVERIFY_THROWS_EXCEPTION(StoreError, store.store.connection().execute(u"SELECT nothing"_s));
        QVERIFY_THROWS_EXCEPTION(StoreError, transaction.commit());
    }

    void twoProgramsDoNotMakeTheSameSampleEvents()
    {
        EventStore store(Place::Postgres);
        EventStore undisturbed(Place::Memory);
        SampleOptions options;
        options.from = minute("2024-05-03 16:00");
        options.to = minute("2024-05-03 17:00");
        for (EventStore *filled : {&store, &undisturbed})
            filled->store.generate(options);
        QString failure = u"It never ran."_s;
        const std::unique_ptr<QThread> other(QThread::create([&] {
            failure = failureOf([&] {
                SqlStore second;
                second.open(store.database.url());
                second.setPresentMoment([] { return testMoment(); });
                second.topUp();
            });
        }));
        Connection observer(store.database.url());
        Statement waiting(observer, u"SELECT pid FROM pg_locks WHERE NOT granted"_s);
        store.store.topUp([&](int, int) {
            other->start();
            QVERIFY(QTest::qWaitFor([&] { return other->isFinished() || waiting.execute().next(); }));
        });
        QVERIFY(other->wait());
        QCOMPARE(failure, QString());
        undisturbed.store.topUp();
        QCOMPARE(countsIn(store.store), countsIn(undisturbed.store));
    }

    void aPageShowsAnOutageAndGoesOnAfterIt()
    {
        EventStore store(Place::Postgres);
        store.addSnapshots("ipc-111-1", "2024-05-03 09:10", 2, {1, 1, 1, 1}, 12);
        SqlKrxClient client(store.store);
        installKrxClient(&client);
        installStatisticsManager(&store.service);
        const auto uninstall = qScopeGuard([] {
            installKrxClient(nullptr);
            installStatisticsManager(nullptr);
        });
        ProbePage page(7);
        page.resize(1136, 648);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto bars = page.barDataList2;
        QVERIFY(!bars.isEmpty());
        QVERIFY(!page.part<QLabel>("labelBarChartTitle")->text().isEmpty());
        page.tips.clear();

        server().stop();
        const QString name = store.store.connection().displayName();
        QVERIFY(!name.contains(PostgresServer::password()));
        const ProbePage::Tip away = {
            u"TK_GetFailedThe database %1 cannot be opened: Connection refused."_s.arg(name), 3};
        page.slotSearch();
        QCOMPARE(page.tips, QList<ProbePage::Tip>{away});
        QCOMPARE(page.part<QLabel>("labelBarChartTitle")->text(), QString());
        page.slotSearch();
        QCOMPARE(page.tips, (QList<ProbePage::Tip>{away, away}));

        page.tips.clear();
        QVERIFY(server().start());
        page.slotSearch();
        QCOMPARE(page.tips, QList<ProbePage::Tip>());
        QCOMPARE(page.barDataList2, bars);
        QVERIFY(!page.part<QLabel>("labelBarChartTitle")->text().isEmpty());
    }

    void anOutageBetweenTwoQueriesIsNotSeen()
    {
        EventStore store(Place::Postgres);
        const QStringList before = rowCounts(store.store);
        server().stop();
        QVERIFY(server().start());
        QCOMPARE(rowCounts(store.store), before);
        server().stop();
        QVERIFY(server().start());
        store.addAlarms("ipc-111-1", "2024-05-03 09:10", 3);
        QVERIFY(!store.store.isEmpty());
    }

    void aQueryThatIsCutOffFailsWithAReason()
    {
        EventStore store(Place::Postgres);
        Statement rows(store.store.connection(), u"SELECT id FROM organisation WHERE id = ?"_s);
        server().stop();
        QCOMPARE(failureOf([&] { rows.execute(1); }),
            u"The connection to the database %1 was lost: terminating connection due to "
            "administrator command."_s.arg(store.store.connection().displayName()));
    }

    void anImportThatIsCutOffLeavesNothingAndCanBeRepeated()
    {
        QByteArray content = "kind,time,source,class,count\n";
        for (int i = 0; i < 5000; ++i)
            content += "alarm,2024-05-03T08:15,street-1,3,1\n";
        QTemporaryDir folder;
        const QString file = write(folder, content);
        EventStore store(Place::Postgres);
        const QStringList before = rowCounts(store.store);
        QCOMPARE(failureOf([&] { store.store.importFile(file, {}, [](int, int) { server().stop(); }); }),
            u"The connection to the database %1 was lost: terminating connection due to "
            "administrator command."_s.arg(store.store.connection().displayName()));

        QVERIFY(server().start());
        QCOMPARE(rowCounts(store.store), before);
        store.store.importFile(file);
        QVERIFY(!store.store.isEmpty());
    }

    void theProgramSaysInOneSentenceWhyItCannotOpen_data()
    {
        const QString user = PostgresServer::user();
        const int port = server().port();
        table<QString, QString>({"url", "reason"},
            {
                {"a wrong password", server().url(u"postgres"_s, u"guessed"_s),
                    u"The database postgres://%1@127.0.0.1:%2/postgres cannot be opened: password "
                    "authentication failed for user \"%1\"."_s.arg(user)
                        .arg(port)},
                {"an unknown database", server().url(u"nowhere"_s),
                    u"The database postgres://%1@127.0.0.1:%2/nowhere cannot be opened: database "
                    "\"nowhere\" does not exist."_s.arg(user)
                        .arg(port)},
                {"a port where nobody listens", "postgres://talvix:guessed@127.0.0.1:1/figures",
                    "The database postgres://talvix@127.0.0.1:1/figures cannot be opened: "
                    "Connection refused."},
                {"no database in the URL", "postgres://talvix:guessed@127.0.0.1",
                    "postgres://talvix@127.0.0.1 does not name a database; it is written "
                    "postgres://user:password@host:port/database."},
            });
    }
    void theProgramSaysInOneSentenceWhyItCannotOpen()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        const Sandbox sandbox;
        const Run run = sandbox.run({u"--database"_s, url, u"--generate"_s, u"--no-window"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.complaint, u"talvix-devhost: %1\n"_s.arg(reason));
    }

    void theProgramSaysThatAHostIsUnknown()
    {
        const Sandbox sandbox;
        const Run run = sandbox.run({u"--database"_s, u"postgres://talvix:guessed@nowhere.invalid/figures"_s,
            u"--generate"_s, u"--no-window"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaints().size(), 1);
        // Why a name is unknown is said by the system in its own words.
        QVERIFY2(run.complaint.startsWith(
                     u"talvix-devhost: The database postgres://talvix@nowhere.invalid/figures "
                     "cannot be opened: could not translate host name \"nowhere.invalid\""_s),
            qPrintable(run.complaint));
    }

    void theProgramImportsIntoPostgres()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, eventsOfCameras());
        const TestDatabase database(Place::Postgres);
        const Run run = sandbox.run(QStringList{u"--database"_s, database.url()}
            + words("--import e.csv --now 2024-05-03T17:20 --service 2 --snapshot out"));
        QVERIFY2(run.code == 0, qPrintable(run.complaint));
        QCOMPARE(
            run.lines(), QStringList(u"2 alarms-of-devices: 10 bars, sum 70, out/2-alarms-of-devices.png"_s));
    }
};

TALVIX_TEST_MAIN(TestPostgres)
#include "tst_postgres.moc"
