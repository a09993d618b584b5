// vexa-pick: quick-pick numbers, the lottery list and the odds tables from the command line.
#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "cli/output_stream.h"
#include "cli/reports.h"
#include "settings/settings_store.h"
#include "vexa_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using vexa::Lotto;
using vexa::cli::OutputStream;

constexpr long long MaxTickets = 10'000'000;
constexpr int UsageError = 2;
constexpr int OutputError = 1;

// A usage error: one line on stderr, nothing on stdout.
int usageError(const QString& message)
{
    const QString line =
        QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), message);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return UsageError;
}

int unknownLottery(const QString& key)
{
    return usageError(QStringLiteral("unknown lottery key \"%1\" (see vexa-pick --list)").arg(key));
}

// Keys are lower case; what the user types is matched without regard to case.
Lotto* findLottery(const QString& key)
{
    return vexa::colLotteries.Find(key.toLower());
}

std::optional<long long> parseTickets(const QString& text)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    if (!digitsOnly.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n < 1 || n > MaxTickets)
        return std::nullopt;
    return n;
}

// Which game rules a call uses.
enum class RulesChoice {
    AsTheOptionsSay, // the desktop program's Options tick, and the user's rules.ini
    BuiltIn,         // the catalogue's alone
    Updated,         // the shipped updated rules, and the user's rules.ini on top
};

// The rules files this call uses, with `rulesFile` in place of the user's rules.ini when
// given.
QStringList rulesFiles(const QString& rulesFile, RulesChoice choice, QString* updatedFile)
{
    // The settings belong to the desktop program: its per-user folder goes by its name.
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Vexa"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vexa Software"));
    const vexa::SettingsStore store = vexa::SettingsStore::forApplication();
    QCoreApplication::setApplicationName(ownName);
    QStringList files = vexa::RulesFilesInForce(store);
    const QString updated = vexa::UpdatedRulesFile(store);
    *updatedFile = updated;
    if (choice == RulesChoice::BuiltIn)
        files.clear();
    else if (choice == RulesChoice::Updated && !files.contains(updated))
        files.prepend(updated);
    if (!rulesFile.isNull()) {
        files.removeAll(vexa::UserRulesFile(store));
        files.append(rulesFile);
    }
    return files;
}

