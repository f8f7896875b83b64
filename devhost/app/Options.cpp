#include "Options.h"

#include "devhost/widgets/HostSettings.h"

#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>

#include <limits>
#include <optional>

namespace {

constexpr int longestLatency = 60'000;
constexpr int firstYear = 1970;
constexpr int lastYear = 2999;
constexpr qint64 mostEvents = 1'000'000'000;

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption database{QStringLiteral("database"),
        QStringLiteral("Use this SQLite file, or the PostgreSQL database that a URL such as "
                       "postgres://user:password@host:5432/name tells. A file that is not there is made; "
                       "what is empty is filled."),
        QStringLiteral("path|url")};
    QCommandLineOption generate{QStringLiteral("generate"),
        QStringLiteral("Make sample events up to the present moment, the same ones each time. "
                       "A new database gets them by itself.")};
    QCommandLineOption events{QStringLiteral("events"),
        QStringLiteral("With --generate: make about <number> single events, spread over a year."),
        QStringLiteral("number")};
    QCommandLineOption importFile{QStringLiteral("import"),
        QStringLiteral(
            "Read real events from a CSV file in UTF-8 with the columns "
            "kind,time,source,class,count, for example snapshot,2014-03-15T17:00,gate-1,2,42. A wrong "
            "line stops it, and nothing is kept. A new database then gets no sample events."),
        QStringLiteral("file.csv")};
    QCommandLineOption skipBadLines{QStringLiteral("skip-bad-lines"),
        QStringLiteral("With --import: list the lines that are wrong and keep the others.")};
    QCommandLineOption language{QStringLiteral("language"),
        QStringLiteral("Start in this language: %1. The last two are for trying layouts: one lengthens every "
                       "text, the other is written from right "
                       "to left.")
            .arg(HostSettings::languages().join(QStringLiteral(", "))),
        QStringLiteral("code")};
    QCommandLineOption service{QStringLiteral("service"),
        QStringLiteral(
            "Open this kind of statistics first, 1 to 9: alarms of organisations (1) and devices (2), "
            "online state of organisations (3) and devices (4), temperatures of groups (5) and "
            "persons (6), traffic of organisations (7) and devices (8), temperature alarms of "
            "device groups (9). With --snapshot: make pictures of this kind only."),
        QStringLiteral("1..9")};
    QCommandLineOption latency{QStringLiteral("latency"),
        QStringLiteral("Let every query take at least this many milliseconds."), QStringLiteral("ms")};
    QCommandLineOption fail{QStringLiteral("fail"), QStringLiteral("Let so many of a hundred queries fail."),
        QStringLiteral("percent")};
    QCommandLineOption now{QStringLiteral("now"),
        QStringLiteral(
            "Live at this local moment, for example 2014-03-15T17:00. Without --database the figures "
            "are made for it and kept in memory. Without --now sample events live at 17:00 of the last day "
            "that had one, and a database or an import of your own in the present."),
        QStringLiteral("moment")};
    QCommandLineOption snapshot{QStringLiteral("snapshot"),
        QStringLiteral(
            "Open no window: write a PNG and a PDF of each kind of statistics into this folder, print "
            "a line for each, and end. Needs no display. Without --database the figures are made "
            "for it and kept in memory."),
        QStringLiteral("folder")};
    QCommandLineOption noWindow{
        QStringLiteral("no-window"), QStringLiteral("End after generating or importing. Needs no display.")};
    QCommandLineOption log{
        QStringLiteral("log"), QStringLiteral("Write the pages' log lines to standard error.")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Development host of the statistics plug-in: shows it on figures from a database.\n"
            "\n"
            "Without options it opens a window. The first start makes a database with sample events in the\n"
            "user's data folder, which takes a few seconds; later starts continue the events.\n"
            "\n"
            "  talvix-devhost --language de --service 7\n"
            "  talvix-devhost --latency 1500 --fail 20\n"
            "  talvix-devhost --database city.db --import pedestrian-counts.csv --now 2014-03-15T17:00 "
            "--service 8\n"
            "  talvix-devhost --now 2024-05-03T17:20 --snapshot out\n"
            "\n"
            "The exit code is 0 when all went well, 1 when something could not be done, and 2 for options "
            "that\n"
            "are wrong. The reason is one sentence on standard error."));
        for (const QCommandLineOption *option : {&database, &generate, &events, &importFile, &skipBadLines,
                 &language, &service, &latency, &fail, &now, &snapshot, &noWindow, &log, &help, &version}) {
            parser.addOption(*option);
        }
    }
};

class Reader
{
public:
    explicit Reader(const QStringList &arguments) { read(arguments); }

