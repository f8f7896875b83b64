#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"

#include <devhost/app/DateOfPdf.h>
#include <devhost/app/Figures.h>
#include <devhost/app/HostWindow.h>
#include <devhost/app/Kinds.h>
#include <devhost/app/Options.h>
#include <devhost/client/ClientInstances.h>
#include <devhost/data/CsvImport.h>
#include <devhost/data/SqlKrxClient.h>
#include <devhost/data/SqlStatisticsManager.h>
#include <devhost/data/SqlStore.h>
#include <devhost/widgets/HostSettings.h>
#include <page/BasicChart.h>
#include <plugin/preview/StatisticsPreview.h>
#include <TalvixMessages/AlarmStatisticsMessages.h>

#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCore/QSettings>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <memory>

namespace {

// One event of each kind on the day that the tests live in, and one on the day before.
constexpr const char *smallWorld = "kind,time,source,class,count\n"
                                   "alarm,2024-05-03T09:10,gate-1,1,3\n"
                                   "alarm,2024-05-03T11:00,gate-2,1,4\n"
                                   "snapshot,2024-05-03T10:00,gate-1,4,20\n"
                                   "snapshot,2024-05-03T10:00,gate-2,2,11\n"
                                   "alarm,2024-05-02T11:00,gate-2,1,100\n";

/// The window over a small store, as the program makes it.
class Host
{
public:
    Host()
        : settings(sandbox.path(QStringLiteral("settings.ini")), QSettings::IniFormat)
    {
        store.setPresentMoment([] { return testMoment(); });
        store.open(QStringLiteral(":memory:"));
        store.importFile(sandbox.write(QStringLiteral("events.csv"), smallWorld));
        client = std::make_unique<SqlKrxClient>(store);
        installKrxClient(client.get());
        installStatisticsManager(&service);
        HostSettings::applyTheme();
        HostSettings::setLanguage(QStringLiteral("en"));
    }

    ~Host()
    {
        window.reset();
        installKrxClient(nullptr);
        installStatisticsManager(nullptr);
        HostSettings::setLanguage({});
        HostSettings::setDateOrder(HostSettings::DateOrder::YearFirst);
        qApp->setStyleSheet({});
    }

    HostWindow &make()
    {
        window = std::make_unique<HostWindow>(service, settings);
        return *window;
    }

    /// Shows the window and waits until its first page has been shown.
    HostWindow &show()
    {
        if (!window)
            make();
        window->show();
        if (!QTest::qWaitFor([this] { return page() != nullptr; }))
            qFatal("no page came");
        return *window;
    }

    BasicChart *page() const
    {
        for (auto *page : window->findChildren<BasicChart *>()) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }

    template <typename Widget>
    Widget *part(const char *name) const
    {
        return window->findChild<Widget *>(QString::fromLatin1(name));
    }

    Sandbox sandbox;
    QSettings settings;
    SqlStore store;
    std::unique_ptr<SqlKrxClient> client;
    SqlStatisticsManager service{store};
    std::unique_ptr<HostWindow> window;
};

/// Counts how often widgets of one name are painted.
class PaintCount : public QObject
{
public:
    explicit PaintCount(const QString &name)
        : m_name(name)
    {
        qApp->installEventFilter(this);
    }

    int count() const { return m_count; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_name)
            ++m_count;
        return false;
    }

private:
    QString m_name;
    int m_count = 0;
};

QStringList allLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("de"), QStringLiteral("x-long"),
        QStringLiteral("x-rtl")};
}

} // namespace

class tst_devhost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsAreUnderstood();
    void aWrongCommandLineIsOneSentence_data();
    void aWrongCommandLineIsOneSentence();
    void helpNamesEveryOption();
    void withoutADisplayTheWindowIsRefused();
    void aDatabaseThatCannotBeUsedIsOneSentence_data();
    void aDatabaseThatCannotBeUsedIsOneSentence();
    void aDatabaseThatMayNotBeUsedIsOneSentence_data();
    void aDatabaseThatMayNotBeUsedIsOneSentence();
    void anUnusableDatabaseIsLeftAsItWas();
    void aDatabaseOfANewerVersionIsRefused();
    void aMissingImportFileMakesNoDatabase();
    void aWrongLineKeepsNothing();
    void wrongLinesCanBeLeftOut();
    void picturesOfAllKindsAreToldByLines();
    void picturesAreTheSameTwice();
    void aFolderThatCannotBeMadeIsToldAsSuch();
    void theDateOfAPdfKeepsItsLength();
    void everyDateAndIdOfAPdfIsSet();
    void aPdfWithoutADateStaysAsItWas();

    void theSampleWorldLivesInTheAfternoon_data();
    void theSampleWorldLivesInTheAfternoon();
    void everyKindIsFullInTheMorningOfTheEmptiestDay();
    void whoAsksForAMomentOrFiguresGetsThem_data();
    void whoAsksForAMomentOrFiguresGetsThem();
    void importedEventsLiveInThePresent();
    void theWindowSaysWhenItLives();

    void theFirstPageAsksWhenTheWindowIsOnTheScreen();
    void theChosenTabIsTheFirstOneToAsk();
    void aKindOutsideTheTabsHasAPageOfItsOwn_data();
    void aKindOutsideTheTabsHasAPageOfItsOwn();
    void aKindThatIsNoneChangesNothing();
    void theOverlayIsPaintedForEveryPageThatIsShown();
    void theOverlayIsPaintedForATabThatIsChosen();
    void theLanguageChangesLiveAndIsKept();
    void theMirroredLanguageMirrorsTheWindow();
    void theDateOrderIsKept();
    void anotherDateOrderKeepsTheSpan_data();
    void anotherDateOrderKeepsTheSpan();
    void latencyAndFailuresReachTheService();
    void failingOnceShowsTheTip();
    void theTipOfAFailureGoesWithGoodFigures();
    void aQueryShowsThatItBlocks();
    void nothingIsClippedInTheBar_data();
    void nothingIsClippedInTheBar();
    void noPageIsSmallerThanItsControlsNeed_data();
    void noPageIsSmallerThanItsControlsNeed();
    void theWindowFitsASmallScreen();
    void aLowWindowScrollsThePage();
    void nothingOfThePieIsCutAtFirst_data();
    void nothingOfThePieIsCutAtFirst();
    void theListIsADrawerWhereThereIsNoRoom();
    void everyControlHasANameAndCanBeReachedByTab();
    void theGeometryIsKept();
    void controlAndQClose();
    void closingWhileAQueryRuns();
};