void putLine(const QString& text)
{
    std::fputs(QStringLiteral("%1: %2\n")
                   .arg(QCoreApplication::applicationName(), text)
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

void putProblems(const vexa::RulesReport& report)
{
    for (const vexa::RulesProblem& problem : report.problems)
        putLine(problem.text());
}

// Which rules each lottery left out keeps, once the call goes on regardless.
void putFallbacks(const vexa::RulesReport& report, const QString& updatedFile)
{
    for (const vexa::RulesFallback& fallback : report.fallbacks)
        putLine(vexa::RulesFallbackText(vexa::colLotteries, fallback, updatedFile));
}

int finish(OutputStream& out)
{
    if (out.flush())
        return 0;
    const QString why = QString::fromLocal8Bit(std::strerror(out.error()));
    std::fputs(QStringLiteral("%1: cannot write the output: %2\n")
                   .arg(QCoreApplication::applicationName(), why)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return OutputError;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexa-pick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quick-pick numbers for the 31 lotteries Vexa knows, and for the new games that\n"
        "game rules files define, and their odds of winning.\n"
        "With no key, every lottery still played is drawn, in catalogue order: the 31 first,\n"
        "then the new games.\n"
        "The game rules are those Vexa uses: the built-in ones, or the updated ones when\n"
        "\"Use updated game rules\" is ticked in Tools > Options > Rules, with the user's\n"
        "rules.ini on top; --builtin-rules and --updated-rules choose for one call."));
    // Our own help option: the parser's adds --help-all, about options a tool like this lacks.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption ticketsOption(
        {QStringLiteral("n"), QStringLiteral("tickets")},
        QStringLiteral("Draw N tickets for each lottery (default 1); at most 10000000 tickets "
                       "in all."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Write JSON instead of text."));
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("List the lotteries: key, title, game and overall odds of winning."));
    const QCommandLineOption oddsOption(
        QStringLiteral("odds"),
        QStringLiteral("Show the prize tiers of one lottery, with their odds as printed "
                       "and as computed."),
        QStringLiteral("KEY"));
    const QCommandLineOption rulesOption(
        QStringLiteral("rules"),
        QStringLiteral("Use the game rules in FILE in place of the user's rules.ini. Any "
                       "problem in FILE is listed and stops vexa-pick (exit status 2)."),
        QStringLiteral("FILE"));
    const QCommandLineOption builtInOption(
        QStringLiteral("builtin-rules"),
        QStringLiteral("Use the built-in game rules alone, whatever Vexa's options say; no "
                       "rules.ini is read."));
    const QCommandLineOption updatedOption(
        QStringLiteral("updated-rules"),
        QStringLiteral("Use the updated game rules shipped with Vexa, whatever its options "
                       "say, with the user's rules.ini on top."));
    const QCommandLineOption endedOption(
        QStringLiteral("include-ended"),
        QStringLiteral("Draw games that have ended too; without it a game that has ended is "
                       "left out, and naming one is an error."));
    parser.addOptions({ticketsOption, jsonOption, listOption, oddsOption, rulesOption,
                       builtInOption, updatedOption, endedOption});
    parser.addPositionalArgument(QStringLiteral("KEY"),
                                 QStringLiteral("Lotteries to draw (see --list); all when none."),
                                 QStringLiteral("[KEY...]"));

    if (!parser.parse(QCoreApplication::arguments())) {
        QString why = parser.errorText();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return usageError(why + QStringLiteral(" (see vexa-pick --help)"));
    }

    OutputStream out(stdout);
    if (parser.isSet(helpOption)) {
        out.put(parser.helpText().toStdString());
        return finish(out);
    }
    if (parser.isSet(versionOption)) {
        out.put(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toStdString());
        return finish(out);
    }

    const bool list = parser.isSet(listOption);
    const bool odds = parser.isSet(oddsOption);
    const bool json = parser.isSet(jsonOption);
    const QStringList keys = parser.positionalArguments();
    if (parser.values(oddsOption).size() > 1)
        return usageError(QStringLiteral("--odds can be given only once"));
    if (list && odds)
        return usageError(QStringLiteral("--list and --odds cannot be used together"));
    if ((list || odds) && parser.isSet(ticketsOption))
        return usageError(QStringLiteral("--tickets draws numbers; it does not go with %1")
                              .arg(list ? QStringLiteral("--list") : QStringLiteral("--odds")));
    if (odds && !keys.isEmpty())
        return usageError(
            QStringLiteral("--odds takes one key; unexpected \"%1\"").arg(keys.first()));

    if (parser.isSet(builtInOption) && parser.isSet(updatedOption))
        return usageError(QStringLiteral("--builtin-rules and --updated-rules cannot be used "
                                         "together"));
    const RulesChoice choice = parser.isSet(builtInOption)   ? RulesChoice::BuiltIn
                               : parser.isSet(updatedOption) ? RulesChoice::Updated
                                                             : RulesChoice::AsTheOptionsSay;
    const bool includeEnded = parser.isSet(endedOption);

    const QString ticketsText = parser.value(ticketsOption);
    const std::optional<long long> tickets = parseTickets(ticketsText);
    if (!tickets)
        return usageError(
            QStringLiteral("invalid number of tickets \"%1\" (a whole number from 1 to "
                           "10000000)")
                .arg(ticketsText));

    const bool ownRules = parser.isSet(rulesOption);
    const QString rulesFile = ownRules ? parser.value(rulesOption) : QString();
    if (ownRules && !QFileInfo(rulesFile).isFile())
        return usageError(QStringLiteral("rules file \"%1\" cannot be read: %2")
                              .arg(rulesFile, QFileInfo::exists(rulesFile)
                                                  ? QStringLiteral("it is not a file")
                                                  : QStringLiteral("there is no such file")));
    QString updatedFile;
    const QStringList files = rulesFiles(rulesFile, choice, &updatedFile);
    const vexa::RulesReport rules = vexa::InitLotteries(files);
    putProblems(rules);
    // A file the user names must be right; problems in the files in force only warn.
    const QString shownFile = QDir::toNativeSeparators(rulesFile);
    if (ownRules && std::any_of(rules.problems.begin(), rules.problems.end(),
                                [&](const vexa::RulesProblem& p) { return p.file == shownFile; }))
        return UsageError;
    putFallbacks(rules, updatedFile);

    if (odds) {
        const QString key = parser.value(oddsOption);
        const Lotto* lottery = findLottery(key);
        if (!lottery)
            return unknownLottery(key);
        vexa::cli::writeOdds(out, *lottery, json);
        return finish(out);
    }

    std::vector<Lotto*> lotteries;
    for (const QString& key : keys) {
        Lotto* lottery = findLottery(key);
        if (!lottery)
            return unknownLottery(key);
        // A game that has ended is drawn only on request.
        if (!list && !includeEnded && lottery->EndedOn().isValid())
            return usageError(QStringLiteral("%1 ended on %2; give --include-ended to draw it "
                                             "all the same")
                                  .arg(lottery->Title(), vexa::RulesDateText(lottery->EndedOn())));
        lotteries.push_back(lottery);
    }
    if (keys.isEmpty()) {
        for (Lotto* lottery : vexa::colLotteries) {
            if (list || includeEnded || !lottery->EndedOn().isValid()) {
                lotteries.push_back(lottery);
                continue;
            }
            std::fputs(QStringLiteral("%1: leaves out %2, which ended on %3 (--include-ended "
                                      "draws it)\n")
                           .arg(QCoreApplication::applicationName(), lottery->Title(),
                                vexa::RulesDateText(lottery->EndedOn()))
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        }
    }

    // The limit holds for the whole call, so that no key list can multiply it.
    const long long total = *tickets * static_cast<long long>(lotteries.size());
    if (!list && total > MaxTickets)
        return usageError(QStringLiteral("%1 tickets for each of %2 lotteries make %3 tickets; "
                                         "a call draws at most %4")
                              .arg(*tickets)
                              .arg(lotteries.size())
                              .arg(total)
                              .arg(MaxTickets));

    if (list)
        vexa::cli::writeList(out, lotteries, json);
    else
        vexa::cli::writeTickets(out, lotteries, *tickets, json);
    return finish(out);
}