    CommandLine line;

private:
    void read(const QStringList &arguments)
    {
        if (!m.parser.parse(arguments)) {
            const QStringList unknown = m.parser.unknownOptionNames();
            line.problem = unknown.isEmpty()
                ? m.parser.errorText()
                : QStringLiteral("Unknown option '%1%2'.")
                      .arg(QLatin1String(unknown.constFirst().size() > 1 ? "--" : "-"), unknown.constFirst());
            if (!line.problem.endsWith(u'.'))
                line.problem += u'.';
            return;
        }
        if (m.parser.isSet(m.help) || m.parser.isSet(m.version)) {
            line.wish = m.parser.isSet(m.help) ? CommandLine::Wish::Help : CommandLine::Wish::Version;
            return;
        }
        if (!m.parser.positionalArguments().isEmpty()) {
            fail(
                QStringLiteral("Unexpected argument '%1'.").arg(m.parser.positionalArguments().constFirst()));
            return;
        }
        readOptions();
        if (line.problem.isEmpty())
            refuseContradictions();
    }

    void readOptions()
    {
        Options &options = line.options;
        options.database = text(m.database);
        options.generate = m.parser.isSet(m.generate);
        options.events = number(m.events, 1, mostEvents, 0);
        options.importFile = text(m.importFile);
        options.skipBadLines = m.parser.isSet(m.skipBadLines);
        options.language = text(m.language);
        if (!options.language.isEmpty() && !HostSettings::languages().contains(options.language)) {
            fail(QStringLiteral("--language: '%1' is not one of %2.")
                     .arg(options.language, HostSettings::languages().join(QStringLiteral(", "))));
        }
        options.service = static_cast<int>(number(m.service, 1, 9, 0));
        options.latency = static_cast<int>(number(m.latency, 0, longestLatency, 0));
        options.failureRate = static_cast<int>(number(m.fail, 0, 100, 0));
        options.now = moment();
        options.snapshotFolder = text(m.snapshot);
        options.noWindow = m.parser.isSet(m.noWindow);
        options.log = m.parser.isSet(m.log);
    }

    void refuseContradictions()
    {
        const auto set = [this](const QCommandLineOption &option) { return m.parser.isSet(option); };
        if (set(m.events) && !set(m.generate))
            fail(QStringLiteral("--events says how many events --generate makes; it does nothing alone."));
        else if (set(m.skipBadLines) && !set(m.importFile))
            fail(QStringLiteral("--skip-bad-lines says how --import reads; it does nothing alone."));
        else if (set(m.generate) && set(m.importFile))
            fail(QStringLiteral(
                "--generate and --import contradict each other: choose sample events or real ones."));
        else if (set(m.noWindow) && set(m.snapshot))
            fail(QStringLiteral(
                "--no-window and --snapshot contradict each other: pictures need no window anyway."));
        else if (set(m.noWindow) && !set(m.generate) && !set(m.importFile))
            fail(QStringLiteral("--no-window leaves nothing to do without --generate or --import."));
    }

    QString text(const QCommandLineOption &option)
    {
        if (!m.parser.isSet(option))
            return {};
        const QStringList values = m.parser.values(option);
        const QString name = QStringLiteral("--") + option.names().constLast();
        if (values.size() > 1)
            fail(QStringLiteral("%1 was given more than once.").arg(name));
        else if (values.constFirst().isEmpty())
            fail(QStringLiteral("%1 needs a value.").arg(name));
        return values.constFirst();
    }

    qint64 number(const QCommandLineOption &option, qint64 least, qint64 most, qint64 otherwise)
    {
        const QString value = text(option);
        if (value.isEmpty())
            return otherwise;
        bool understood = false;
        const qint64 result = value.toLongLong(&understood);
        if (understood && result >= least && result <= most)
            return result;
        fail(QStringLiteral("--%1: '%2' is not a whole number from %3 to %4.")
                 .arg(option.names().constLast(), value)
                 .arg(least)
                 .arg(most));
        return otherwise;
    }

    QDateTime moment()
    {
        const QString value = text(m.now);
        if (value.isEmpty())
            return {};
        for (const char *format : {"yyyy-MM-ddTHH:mm", "yyyy-MM-ddTHH:mm:ss"}) {
            const QDateTime result = QDateTime::fromString(value, QString::fromLatin1(format));
            if (result.isValid() && result.date().year() >= firstYear && result.date().year() <= lastYear)
                return result;
        }
        fail(QStringLiteral("--now: '%1' is not a local time such as 2014-03-15T17:00.").arg(value));
        return {};
    }

    // The first problem is the one that is told.
    void fail(const QString &problem)
    {
        if (line.problem.isEmpty())
            line.problem = problem;
    }

    Parser m;
};

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    return Reader(arguments).line;
}

QString CommandLine::helpText()
{
    return Parser().parser.helpText();
}