void tst_devhost::optionsAreUnderstood()
{
    const CommandLine line =
        CommandLine::parse(words("talvix-devhost --database a.db --import e.csv --skip-bad-lines "
                                 "--language zh_CN --service 9 --latency 1500 --fail 20 "
                                 "--now 2014-03-15T17:00 --log"));
    QCOMPARE(line.problem, QString());
    QCOMPARE(line.wish, CommandLine::Wish::Run);
    QCOMPARE(line.options.database, QStringLiteral("a.db"));
    QCOMPARE(line.options.importFile, QStringLiteral("e.csv"));
    QVERIFY(line.options.skipBadLines);
    QCOMPARE(line.options.language, QStringLiteral("zh_CN"));
    QCOMPARE(line.options.service, 9);
    QCOMPARE(line.options.latency, 1500);
    QCOMPARE(line.options.failureRate, 20);
    QCOMPARE(line.options.now, QDateTime(QDate(2014, 3, 15), QTime(17, 0)));
    QVERIFY(line.options.log);
    QVERIFY(line.options.wantsWindow());
    QVERIFY(!line.options.inMemory());
    QVERIFY(CommandLine::parse(words("talvix-devhost --now 2014-03-15T17:00")).options.inMemory());
    QVERIFY(CommandLine::parse(words("talvix-devhost --snapshot out")).options.inMemory());
    QVERIFY(!CommandLine::parse(words("talvix-devhost")).options.inMemory());
}

void tst_devhost::aWrongCommandLineIsOneSentence_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sentence");
    const auto row = [](const char *name, const char *arguments, const char *sentence) {
        QTest::newRow(name) << words(arguments) << QString::fromUtf8(sentence);
    };
    row("an unknown option", "--colour", "Unknown option '--colour'.");
    row("an unknown option of one letter", "-x", "Unknown option '-x'.");
    row("a word that is no option", "pictures", "Unexpected argument 'pictures'.");
    row("an option without its value", "--database", "Missing value after '--database'.");
    row("a moment that is none", "--now 2014-13-15T17:00",
        "--now: '2014-13-15T17:00' is not a local time such as 2014-03-15T17:00.");
    row("a day in place of a moment", "--now 2014-03-15",
        "--now: '2014-03-15' is not a local time such as 2014-03-15T17:00.");
    row("a year before all counting", "--now 0001-03-15T17:00",
        "--now: '0001-03-15T17:00' is not a local time such as 2014-03-15T17:00.");
    row("a kind of statistics below the first", "--service 0",
        "--service: '0' is not a whole number from 1 to 9.");
    row("a kind of statistics above the last", "--service 10",
        "--service: '10' is not a whole number from 1 to 9.");
    row("a kind of statistics that is no number", "--service alarms",
        "--service: 'alarms' is not a whole number from 1 to 9.");
    row("a negative latency", "--latency=-1", "--latency: '-1' is not a whole number from 0 to 60000.");
    row("more failures than queries", "--fail 101", "--fail: '101' is not a whole number from 0 to 100.");
    row("a number that is too large to be one", "--fail 99999999999999999999",
        "--fail: '99999999999999999999' is not a whole number from 0 to 100.");
    row("an unknown language", "--language fr",
        "--language: 'fr' is not one of en, zh_CN, de, x-long, x-rtl.");
    row("an option with an empty value", "--database=", "--database needs a value.");
    row("a value where none belongs", "--generate=all", "Unexpected value after '--generate'.");
    row("a number of events that is none", "--generate --events many",
        "--events: 'many' is not a whole number from 1 to 1000000000.");
    row("no events at all", "--generate --events 0",
        "--events: '0' is not a whole number from 1 to 1000000000.");
    row("an option twice", "--service 1 --service 2", "--service was given more than once.");
    row("a number of events without making them", "--events 5",
        "--events says how many events --generate makes; it does nothing alone.");
    row("skipping lines without importing", "--skip-bad-lines",
        "--skip-bad-lines says how --import reads; it does nothing alone.");
    row("sample events and real ones", "--generate --import a.csv",
        "--generate and --import contradict each other: choose sample events or real ones.");
    row("no window and pictures", "--no-window --snapshot out --generate",
        "--no-window and --snapshot contradict each other: pictures need no window anyway.");
    row("no window and nothing to do", "--no-window",
        "--no-window leaves nothing to do without --generate or --import.");
}

void tst_devhost::aWrongCommandLineIsOneSentence()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sentence);
    const Sandbox sandbox;
    const Run run = sandbox.run(arguments);
    QCOMPARE(run.code, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.complaint, QStringLiteral("talvix-devhost: %1 See --help.\n").arg(sentence));
    QVERIFY(sandbox.isEmpty());
}

void tst_devhost::helpNamesEveryOption()
{
    const Sandbox sandbox;
    const Run run = sandbox.run({QStringLiteral("--help")});
    QCOMPARE(run.code, 0);
    for (const char *option :
        {"--database", "--generate", "--events", "--import", "--skip-bad-lines", "--language", "--service",
            "--latency", "--fail", "--now", "--snapshot", "--no-window", "--log"}) {
        QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
    }
    QVERIFY(run.out.contains(QStringLiteral("exit code")));
    QVERIFY(sandbox.isEmpty());
}

