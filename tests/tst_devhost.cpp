#include "support/LogCapture.h"
#include "support/Rows.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"

#include <devhost/app/DateOfPdf.h>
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

#include <QtCore/QSettings>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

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
        : settings(sandbox.path(u"settings.ini"_s), QSettings::IniFormat)
    {
        store.setPresentMoment([] { return testMoment(); });
        store.open(u":memory:"_s);
        store.importFile(sandbox.write(u"events.csv"_s, smallWorld));
        client = std::make_unique<SqlKrxClient>(store);
        installKrxClient(client.get());
        installStatisticsManager(&service);
        HostSettings::applyTheme();
        HostSettings::setLanguage(u"en"_s);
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
    return {u"en"_s, u"zh_CN"_s, u"de"_s, u"x-long"_s};
}

} // namespace

class tst_devhost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsAreUnderstood()
    {
        const CommandLine line =
            CommandLine::parse(words("talvix-devhost --database a.db --import e.csv --skip-bad-lines "
                                     "--language zh_CN --service 9 --latency 1500 --fail 20 "
                                     "--now 2014-03-15T17:00 --log"));
        QCOMPARE(line.problem, QString());
        QCOMPARE(line.wish, CommandLine::Wish::Run);
        QCOMPARE(line.options.database, u"a.db"_s);
        QCOMPARE(line.options.importFile, u"e.csv"_s);
        QVERIFY(line.options.skipBadLines);
        QCOMPARE(line.options.language, u"zh_CN"_s);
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

    void aWrongCommandLineIsOneSentence_data()
    {
        addRows<QStringList, QString>({"arguments", "sentence"},
            {
                {"an unknown option", words("--colour"), "Unknown option '--colour'."},
                {"an unknown option of one letter", words("-x"), "Unknown option '-x'."},
                {"a word that is no option", words("pictures"), "Unexpected argument 'pictures'."},
                {"an option without its value", words("--database"), "Missing value after '--database'."},
                {"a moment that is none", words("--now 2014-13-15T17:00"),
                    "--now: '2014-13-15T17:00' is not a local time such as 2014-03-15T17:00."},
                {"a day in place of a moment", words("--now 2014-03-15"),
                    "--now: '2014-03-15' is not a local time such as 2014-03-15T17:00."},
                {"a year before all counting", words("--now 0001-03-15T17:00"),
                    "--now: '0001-03-15T17:00' is not a local time such as 2014-03-15T17:00."},
                {"a kind of statistics below the first", words("--service 0"),
                    "--service: '0' is not a whole number from 1 to 9."},
                {"a kind of statistics above the last", words("--service 10"),
                    "--service: '10' is not a whole number from 1 to 9."},
                {"a kind of statistics that is no number", words("--service alarms"),
                    "--service: 'alarms' is not a whole number from 1 to 9."},
                {"a negative latency", words("--latency=-1"),
                    "--latency: '-1' is not a whole number from 0 to 60000."},
                {"more failures than queries", words("--fail 101"),
                    "--fail: '101' is not a whole number from 0 to 100."},
                {"a number that is too large to be one", words("--fail 99999999999999999999"),
                    "--fail: '99999999999999999999' is not a whole number from 0 to 100."},
                {"an unknown language", words("--language fr"),
                    "--language: 'fr' is not one of en, zh_CN, de, x-long."},
                {"an option with an empty value", words("--database="), "--database needs a value."},
                {"a value where none belongs", words("--generate=all"),
                    "Unexpected value after '--generate'."},
                {"a number of events that is none", words("--generate --events many"),
                    "--events: 'many' is not a whole number from 1 to 1000000000."},
                {"no events at all", words("--generate --events 0"),
                    "--events: '0' is not a whole number from 1 to 1000000000."},
                {"an option twice", words("--service 1 --service 2"), "--service was given more than once."},
                {"a number of events without making them", words("--events 5"),
                    "--events says how many events --generate makes; it does nothing alone."},
                {"skipping lines without importing", words("--skip-bad-lines"),
                    "--skip-bad-lines says how --import reads; it does nothing alone."},
                {"sample events and real ones", words("--generate --import a.csv"),
                    "--generate and --import contradict each other: choose sample events or real ones."},
                {"no window and pictures", words("--no-window --snapshot out --generate"),
                    "--no-window and --snapshot contradict each other: pictures need no window anyway."},
                {"no window and nothing to do", words("--no-window"),
                    "--no-window leaves nothing to do without --generate or --import."},
            });
    }

    void aWrongCommandLineIsOneSentence()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sentence);
        const Sandbox sandbox;
        const Run run = sandbox.run(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.complaint, u"talvix-devhost: %1 See --help.\n"_s.arg(sentence));
        QVERIFY(sandbox.isEmpty());
    }

    void helpNamesEveryOption()
    {
        const Sandbox sandbox;
        const Run run = sandbox.run({u"--help"_s});
        QCOMPARE(run.code, 0);
        for (const char *option :
            {"--database", "--generate", "--events", "--import", "--skip-bad-lines", "--language",
                "--service", "--latency", "--fail", "--now", "--snapshot", "--no-window", "--log"}) {
            QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
        }
        QVERIFY(run.out.contains(u"exit code"_s));
        QVERIFY(sandbox.isEmpty());
    }

    void withoutADisplayTheWindowIsRefused()
    {
        const Sandbox sandbox;
        const Run run = sandbox.run({});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaint,
            u"talvix-devhost: There is no display for a window; --snapshot makes pictures without one.\n"_s);
        QVERIFY(sandbox.isEmpty());
    }

    void aDatabaseThatCannotBeUsedIsOneSentence_data()
    {
        addRows<QString, QString>({"database", "sentence"},
            {
                {"a folder", "folder", "folder is a folder, not a database."},
                {"a folder that is not there", "no/such/a.db",
                    "The database no/such/a.db cannot be opened: unable to open database file."},
                {"a database of another program", "recipes.db",
                    "recipes.db is a database of another program."},
                {"a URL without a database", "postgres://talvix:guessed@localhost",
                    "postgres://talvix@localhost does not name a database; it is written "
                    "postgres://user:password@host:port/database."},
                {"a URL that is none", "postgres://talvix:guessed@:port/a",
                    "The URL does not name a database; it is written "
                    "postgres://user:password@host:port/database."},
            });
    }

    void aDatabaseThatCannotBeUsedIsOneSentence()
    {
        QFETCH(QString, database);
        QFETCH(QString, sentence);
        const Sandbox sandbox;
        QVERIFY(QDir(sandbox.path({})).mkdir(u"folder"_s));
        devdata::Connection(sandbox.path(u"recipes.db"_s)).execute(u"CREATE TABLE recipe (name TEXT)"_s);
        const QByteArray before = sandbox.read(u"recipes.db"_s);
        const Run run = sandbox.run(words("--generate --no-window --database") + QStringList{database});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.complaint, u"talvix-devhost: %1\n"_s.arg(sentence));
        QCOMPARE(sandbox.read(u"recipes.db"_s), before);
    }

    void aDatabaseThatMayNotBeUsedIsOneSentence_data()
    {
        addRows<QFile::Permissions, QString>({"permissions", "sentence"},
            {
                {"not read", {}, u"The database a.db cannot be opened: unable to open database file."_s},
                {"not written", QFile::Permissions(QFile::ReadOwner | QFile::ReadOther),
                    u"The database a.db reports: attempt to write a readonly database."_s},
            });
    }

    void aDatabaseThatMayNotBeUsedIsOneSentence()
    {
#ifndef Q_OS_UNIX
        QSKIP("Permissions are others here.");
#endif
        QFETCH(QFile::Permissions, permissions);
        QFETCH(QString, sentence);
        const Sandbox sandbox;
        SqlStore().open(sandbox.path(u"a.db"_s));
        const QByteArray before = sandbox.read(u"a.db"_s);
        QVERIFY(QFile::setPermissions(sandbox.path(u"a.db"_s), permissions));
        const Run run = sandbox.run(
            words("--generate --no-window --database a.db --now 2024-05-03T17:20"), sandbox.asOrdinaryUser());
        QCOMPARE(run.code, 1);
        QVERIFY2(!run.complaints().isEmpty(), qPrintable(run.complaint));
        QCOMPARE(run.complaints().constLast(), u"talvix-devhost: "_s + sentence);
        QVERIFY(QFile::setPermissions(sandbox.path(u"a.db"_s), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(sandbox.read(u"a.db"_s), before);
    }

    void anUnusableDatabaseIsLeftAsItWas()
    {
        const Sandbox sandbox;
        const QByteArray letter = "Dear all,\nthis is no database.\n" + QByteArray(4096, 'x');
        const QString file = sandbox.write(u"letter.txt"_s, letter);
        const Run run = sandbox.run({u"--database"_s, file, u"--snapshot"_s, u"out"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaints().size(), 1);
        QVERIFY(run.complaint.startsWith(u"talvix-devhost: "_s));
        QVERIFY(run.complaint.contains(file));
        QCOMPARE(sandbox.read(u"letter.txt"_s), letter);
        QVERIFY(!QFileInfo::exists(sandbox.path(u"out"_s)));
    }

    void aDatabaseOfANewerVersionIsRefused()
    {
        const Sandbox sandbox;
        const QString file = sandbox.path(u"newer.db"_s);
        {
            SqlStore store;
            store.open(file);
            store.connection().execute(u"UPDATE talvix_schema SET version = 1000"_s);
        }
        const QByteArray before = sandbox.read(u"newer.db"_s);
        const Run run = sandbox.run({u"--database"_s, file, u"--snapshot"_s, u"out"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaints().size(), 1);
        QVERIFY(run.complaint.contains(u"version 1000"_s));
        QCOMPARE(sandbox.read(u"newer.db"_s), before);
        QVERIFY(!QFileInfo::exists(sandbox.path(u"out"_s)));
    }

    void aMissingImportFileMakesNoDatabase()
    {
        const Sandbox sandbox;
        const Run run = sandbox.run(words("--database new.db --import nowhere.csv --no-window"));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaint, u"talvix-devhost: There is no file nowhere.csv.\n"_s);
        QVERIFY(sandbox.isEmpty());
    }

    void aWrongLineKeepsNothing()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, smallWorld + "snapshot,2024-05-03T10:00,gate-2,2,many\n"_ba);
        const Run run =
            sandbox.run(words("--database a.db --import e.csv --no-window --now 2024-05-03T17:20"));
        QCOMPARE(run.code, 1);
        QVERIFY2(run.complaints().constLast().startsWith(u"talvix-devhost: "_s), qPrintable(run.complaint));
        QVERIFY2(run.complaints().constLast().contains(u"line 7"_s), qPrintable(run.complaint));

        SqlStore store;
        store.open(sandbox.path(u"a.db"_s));
        QVERIFY(store.isEmpty());
    }

    void wrongLinesCanBeLeftOut()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, smallWorld + "snapshot,2024-05-03T10:00,gate-2,2,many\n"_ba);
        const Run run = sandbox.run(
            words("--database a.db --import e.csv --skip-bad-lines --no-window --now 2024-05-03T17:20"));
        QCOMPARE(run.code, 0);
        QVERIFY2(run.complaint.contains(u"5 lines imported, 1 left out, 2 sources added."_s),
            qPrintable(run.complaint));
        QVERIFY2(run.complaint.contains(u"Left out: line 7"_s), qPrintable(run.complaint));
    }

    void picturesOfAllKindsAreToldByLines()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, smallWorld);
        const Run run = sandbox.run(
            words("--database a.db --import e.csv --now 2024-05-03T17:20 --snapshot out/pictures"));
        QVERIFY2(run.code == 0, qPrintable(run.complaint));
        const QStringList lines = run.lines();
        QCOMPARE(lines.size(), 9);
        for (const Kind &kind : allKinds()) {
            const QString &line = lines.at(kind.service - 1);
            const QString name = u"out/pictures/%1-%2"_s.arg(kind.service).arg(kind.name);
            QVERIFY2(line.startsWith(u"%1 %2: "_s.arg(kind.service).arg(kind.name)), qPrintable(line));
            QVERIFY2(line.endsWith(u", %1.png"_s.arg(name)), qPrintable(line));
            QVERIFY(sandbox.read(name + u".png"_s).startsWith("\x89PNG"));
            QVERIFY(sandbox.read(name + u".pdf"_s).startsWith("%PDF-"));
        }
        QCOMPARE(lines.at(1), u"2 alarms-of-devices: 2 bars, sum 7, out/pictures/2-alarms-of-devices.png"_s);
        QCOMPARE(
            lines.at(7), u"8 traffic-of-devices: 2 bars, sum 31, out/pictures/8-traffic-of-devices.png"_s);
        QVERIFY(lines.at(4).contains(u": 0 bars, sum 0, "_s));
    }

    void picturesAreTheSameTwice()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, smallWorld);
        QCOMPARE(
            sandbox.run(words("--database a.db --import e.csv --now 2024-05-03T17:20 --no-window")).code, 0);
        for (const char *folder : {"first", "second"}) {
            const QStringList arguments =
                words("--database a.db --now 2024-05-03T17:20 --service 1 --snapshot");
            QCOMPARE(sandbox.run(arguments + QStringList(QString::fromLatin1(folder))).code, 0);
            // A second later a date taken from the clock would be another one.
            QTest::qWait(1000);
        }
        for (const char *file : {"1-alarms-of-organisations.png", "1-alarms-of-organisations.pdf"}) {
            const QByteArray first = sandbox.read(u"first/"_s + QString::fromLatin1(file));
            QVERIFY(!first.isEmpty());
            QVERIFY2(first == sandbox.read(u"second/"_s + QString::fromLatin1(file)), file);
        }
    }

    void aFolderThatCannotBeMadeIsToldAsSuch()
    {
        const Sandbox sandbox;
        sandbox.write(u"e.csv"_s, smallWorld);
        sandbox.write(u"taken"_s, "a file");
        const Run run =
            sandbox.run(words("--database a.db --import e.csv --now 2024-05-03T17:20 --snapshot taken/out"));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.complaints().constLast(), u"talvix-devhost: The folder \"taken/out\" cannot be made."_s);
    }

    void theDateOfAPdfKeepsItsLength()
    {
        QByteArray pdf = "1 0 obj\n/CreationDate (D:20240503172030+02'00')\nendobj";
        QVERIFY(setDateOfPdf(pdf, QDateTime(QDate(2014, 3, 15), QTime(7, 8, 9))));
        QCOMPARE(pdf, "1 0 obj\n/CreationDate (D:20140315070809+02'00')\nendobj"_ba);
    }

    void aPdfWithoutADateStaysAsItWas()
    {
        for (const QByteArray &without :
            {QByteArray(), "%PDF-1.4"_ba, "/CreationDate (D:2024)"_ba, "/CreationDate (D:"_ba}) {
            QByteArray pdf = without;
            QVERIFY(!setDateOfPdf(pdf, testMoment()));
            QCOMPARE(pdf, without);
        }
    }

    void theFirstPageAsksWhenTheWindowIsOnTheScreen()
    {
        Host host;
        LogCapture log;
        host.make();
        QCoreApplication::processEvents();
        QVERIFY(!log.containsStart(u"BasicChart::doAfterWidgetShow"_s));
        host.show();
        QCOMPARE(log.count(u"BasicChart::doAfterWidgetShow Type 1"_s), 1);
        QVERIFY(host.window->windowHandle()->isExposed());
    }

    void theChosenTabIsTheFirstOneToAsk()
    {
        Host host;
        LogCapture log;
        host.make().openKind(3);
        host.show();
        QCOMPARE(host.part<QTabWidget>("tabWidget")->currentIndex(), 2);
        QVERIFY(log.contains(u"BasicChart::doAfterWidgetShow Type 3"_s));
        QVERIFY(!log.contains(u"BasicChart::doAfterWidgetShow Type 1"_s));
    }

    void aKindOutsideTheTabsHasAPageOfItsOwn_data()
    {
        addTypes({5, 6, 7, 8, 9});
    }

    void aKindOutsideTheTabsHasAPageOfItsOwn()
    {
        QFETCH(int, type);
        Host host;
        host.show();
        QCOMPARE(host.window->findChildren<BasicChart *>().size(), 4);
        const QPointer<BasicChart> alarms = host.page();

        LogCapture log;
        host.window->openKind(type);
        QCOMPARE(host.window->findChildren<BasicChart *>().size(), 5);
        QVERIFY(host.page() != alarms);
        host.window->openKind(1);
        QCOMPARE(host.page(), alarms.data());
        host.window->openKind(type);
        QCOMPARE(host.window->findChildren<BasicChart *>().size(), 5);
        QVERIFY(log.contains(u"BasicChart::doAfterWidgetHide Type %1"_s.arg(type)));
    }

    void aKindThatIsNoneChangesNothing()
    {
        Host host;
        host.show();
        const BasicChart *before = host.page();
        for (const int service : {-1, 0, 10, std::numeric_limits<int>::max()})
            host.window->openKind(service);
        QCOMPARE(host.page(), before);
    }

    void theOverlayIsPaintedForEveryPageThatIsShown()
    {
        Host host;
        PaintCount overlay(u"loadingOverlay"_s);
        host.show();
        int before = 0;
        for (const int service : {1, 7, 1}) {
            host.window->openKind(service);
            QVERIFY(overlay.count() > before);
            before = overlay.count();
        }
    }

    void theOverlayIsPaintedForATabThatIsChosen()
    {
        Host host;
        host.show();
        PaintCount overlay(u"loadingOverlay"_s);
        host.part<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QCOMPARE(overlay.count(), 1);
    }

    void theLanguageChangesLiveAndIsKept()
    {
        Host host;
        host.show();
        QCOMPARE(host.window->windowTitle(), u"TalvixDataStatics · Development host"_s);
        auto *language = host.part<QComboBox>("hostLanguage");
        QCOMPARE(language->currentText(), u"English"_s);
        language->setFocus();
        // One key: between two of them a slow machine may forget the first.
        QTest::keyClick(language, Qt::Key_D);
        QCOMPARE(HostSettings::language(), u"de"_s);
        QCOMPARE(host.window->windowTitle(), u"TalvixDataStatics · Entwicklungs-Host"_s);
        QCOMPARE(host.page()->findChild<QPushButton *>(u"pushButtonDay"_s)->text(), u"Tag"_s);
        QCOMPARE(host.settings.value(u"language"_s).toString(), u"de"_s);
    }

    void theDateOrderIsKept()
    {
        Host host;
        host.show();
        auto *order = host.part<QComboBox>("hostDateOrder");
        QTest::keyClick(order, Qt::Key_Down);
        QCOMPARE(HostSettings::dateOrder(), HostSettings::DateOrder::DayFirst);
        QVERIFY(host.settings.value(u"dayFirst"_s).toBool());
        QTest::keyClick(order, Qt::Key_Up);
        QCOMPARE(HostSettings::dateOrder(), HostSettings::DateOrder::YearFirst);
        QVERIFY(!host.settings.value(u"dayFirst"_s).toBool());
    }

    void anotherDateOrderKeepsTheSpan_data()
    {
        addRows<QString, QString, QString>({"unit", "yearFirst", "dayFirst"},
            {
                {"of hours", "pushButtonHour", "2024-05-03 00~2024-05-03 17", "03/05/2024 00~03/05/2024 17"},
                {"of days", "pushButtonDay", "2024-04-26~2024-05-03", "26/04/2024~03/05/2024"},
                {"of months", "pushButtonMonth", "2023-11~2024-05", "11/2023~05/2024"},
            });
    }

    void anotherDateOrderKeepsTheSpan()
    {
        QFETCH(QString, unit);
        QFETCH(QString, yearFirst);
        QFETCH(QString, dayFirst);
        Host host;
        host.show();
        QTest::mouseClick(host.page()->findChild<QPushButton *>(unit), Qt::LeftButton);
        const auto *span = host.page()->findChild<QLineEdit *>(u"lineEditTime"_s);
        QCOMPARE(span->text(), yearFirst);
        auto *order = host.part<QComboBox>("hostDateOrder");
        LogCapture log;
        QTest::keyClick(order, Qt::Key_Down);
        QCOMPARE(span->text(), dayFirst);
        QVERIFY(log.containsStart(u"type AlarmStatisticsOfOrgas bardatalist  QList(std::pair(\""_s));
        QTest::keyClick(order, Qt::Key_Up);
        QCOMPARE(span->text(), yearFirst);
    }

    void latencyAndFailuresReachTheService()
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

    void failingOnceShowsTheTip()
    {
        Host host;
        host.show();
        QTest::mouseClick(host.part<QPushButton>("hostFailNext"), Qt::LeftButton);
        QTest::mouseClick(host.page()->findChild<QPushButton *>(u"pushButtonDay"_s), Qt::LeftButton);
        const auto tips = host.page()->findChildren<QWidget *>(u"toast"_s);
        QVERIFY(std::any_of(tips.cbegin(), tips.cend(), [](const QWidget *tip) {
            return tip->accessibleName().startsWith(u"The statistics could not be loaded: "_s);
        }));
    }

    void nothingIsClippedInTheBar_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const QString &language : allLanguages()) {
            for (const QSize size : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
                QTest::addRow("%s at %d", qPrintable(language), size.width()) << language << size;
            }
        }
    }

    void nothingIsClippedInTheBar()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Host host;
        HostSettings::setLanguage(language);
        host.make().resize(size);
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

    void noPageIsSmallerThanItsControlsNeed_data()
    {
        addTypes(knownTypes);
    }

    // Below that its layouts would lay controls upon each other; the stage scrolls instead.
    void noPageIsSmallerThanItsControlsNeed()
    {
        QFETCH(int, type);
        Host host;
        HostSettings::setLanguage(u"x-long"_s);
        host.make().resize(1024, 700);
        host.window->openKind(type);
        host.show();
        QTRY_VERIFY(host.page()->width() >= host.page()->minimumSizeHint().width());
        QVERIFY(host.page()->height() >= host.page()->minimumSizeHint().height());
    }

    void theListIsADrawerWhereThereIsNoRoom()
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
        QCOMPARE(menu->accessibleDescription(), u"Temperature alarms by device group"_s);

        host.window->resize(1600, 900);
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(host.page()->mapTo(host.window.get(), QPoint()).x() >= list->width());
        host.window->resize(1280, 800);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(menu->isVisible());
    }

    void everyControlHasANameAndCanBeReachedByTab()
    {
        Host host;
        host.make().resize(1600, 900);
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

    void theGeometryIsKept()
    {
        Host host;
        host.show();
        const QSize screen = host.window->screen()->availableSize();
        QCOMPARE(
            host.window->size(), QSize(1280, 800).boundedTo(screen).expandedTo(host.window->minimumSize()));
        host.window->resize(1400, 860);
        QVERIFY(host.window->close());
        host.window.reset();
        host.show();
        QCOMPARE(host.window->size(), QSize(1400, 860));
    }

    void controlAndQClose()
    {
        Host host;
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
        QTest::keyClick(host.window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!host.window->isVisible());
    }

    void closingWhileAQueryRuns()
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
};

TALVIX_TEST_MAIN(tst_devhost)
#include "tst_devhost.moc"