void tst_devhost::withoutADisplayTheWindowIsRefused()
{
    const Sandbox sandbox;
    const Run run = sandbox.run({});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.complaint,
        QStringLiteral(
            "talvix-devhost: There is no display for a window; --snapshot makes pictures without one.\n"));
    QVERIFY(sandbox.isEmpty());
}

void tst_devhost::aDatabaseThatCannotBeUsedIsOneSentence_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a folder") << QStringLiteral("folder")
                              << QStringLiteral("folder is a folder, not a database.");
    QTest::newRow("a folder that is not there")
        << QStringLiteral("no/such/a.db")
        << QStringLiteral("The database no/such/a.db cannot be opened: unable to open database file.");
    QTest::newRow("a database of another program")
        << QStringLiteral("recipes.db") << QStringLiteral("recipes.db is a database of another program.");
    QTest::newRow("a URL without a database")
        << QStringLiteral("postgres://talvix:guessed@localhost")
        << QStringLiteral("postgres://talvix@localhost does not name a database; it is written "
                          "postgres://user:password@host:port/database.");
    QTest::newRow("a URL that is none") << QStringLiteral("postgres://talvix:guessed@:port/a")
                                        << QStringLiteral("The URL does not name a database; it is written "
                                                          "postgres://user:password@host:port/database.");
}

void tst_devhost::aDatabaseThatCannotBeUsedIsOneSentence()
{
    QFETCH(QString, database);
    QFETCH(QString, sentence);
    const Sandbox sandbox;
    QVERIFY(QDir(sandbox.path({})).mkdir(QStringLiteral("folder")));
    devdata::Connection(sandbox.path(QStringLiteral("recipes.db")))
        .execute(QStringLiteral("CREATE TABLE recipe (name TEXT)"));
    const QByteArray before = sandbox.read(QStringLiteral("recipes.db"));
    const Run run = sandbox.run(words("--generate --no-window --database") + QStringList{database});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.complaint, QStringLiteral("talvix-devhost: %1\n").arg(sentence));
    QCOMPARE(sandbox.read(QStringLiteral("recipes.db")), before);
}

void tst_devhost::aDatabaseThatMayNotBeUsedIsOneSentence_data()
{
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("not read") << QFile::Permissions()
                              << QStringLiteral(
                                     "The database a.db cannot be opened: unable to open database file.");
    QTest::newRow("not written") << QFile::Permissions(QFile::ReadOwner | QFile::ReadOther)
                                 << QStringLiteral(
                                        "The database a.db reports: attempt to write a readonly database.");
}

void tst_devhost::aDatabaseThatMayNotBeUsedIsOneSentence()
{
#ifndef Q_OS_UNIX
    QSKIP("Permissions are others here.");
#endif
    QFETCH(QFile::Permissions, permissions);
    QFETCH(QString, sentence);
    const Sandbox sandbox;
    const QString closed = sandbox.closedToOthers();
    if (!closed.isEmpty())
        QSKIP(qPrintable(closed));
    SqlStore().open(sandbox.path(QStringLiteral("a.db")));
    const QByteArray before = sandbox.read(QStringLiteral("a.db"));
    QVERIFY(QFile::setPermissions(sandbox.path(QStringLiteral("a.db")), permissions));
    const Run run = sandbox.run(
        words("--generate --no-window --database a.db --now 2024-05-03T17:20"), sandbox.asOrdinaryUser());
    QCOMPARE(run.code, 1);
    QVERIFY2(!run.complaints().isEmpty(), qPrintable(run.complaint));
    QCOMPARE(run.complaints().constLast(), QStringLiteral("talvix-devhost: ") + sentence);
    QVERIFY(
        QFile::setPermissions(sandbox.path(QStringLiteral("a.db")), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(sandbox.read(QStringLiteral("a.db")), before);
}

void tst_devhost::anUnusableDatabaseIsLeftAsItWas()
{
    const Sandbox sandbox;
    const QByteArray letter = "Dear all,\nthis is no database.\n" + QByteArray(4096, 'x');
    const QString file = sandbox.write(QStringLiteral("letter.txt"), letter);
    const Run run = sandbox.run(
        {QStringLiteral("--database"), file, QStringLiteral("--snapshot"), QStringLiteral("out")});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.complaints().size(), 1);
    QVERIFY(run.complaint.startsWith(QStringLiteral("talvix-devhost: ")));
    QVERIFY(run.complaint.contains(file));
    QCOMPARE(sandbox.read(QStringLiteral("letter.txt")), letter);
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("out"))));
}

void tst_devhost::aDatabaseOfANewerVersionIsRefused()
{
    const Sandbox sandbox;
    const QString file = sandbox.path(QStringLiteral("newer.db"));
    {
        SqlStore store;
        store.open(file);
        store.connection().execute(QStringLiteral("UPDATE talvix_schema SET version = 1000"));
    }
    const QByteArray before = sandbox.read(QStringLiteral("newer.db"));
    const Run run = sandbox.run(
        {QStringLiteral("--database"), file, QStringLiteral("--snapshot"), QStringLiteral("out")});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.complaints().size(), 1);
    QVERIFY(run.complaint.contains(QStringLiteral("version 1000")));
    QCOMPARE(sandbox.read(QStringLiteral("newer.db")), before);
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("out"))));
}

void tst_devhost::aMissingImportFileMakesNoDatabase()
{
    const Sandbox sandbox;
    const Run run = sandbox.run(words("--database new.db --import nowhere.csv --no-window"));
    QCOMPARE(run.code, 1);
    QCOMPARE(run.complaint, QStringLiteral("talvix-devhost: There is no file nowhere.csv.\n"));
    QVERIFY(sandbox.isEmpty());
}

void tst_devhost::aWrongLineKeepsNothing()
{
    const Sandbox sandbox;
    sandbox.write(
        QStringLiteral("e.csv"), smallWorld + QByteArray("snapshot,2024-05-03T10:00,gate-2,2,many\n"));
    const Run run = sandbox.run(words("--database a.db --import e.csv --no-window --now 2024-05-03T17:20"));
    QCOMPARE(run.code, 1);
    QVERIFY2(run.complaints().constLast().startsWith(QStringLiteral("talvix-devhost: ")),
        qPrintable(run.complaint));
    QVERIFY2(run.complaints().constLast().contains(QStringLiteral("line 7")), qPrintable(run.complaint));

    SqlStore store;
    store.open(sandbox.path(QStringLiteral("a.db")));
    QVERIFY(store.isEmpty());
}

void tst_devhost::wrongLinesCanBeLeftOut()
{
    const Sandbox sandbox;
    sandbox.write(
        QStringLiteral("e.csv"), smallWorld + QByteArray("snapshot,2024-05-03T10:00,gate-2,2,many\n"));
    const Run run = sandbox.run(
        words("--database a.db --import e.csv --skip-bad-lines --no-window --now 2024-05-03T17:20"));
    QCOMPARE(run.code, 0);
    QVERIFY2(run.complaint.contains(QStringLiteral("5 lines imported, 1 left out, 2 sources added.")),
        qPrintable(run.complaint));
    QVERIFY2(run.complaint.contains(QStringLiteral("Left out: line 7")), qPrintable(run.complaint));
}

void tst_devhost::picturesOfAllKindsAreToldByLines()
{
    const Sandbox sandbox;
    sandbox.write(QStringLiteral("e.csv"), smallWorld);
    const Run run =
        sandbox.run(words("--database a.db --import e.csv --now 2024-05-03T17:20 --snapshot out/pictures"));
    QVERIFY2(run.code == 0, qPrintable(run.complaint));
    const QStringList lines = run.lines();
    QCOMPARE(lines.size(), 9);
    for (const Kind &kind : allKinds()) {
        const QString &line = lines.at(kind.service - 1);
        const QString name = QStringLiteral("out/pictures/%1-%2").arg(kind.service).arg(kind.name);
        QVERIFY2(
            line.startsWith(QStringLiteral("%1 %2: ").arg(kind.service).arg(kind.name)), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral(", %1.png").arg(name)), qPrintable(line));
        QVERIFY(sandbox.read(name + QStringLiteral(".png")).startsWith("\x89PNG"));
        QVERIFY(sandbox.read(name + QStringLiteral(".pdf")).startsWith("%PDF-"));
    }
    QCOMPARE(lines.at(1),
        QStringLiteral("2 alarms-of-devices: 2 bars, sum 7, out/pictures/2-alarms-of-devices.png"));
    QCOMPARE(lines.at(7),
        QStringLiteral("8 traffic-of-devices: 2 bars, sum 31, out/pictures/8-traffic-of-devices.png"));
    QVERIFY(lines.at(4).contains(QStringLiteral(": 0 bars, sum 0, ")));
}

void tst_devhost::picturesAreTheSameTwice()
{
    const Sandbox sandbox;
    sandbox.write(QStringLiteral("e.csv"), smallWorld);
    QCOMPARE(sandbox.run(words("--database a.db --import e.csv --now 2024-05-03T17:20 --no-window")).code, 0);
    for (const char *folder : {"first", "second"}) {
        const QStringList arguments = words("--database a.db --now 2024-05-03T17:20 --service 1 --snapshot");
        QCOMPARE(sandbox.run(arguments + QStringList(QString::fromLatin1(folder))).code, 0);
        // A second later a date taken from the clock would be another one.
        QTest::qWait(1000);
    }
    for (const char *file : {"1-alarms-of-organisations.png", "1-alarms-of-organisations.pdf"}) {
        const QByteArray first = sandbox.read(QStringLiteral("first/") + QString::fromLatin1(file));
        QVERIFY(!first.isEmpty());
        QVERIFY2(first == sandbox.read(QStringLiteral("second/") + QString::fromLatin1(file)), file);
    }
}

void tst_devhost::aFolderThatCannotBeMadeIsToldAsSuch()
{
    const Sandbox sandbox;
    sandbox.write(QStringLiteral("e.csv"), smallWorld);
    sandbox.write(QStringLiteral("taken"), "a file");
    const Run run =
        sandbox.run(words("--database a.db --import e.csv --now 2024-05-03T17:20 --snapshot taken/out"));
    QCOMPARE(run.code, 1);
    QCOMPARE(run.complaints().constLast(),
        QStringLiteral("talvix-devhost: The folder \"taken/out\" cannot be made."));
}

void tst_devhost::theDateOfAPdfKeepsItsLength()
{
    QByteArray pdf = "1 0 obj\n/CreationDate (D:20240503172030+02'00')\nendobj";
    QVERIFY(setDateOfPdf(pdf, QDateTime(QDate(2014, 3, 15), QTime(7, 8, 9))));
    QCOMPARE(pdf, QByteArray("1 0 obj\n/CreationDate (D:20140315070809+02'00')\nendobj"));
}

void tst_devhost::everyDateAndIdOfAPdfIsSet()
{
    const QByteArray asText = "0f8fad5b-d9cb-469f-a165-70867728950e";
    QByteArray pdf =
        "/CreationDate (D:20240503172030Z)\n/ModDate (D:20240503172030Z)\n"
        "xmp:CreateDate=\"2024-05-03T17:20:30+00:00\" xmp:ModifyDate=\"2024-05-03T17:20:30+00:00\" "
        "xmp:MetadataDate=\"2024-05-03T17:20:30+00:00\"/>\nxmpMM:DocumentID=\"uuid:"
        + asText + "\"\n/ID [ <" + asText.toHex() + "> <" + asText.toHex() + "> ]";
    const qsizetype length = pdf.size();
    QVERIFY(setDateOfPdf(pdf, QDateTime(QDate(2014, 3, 15), QTime(7, 8, 9))));
    clearIdOfPdf(pdf);
    const QByteArray none = "00000000-0000-0000-0000-000000000000";
    QCOMPARE(pdf,
        "/CreationDate (D:20140315070809Z)\n/ModDate (D:20140315070809Z)\n"
        "xmp:CreateDate=\"2014-03-15T07:08:09+00:00\" xmp:ModifyDate=\"2014-03-15T07:08:09+00:00\" "
        "xmp:MetadataDate=\"2014-03-15T07:08:09+00:00\"/>\nxmpMM:DocumentID=\"uuid:"
            + none + "\"\n/ID [ <" + none.toHex() + "> <" + none.toHex() + "> ]");
    QCOMPARE(pdf.size(), length);
}

void tst_devhost::aPdfWithoutADateStaysAsItWas()
{
    for (const QByteArray &without : {QByteArray(), QByteArray("%PDF-1.4"),
             QByteArray("/CreationDate (D:2024)"), QByteArray("/CreationDate (D:")}) {
        QByteArray pdf = without;
        QVERIFY(!setDateOfPdf(pdf, testMoment()));
        QCOMPARE(pdf, without);
    }
}

void tst_devhost::theSampleWorldLivesInTheAfternoon_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("day");
    const QDate friday(2024, 5, 3);
    QTest::newRow("after midnight") << QDateTime(friday, QTime(0, 5)) << friday.addDays(-1);
    QTest::newRow("in the morning") << QDateTime(friday, QTime(7, 0)) << friday.addDays(-1);
    QTest::newRow("just before") << QDateTime(friday, QTime(16, 59, 59)) << friday.addDays(-1);
    QTest::newRow("at the hour") << QDateTime(friday, QTime(17, 0)) << friday;
    QTest::newRow("late at night") << QDateTime(friday, QTime(23, 59)) << friday;
    QTest::newRow("on the first of a year")
        << QDateTime(QDate(2024, 1, 1), QTime(3, 0)) << QDate(2023, 12, 31);
}

void tst_devhost::theSampleWorldLivesInTheAfternoon()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, day);
    QCOMPARE(momentOfSamples(now), QDateTime(day, QTime(17, 0)));
}

// Sundays are the days with the fewest events.
void tst_devhost::everyKindIsFullInTheMorningOfTheEmptiestDay()
{
    Options options;
    options.snapshotFolder = QStringLiteral("pictures are made from figures in memory");
    Figures figures(options, [] { return QDateTime(QDate(2024, 5, 6), QTime(3, 0)); });
    figures.open();
    QCOMPARE(figures.moment(), QDateTime(QDate(2024, 5, 5), QTime(17, 0)));
    QVERIFY(figures.isMomentOfSamples());
    setPresentMoment(figures.moment());

    for (const Kind &kind : allKinds()) {
        const std::unique_ptr<BaseWidget> page(createStatisticsPage(kind.service, nullptr));
        page->resize(1600, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        int bars = 0;
        int points = 0;
        int slices = 0;
        for (const QChartView *view : page->findChildren<QChartView *>()) {
            for (const QAbstractSeries *series : view->chart()->series()) {
                if (const auto *set = qobject_cast<const QAbstractBarSeries *>(series))
                    bars = std::max(bars, static_cast<int>(set->barSets().constFirst()->count()));
                if (const auto *line = qobject_cast<const QLineSeries *>(series))
                    points = std::max(points, static_cast<int>(line->count()));
                if (const auto *pie = qobject_cast<const QPieSeries *>(series))
                    slices = std::max(slices, pie->count());
            }
        }
        const QByteArray name = kind.name.toUtf8();
        // The last kind counts the chosen organisation alone.
        QVERIFY2(bars >= (kind.service == 9 ? 1 : 4), name.constData());
        QVERIFY2(points >= 7, name.constData());
        const bool pieless = kind.service == 3 || kind.service == 4;
        QVERIFY2(pieless || slices >= 2, name.constData());
    }
    setPresentMoment({});
}

void tst_devhost::whoAsksForAMomentOrFiguresGetsThem_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("isOpen");
    QTest::newRow("nothing asked for") << QString() << true;
    QTest::newRow("a kind of statistics") << QStringLiteral("--service 7") << true;
    QTest::newRow("pictures") << QStringLiteral("--snapshot out") << true;
    QTest::newRow("a moment") << QStringLiteral("--now 2014-03-15T17:00") << false;
    QTest::newRow("a database") << QStringLiteral("--database a.db") << false;
    QTest::newRow("an import") << QStringLiteral("--import a.csv") << false;
}

void tst_devhost::whoAsksForAMomentOrFiguresGetsThem()
{
    QFETCH(QString, arguments);
    QFETCH(bool, isOpen);
    const CommandLine line =
        CommandLine::parse(words(qPrintable(QStringLiteral("talvix-devhost ") + arguments)));
    QCOMPARE(line.problem, QString());
    QCOMPARE(line.options.leavesMomentOpen(), isOpen);
}

void tst_devhost::importedEventsLiveInThePresent()
{
    const Sandbox sandbox;
    qputenv("XDG_DATA_HOME", sandbox.path({}).toLocal8Bit());
    const auto now = [] { return testMoment(); };
    Options options;
    options.importFile = sandbox.write(QStringLiteral("events.csv"), smallWorld);
    for (const QString &file : {options.importFile, QString()}) {
        options.importFile = file;
        Figures figures(options, now);
        figures.open();
        QVERIFY(!figures.moment().isValid());
        QVERIFY(!figures.isMomentOfSamples());
    }
    qunsetenv("XDG_DATA_HOME");
}

void tst_devhost::theWindowSaysWhenItLives()
{
    Host host;
    HostWindow &window = host.make();
    const QDateTime moment(QDate(2024, 5, 2), QTime(17, 0));
    const auto *source = host.part<QLabel>("hostSource");
    window.setSource(QStringLiteral("a.db"), moment, HostWindow::MomentOf::Samples);
    for (const QString &language : allLanguages()) {
        HostSettings::setLanguage(language);
        for (const QString &text : {window.windowTitle(), source->text()}) {
            QVERIFY2(text.contains(QStringLiteral("2024-05-02 17:00")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("--now")), qPrintable(text));
        }
    }
    HostSettings::setLanguage(QStringLiteral("en"));
    window.setSource(QStringLiteral("a.db"), moment, HostWindow::MomentOf::Choice);
    QCOMPARE(source->text(), QStringLiteral("a.db\nIt is 2024-05-02 17:00"));
    QVERIFY(window.windowTitle().endsWith(QStringLiteral(" · It is 2024-05-02 17:00")));
    window.setSource(QStringLiteral("a.db"), {}, HostWindow::MomentOf::Choice);
    QCOMPARE(source->text(), QStringLiteral("a.db"));
    QCOMPARE(window.windowTitle(), QStringLiteral("TalvixDataStatics · Development host"));
}

void tst_devhost::theFirstPageAsksWhenTheWindowIsOnTheScreen()
{
    Host host;
    LogCapture log;
    host.make();
    QCoreApplication::processEvents();
    QVERIFY(!log.containsStart(QStringLiteral("BasicChart::doAfterWidgetShow")));
    host.show();
    QCOMPARE(log.count(QStringLiteral("BasicChart::doAfterWidgetShow Type 1")), 1);
    QVERIFY(host.window->windowHandle()->isExposed());
}

void tst_devhost::theChosenTabIsTheFirstOneToAsk()
{
    Host host;
    LogCapture log;
    host.make().openKind(3);
    host.show();
    QCOMPARE(host.part<QTabWidget>("tabWidget")->currentIndex(), 2);
    QVERIFY(log.contains(QStringLiteral("BasicChart::doAfterWidgetShow Type 3")));
    QVERIFY(!log.contains(QStringLiteral("BasicChart::doAfterWidgetShow Type 1")));
}

void tst_devhost::aKindOutsideTheTabsHasAPageOfItsOwn_data()
{
    QTest::addColumn<int>("service");
    for (int service = 5; service <= 9; ++service)
        QTest::addRow("kind %d", service) << service;
}

void tst_devhost::aKindOutsideTheTabsHasAPageOfItsOwn()
{
    QFETCH(int, service);
    Host host;
    host.show();
    QCOMPARE(host.window->findChildren<BasicChart *>().size(), 4);
    const QPointer<BasicChart> alarms = host.page();

    LogCapture log;
    host.window->openKind(service);
    QCOMPARE(host.window->findChildren<BasicChart *>().size(), 5);
    QVERIFY(host.page() != alarms);
    host.window->openKind(1);
    QCOMPARE(host.page(), alarms.data());
    host.window->openKind(service);
    QCOMPARE(host.window->findChildren<BasicChart *>().size(), 5);
    QVERIFY(log.contains(QStringLiteral("BasicChart::doAfterWidgetHide Type %1").arg(service)));
}

void tst_devhost::aKindThatIsNoneChangesNothing()
{
    Host host;
    host.show();
    const BasicChart *before = host.page();
    for (const int service : {-1, 0, 10, std::numeric_limits<int>::max()})
        host.window->openKind(service);
    QCOMPARE(host.page(), before);
}

void tst_devhost::theOverlayIsPaintedForEveryPageThatIsShown()
{
    Host host;
    PaintCount overlay(QStringLiteral("loadingOverlay"));
    host.show();
    int before = 0;
    for (const int service : {1, 7, 1}) {
        host.window->openKind(service);
        QVERIFY(overlay.count() > before);
        before = overlay.count();
    }
}

void tst_devhost::theOverlayIsPaintedForATabThatIsChosen()
{
    Host host;
    host.show();
    PaintCount overlay(QStringLiteral("loadingOverlay"));
    host.part<QTabWidget>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(overlay.count(), 1);
}

void tst_devhost::theLanguageChangesLiveAndIsKept()
{
    Host host;
    host.show();
    QCOMPARE(host.window->windowTitle(), QStringLiteral("TalvixDataStatics · Development host"));
    auto *language = host.part<QComboBox>("hostLanguage");
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    language->setFocus();
    // One key: between two of them a slow machine may forget the first.
    QTest::keyClick(language, Qt::Key_D);
    QCOMPARE(HostSettings::language(), QStringLiteral("de"));
    QCOMPARE(host.window->windowTitle(), QStringLiteral("TalvixDataStatics · Entwicklungs-Host"));
    QCOMPARE(host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonDay"))->text(),
        QStringLiteral("Tag"));
    QCOMPARE(host.settings.value(QStringLiteral("language")).toString(), QStringLiteral("de"));
}

void tst_devhost::theMirroredLanguageMirrorsTheWindow()
{
    Host host;
    host.make().resize(1800, 960);
    host.show();
    const auto *side = host.part<QWidget>("hostSide");
    const auto *language = host.part<QComboBox>("hostLanguage");
    const auto *failNext = host.part<QPushButton>("hostFailNext");
    const auto *title = host.page()->findChild<QLabel *>(QStringLiteral("labelBarChartTitle"));
    const auto *whole = host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonExport"));
    QVERIFY(language->x() < failNext->x() && title->x() < whole->x());
    QCOMPARE(side->x(), 0);

    HostSettings::setLanguage(QStringLiteral("x-rtl"));
    QCoreApplication::processEvents();
    QVERIFY(language->x() > failNext->x() && title->x() > whole->x());
    QCOMPARE(side->geometry().right() + 1, host.window->width());

    host.window->resize(1280, 800);
    QCoreApplication::processEvents();
    QTest::mouseClick(host.part<QPushButton>("hostMenu"), Qt::LeftButton);
    QVERIFY(side->isVisible());
    QCOMPARE(side->geometry().right() + 1, host.window->width());

    HostSettings::setLanguage(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QVERIFY(language->x() < failNext->x());
    QCOMPARE(side->x(), 0);
}

void tst_devhost::theDateOrderIsKept()
{
    Host host;
    host.show();
    auto *order = host.part<QComboBox>("hostDateOrder");
    QTest::keyClick(order, Qt::Key_Down);
    QCOMPARE(HostSettings::dateOrder(), HostSettings::DateOrder::DayFirst);
    QVERIFY(host.settings.value(QStringLiteral("dayFirst")).toBool());
    QTest::keyClick(order, Qt::Key_Up);
    QCOMPARE(HostSettings::dateOrder(), HostSettings::DateOrder::YearFirst);
    QVERIFY(!host.settings.value(QStringLiteral("dayFirst")).toBool());
}

void tst_devhost::anotherDateOrderKeepsTheSpan_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("yearFirst");
    QTest::addColumn<QString>("dayFirst");
    QTest::newRow("of hours") << QStringLiteral("pushButtonHour")
                              << QStringLiteral("2024-05-03 00~2024-05-03 17")
                              << QStringLiteral("03/05/2024 00~03/05/2024 17");
    QTest::newRow("of days") << QStringLiteral("pushButtonDay") << QStringLiteral("2024-04-26~2024-05-03")
                             << QStringLiteral("26/04/2024~03/05/2024");
    QTest::newRow("of months") << QStringLiteral("pushButtonMonth") << QStringLiteral("2023-11~2024-05")
                               << QStringLiteral("11/2023~05/2024");
}

void tst_devhost::anotherDateOrderKeepsTheSpan()
{
    QFETCH(QString, unit);
    QFETCH(QString, yearFirst);
    QFETCH(QString, dayFirst);
    Host host;
    host.show();
    QTest::mouseClick(host.page()->findChild<QPushButton *>(unit), Qt::LeftButton);
    const auto *span = host.page()->findChild<QLineEdit *>(QStringLiteral("lineEditTime"));
    QCOMPARE(span->text(), yearFirst);
    auto *order = host.part<QComboBox>("hostDateOrder");
    LogCapture log;
    QTest::keyClick(order, Qt::Key_Down);
    QCOMPARE(span->text(), dayFirst);
    QVERIFY(log.containsStart(QStringLiteral("type AlarmStatisticsOfOrgas bardatalist  QList(std::pair(\"")));
    QTest::keyClick(order, Qt::Key_Up);
    QCOMPARE(span->text(), yearFirst);
}

void tst_devhost::latencyAndFailuresReachTheService()
{
    Host host;
    host.service.setLatency(250);
    host.service.setFailureRate(10);
    host.show();
    QCOMPARE(host.part<QSpinBox>("hostLatency")->value(), 250);
    QCOMPARE(host.part<QSpinBox>("hostFailureRate")->value(), 10);
    QTest::keyClick(host.part<QSpinBox>("hostLatency"), Qt::Key_Up);
    QTest::keyClick(host.part<QSpinBox>("hostFailureRate"), Qt::Key_Up);
    QCOMPARE(host.service.latency(), 500);
    QCOMPARE(host.service.failureRate(), 20);
}

void tst_devhost::failingOnceShowsTheTip()
{
    Host host;
    host.show();
    QTest::mouseClick(host.part<QPushButton>("hostFailNext"), Qt::LeftButton);
    QTest::mouseClick(host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonDay")), Qt::LeftButton);
    const auto tips = host.page()->findChildren<QWidget *>(QStringLiteral("toast"));
    QVERIFY(std::any_of(tips.cbegin(), tips.cend(), [](const QWidget *tip) {
        return tip->accessibleName().startsWith(QStringLiteral("The statistics could not be loaded: "));
    }));
}

void tst_devhost::theTipOfAFailureGoesWithGoodFigures()
{
    Host host;
    host.show();
    QTest::mouseClick(host.part<QPushButton>("hostFailNext"), Qt::LeftButton);
    QTest::mouseClick(host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonDay")), Qt::LeftButton);
    QCoreApplication::processEvents();
    const auto tips = [&] { return host.page()->findChildren<QWidget *>(QStringLiteral("toast")); };
    QCOMPARE(tips().size(), 1);

    // A failure that follows renews what the tip says.
    QTest::mouseClick(host.part<QPushButton>("hostFailNext"), Qt::LeftButton);
    QTest::mouseClick(
        host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonHour")), Qt::LeftButton);
    QTest::qWait(400);
    QCOMPARE(tips().size(), 1);

    QTest::mouseClick(host.page()->findChild<QPushButton *>(QStringLiteral("pushButtonDay")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(tips().size(), 0, 2000);
}

void tst_devhost::aQueryShowsThatItBlocks()
{
    Host host;
    int asked = 0;
    QList<Qt::CursorShape> shapes;
    host.service.whenAsked([&] { ++asked; });
    host.service.whenAnswered([&] { shapes.append(QGuiApplication::overrideCursor()->shape()); });
    const auto ask = [&] {
        TalvixGetAlarmStatisticsOfOrgaRequestMessage request;
        request.timeType = 3;
        request.orgType = 2;
        request.setStartTime("2024-05-03 00");
        request.setEndTime("2024-05-03 17");
        TalvixGetAlarmStatisticsOfOrgaResponseMessage response;
        QVERIFY2(host.service.getAlarmStatisticsOfOrga(request, response),
            qPrintable(host.service.getLastErrorString()));
    };
    QVERIFY(!QGuiApplication::overrideCursor());
    ask();
    ask();
    QCOMPARE(asked, 1);
    QCOMPARE(shapes, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
    ask();
    QCOMPARE(asked, 2);
    QVERIFY(QGuiApplication::overrideCursor());
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_devhost::nothingIsClippedInTheBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const QString &language : allLanguages()) {
        // The first is a screen of 1920 pixels at 200 %.
        for (const QSize size : {QSize(960, 504), QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
            QTest::addRow("%s at %d", qPrintable(language), size.width()) << language << size;
        }
    }
}

void tst_devhost::nothingIsClippedInTheBar()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    Host host;
    HostSettings::setLanguage(language);
    host.make().setMinimumSize(size);
    host.window->resize(size);
    host.show();
    QCOMPARE(host.window->size(), size);
    const auto *bar = host.part<QWidget>("hostBar");
    QList<QRect> taken;
    for (const auto *control : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const QRect place = control->geometry();
        const QByteArray name = control->objectName().toUtf8();
        QVERIFY2(bar->rect().contains(place), name.constData());
        QVERIFY2(place.width() >= control->minimumSizeHint().width(), name.constData());
        for (const QRect &other : std::as_const(taken))
            QVERIFY2(!place.intersects(other), name.constData());
        taken.append(place);
    }
    QVERIFY(taken.size() >= 7);
}

void tst_devhost::noPageIsSmallerThanItsControlsNeed_data()
{
    QTest::addColumn<int>("service");
    for (int service = 1; service <= 9; ++service)
        QTest::addRow("kind %d", service) << service;
}

// Below that its layouts would lay controls upon each other; the stage scrolls instead.
void tst_devhost::noPageIsSmallerThanItsControlsNeed()
{
    QFETCH(int, service);
    Host host;
    HostSettings::setLanguage(QStringLiteral("x-long"));
    host.make().resize(1024, 700);
    host.window->openKind(service);
    host.show();
    QTRY_VERIFY(host.page()->width() >= host.page()->minimumSizeHint().width());
    QVERIFY(host.page()->height() >= host.page()->minimumSizeHint().height());
}

void tst_devhost::theWindowFitsASmallScreen()
{
    Host host;
    host.make();
    const QSize screen = host.window->screen()->availableSize();
    QVERIFY(host.window->minimumWidth() <= std::min(screen.width(), 1024));
    QVERIFY(host.window->minimumHeight() < std::min(screen.height(), 701));
    QVERIFY(host.window->width() <= screen.width() && host.window->height() < screen.height());
}

void tst_devhost::aLowWindowScrollsThePage()
{
    Host host;
    host.make().setMinimumSize(960, 504);
    host.window->resize(960, 504);
    host.show();
    QTRY_VERIFY(host.page()->height() > 550);
    QVERIFY(host.page()->width() >= host.page()->minimumSizeHint().width());
}

void tst_devhost::nothingOfThePieIsCutAtFirst_data()
{
    QTest::addColumn<int>("service");
    for (const int service : {5, 7, 8, 9})
        QTest::addRow("kind %d", service) << service;
}

void tst_devhost::nothingOfThePieIsCutAtFirst()
{
    QFETCH(int, service);
    Host host;
    for (const QString &language : allLanguages()) {
        HostSettings::setLanguage(language);
        host.make().resize(1800, 960);
        host.window->openKind(service);
        host.show();
        QCoreApplication::processEvents();
        const auto *modes = host.page()->findChild<QComboBox *>(QStringLiteral("comboBoxPie"));
        if (modes)
            QVERIFY2(modes->parentWidget()->rect().contains(modes->geometry()), qPrintable(language));
        host.window.reset();
    }
}

void tst_devhost::theListIsADrawerWhereThereIsNoRoom()
{
    Host host;
    host.make().resize(1280, 800);
    host.show();
    auto *menu = host.part<QPushButton>("hostMenu");
    auto *list = host.part<QListWidget>("hostKinds");
    QVERIFY(menu->isVisible());
    QVERIFY(!list->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton);
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton);
    QTest::mouseClick(host.part<QWidget>("hostBar"), Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton);
    QListWidgetItem *last = list->item(list->count() - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
    QVERIFY(!list->isVisible());
    QCOMPARE(list->currentItem(), last);
    QCOMPARE(menu->accessibleDescription(), QStringLiteral("Temperature alarms by device group"));

    host.window->resize(1800, 960);
    QTRY_VERIFY(list->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(host.page()->mapTo(host.window.get(), QPoint()).x() >= list->width());
    host.window->resize(1280, 800);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(menu->isVisible());
}

void tst_devhost::everyControlHasANameAndCanBeReachedByTab()
{
    Host host;
    host.make().resize(1800, 960);
    host.show();
    host.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    QWidgetList wanted = {host.part<QListWidget>("hostKinds")};
    for (const char *name :
        {"hostLanguage", "hostDateOrder", "hostLatency", "hostFailureRate", "hostFailNext"})
        wanted.append(host.part<QWidget>(name));
    for (const QWidget *control : std::as_const(wanted)) {
        const auto *button = qobject_cast<const QPushButton *>(control);
        QVERIFY2(!control->accessibleName().isEmpty() || (button && !button->text().isEmpty()),
            qPrintable(control->objectName()));
    }
    wanted.first()->setFocus();
    QWidgetList reached;
    for (int i = 0; i < 100 && reached.size() < wanted.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (wanted.contains(focused) && !reached.contains(focused))
            reached.append(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(reached.size(), wanted.size());
}

void tst_devhost::theGeometryIsKept()
{
    Host host;
    host.show();
    const QSize screen = host.window->screen()->availableSize();
    QCOMPARE(host.window->size(), QSize(1800, 960).boundedTo(screen - QSize(0, 36)));
    // Qt 6.11 makes a window as small as the screen when it restores it, and this one is wider from the
    // start.
    const QSize kept(host.window->minimumWidth(), 760);
    QVERIFY(kept != host.window->size());
    host.window->resize(kept);
    QCOMPARE(host.window->size(), kept);
    QVERIFY(host.window->close());
    host.window.reset();
    host.show();
    QCOMPARE(host.window->size(), kept);
}

void tst_devhost::controlAndQClose()
{
    Host host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
    QTest::keyClick(host.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!host.window->isVisible());
}

void tst_devhost::closingWhileAQueryRuns()
{
    Host host;
    host.show();
    host.service.setLatency(100);
    HostWindow *window = host.window.get();
    QTimer::singleShot(0, window, &QWidget::close);
    window->openKind(7);
    QVERIFY(window->isVisible());
    QTRY_VERIFY(!window->isVisible());
    host.window.reset();
    QCoreApplication::processEvents();
}

TALVIX_TEST_MAIN(tst_devhost)
#include "tst_devhost.moc"
