// vexa-pick run as a user runs it: quick picks as text and JSON, the lottery list, the odds
// tables, and the errors for bad keys, counts and options.
#include "catalogue/catalogue.h"
#include "catalogue/lottery_table.h"
#include "catalogue/pick_text.h"
#include "cli/output_stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using vexa::Lotto;

namespace {

struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// vexa-pick as the tests run it: a portable copy of the built program with the settings file
// as it ships, so that what a developer keeps beside the build's own program (a rules.ini of
// their own, settings changed in the program) plays no part.
QString& Program()
{
    static QString program;
    return program;
}

bool MakeProgramCopy(const QTemporaryDir& folder)
{
    const QFileInfo built(QStringLiteral(VEXA_PICK));
    const QDir copy(folder.path());
    const QString updated = built.dir().filePath(QStringLiteral("rules/updated.ini"));
    Program() = copy.filePath(built.fileName());
    return folder.isValid() && QFile::copy(built.filePath(), Program()) &&
           QFile::copy(QStringLiteral(VEXA_SHIPPED_INI),
                       copy.filePath(QStringLiteral("VXA.ini"))) &&
           QFile::setPermissions(copy.filePath(QStringLiteral("VXA.ini")),
                                 QFile::ReadOwner | QFile::WriteOwner) &&
           (!QFile::exists(updated) ||
            (copy.mkpath(QStringLiteral("rules")) &&
             QFile::copy(updated, copy.filePath(QStringLiteral("rules/updated.ini")))));
}

// Windows ends every line with a carriage return and a new line; apart from that the output is
// the same on every platform, and the tests read it with new lines alone.
QByteArray withNewLines(QByteArray text)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line ends with CR LF";
    text.replace("\r\n", "\n");
#endif
    return text;
}

Result pick(const QStringList& arguments, const QString& stdoutFile = {})
{
    QProcess process;
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    // Windows looks for a program's libraries on PATH as well: the copy finds the Qt and
    // runtime DLLs beside the built program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       QDir::toNativeSeparators(QFileInfo(QStringLiteral(VEXA_PICK)).path()) +
                           QDir::listSeparator() + environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.start(Program(), arguments);
    EXPECT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    EXPECT_TRUE(process.waitForFinished(120000)) << "vexa-pick did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), withNewLines(process.readAllStandardOutput()),
            withNewLines(process.readAllStandardError())};
}

QStringList lines(const QByteArray& out)
{
    QStringList result = QString::fromUtf8(out).split(QLatin1Char('\n'));
    EXPECT_EQ(result.last(), QString()) << "output ends with a new line";
    result.removeLast();
    return result;
}

QJsonDocument parseJson(const QByteArray& out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc;
}

Lotto& lottery(const QString& key)
{
    Lotto* l = vexa::colLotteries.Find(key);
    if (!l)
        throw std::runtime_error("no lottery " + key.toStdString());
    return *l;
}

// Checks one ticket against the game shape of its lottery.
void expectTicket(const Lotto& l, const QList<int>& main, const QList<int>& extra)
{
    SCOPED_TRACE(l.Key().toStdString());
    ASSERT_EQ(main.size(), l.MainBalls());
    ASSERT_EQ(extra.size(), l.ExtraBalls());
    for (int k = 0; k < main.size(); ++k) {
        EXPECT_GE(main[k], l.MainLower());
        EXPECT_LE(main[k], l.MainUpper());
        if (k > 0 && l.SortBalls()) {
            EXPECT_LT(main[k - 1], main[k]);
        }
    }
    if (!l.MainDuplicate()) {
        EXPECT_EQ(std::set<int>(main.begin(), main.end()).size(), std::size_t(main.size()));
    }
    for (const int ball : extra) {
        EXPECT_GE(ball, l.ExtraLower());
        EXPECT_LE(ball, l.ExtraUpper());
    }
    if (extra.size() == 2) {
        EXPECT_LT(extra[0], extra[1]);
    }
}

// "USA: Powerball   4 17 23 38 51 + 12": the title, then main balls, then extras after "+".
void expectTicketLine(const QString& line, const Lotto& l)
{
    ASSERT_TRUE(line.startsWith(l.Title() + QLatin1Char(' '))) << line.toStdString();
    const QStringList parts = line.mid(l.Title().size()).split(QLatin1Char('+'));
    ASSERT_LE(parts.size(), 2) << line.toStdString();
    auto numbers = [](const QString& text) {
        QList<int> values;
        for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            values.append(token.toInt(&ok));
            EXPECT_TRUE(ok) << token.toStdString();
        }
        return values;
    };
    expectTicket(l, numbers(parts[0]), parts.size() == 2 ? numbers(parts[1]) : QList<int>());
}

struct TextPick {
    const char* name;
    const char* argument;
    const char* key;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const TextPick& c, std::ostream* os)
{
    *os << c.name;
}

class QuickPickText : public ::testing::TestWithParam<TextPick>
{};

TEST_P(QuickPickText, PrintsOneLineForTheNamedLottery)
{
    const Result run = pick({QString::fromLatin1(GetParam().argument)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    const QStringList out = lines(run.out);
    ASSERT_EQ(out.size(), 1);
    expectTicketLine(out[0], lottery(QString::fromLatin1(GetParam().key)));
}

INSTANTIATE_TEST_SUITE_P(Keys, QuickPickText,
                         ::testing::Values(TextPick{"OneExtraBall", "powerball", "powerball"},
                                           TextPick{"TwoExtraBalls", "euromillions",
                                                    "euromillions"},
                                           TextPick{"DigitsWithRepeats", "play4", "play4"},
                                           TextPick{"SevenMainBalls", "dailyplay", "dailyplay"},
                                           TextPick{"KeyStartingWithDigit", "649", "649"},
                                           TextPick{"KeyInAnyCase", "PowerBall", "powerball"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuickPick, DrawsEveryLotteryInCatalogueOrderWhenNoneIsNamed)
{
    const Result run = pick({});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList out = lines(run.out);
    ASSERT_EQ(out.size(), 31);
    std::set<qsizetype> plusColumns;
    for (int i = 0; i < 31; ++i) {
        expectTicketLine(out[i], *vexa::colLotteries.Item(i + 1));
        if (out[i].contains(QLatin1Char('+')))
            plusColumns.insert(out[i].indexOf(QLatin1Char('+')));
    }
    EXPECT_EQ(plusColumns.size(), 1u) << "the extra balls line up";
}

TEST(QuickPick, DrawsTheAskedNumberOfTicketsPerLottery)
{
    const Result run = pick({QStringLiteral("-n"), QStringLiteral("7"), QStringLiteral("powerball"),
                             QStringLiteral("play4")});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList out = lines(run.out);
    ASSERT_EQ(out.size(), 14);
    for (int i = 0; i < 14; ++i)
        expectTicketLine(out[i],
                         lottery(i < 7 ? QStringLiteral("powerball") : QStringLiteral("play4")));
}

TEST(QuickPick, JsonHasKeyMainAndExtraForEveryTicket)
{
    // Enough tickets to pass through the output buffer many times.
    const int tickets = 2000;
    const Result run =
        pick({QStringLiteral("--json"), QStringLiteral("--tickets"), QString::number(tickets)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    const QJsonArray array = parseJson(run.out).array();
    ASSERT_EQ(array.size(), 31 * tickets);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject ticket = array[i].toObject();
        ASSERT_EQ(ticket.keys(), QStringList({QStringLiteral("extra"), QStringLiteral("key"),
                                              QStringLiteral("main")}));
        const Lotto& l = *vexa::colLotteries.Item(int(i / tickets) + 1);
        ASSERT_EQ(ticket[QStringLiteral("key")].toString(), l.Key()) << "ticket " << i;
        QList<int> main, extra;
        for (const QJsonValue v : ticket[QStringLiteral("main")].toArray())
            main.append(v.toInt(-1));
        for (const QJsonValue v : ticket[QStringLiteral("extra")].toArray())
            extra.append(v.toInt(-1));
        expectTicket(l, main, extra);
        if (HasFailure())
            FAIL() << "ticket " << i;
    }
}

const QStringList LotteryFields = {QStringLiteral("position"),
                                   QStringLiteral("key"),
                                   QStringLiteral("title"),
                                   QStringLiteral("name"),
                                   QStringLiteral("country"),
                                   QStringLiteral("picture"),
                                   QStringLiteral("logo"),
                                   QStringLiteral("newGame"),
                                   QStringLiteral("colour"),
                                   QStringLiteral("mainBalls"),
                                   QStringLiteral("mainLower"),
                                   QStringLiteral("mainUpper"),
                                   QStringLiteral("extraBalls"),
                                   QStringLiteral("extraLower"),
                                   QStringLiteral("extraUpper"),
                                   QStringLiteral("extraName"),
                                   QStringLiteral("sortBalls"),
                                   QStringLiteral("mainDuplicate"),
                                   QStringLiteral("description"),
                                   QStringLiteral("rules"),
                                   QStringLiteral("oddsOverall"),
                                   QStringLiteral("rulesDate"),
                                   QStringLiteral("rulesSource"),
                                   QStringLiteral("ended"),
                                   QStringLiteral("computedOddsOverall"),
                                   QStringLiteral("probabilityOverall"),
                                   QStringLiteral("tiers")};

// A date of the rules as vexa-pick writes it: "2015-10-07", or null for none.
QJsonValue jsonDate(const QDate& date)
{
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

// The object vexa-pick writes for a lottery holds exactly what the catalogue holds.
void expectLotteryObject(const QJsonObject& o, const Lotto& l, int position)
{
    SCOPED_TRACE(l.Key().toStdString());
    EXPECT_EQ(o.size(), LotteryFields.size());
    EXPECT_EQ(o[QStringLiteral("position")].toInt(), position);
    EXPECT_EQ(o[QStringLiteral("key")].toString(), l.Key());
    EXPECT_EQ(o[QStringLiteral("title")].toString(), l.Title());
    EXPECT_EQ(o[QStringLiteral("name")].toString(), l.Name());
    EXPECT_EQ(o[QStringLiteral("country")].toString(), l.Country());
    EXPECT_EQ(o[QStringLiteral("picture")].toString(), l.Picture());
    EXPECT_EQ(o[QStringLiteral("logo")].toString(), l.Logo());
    EXPECT_EQ(o[QStringLiteral("newGame")], QJsonValue(position > vexa::LotteryCount));
    EXPECT_EQ(o[QStringLiteral("colour")].toString(QStringLiteral("?")), l.Colour());
    EXPECT_EQ(o[QStringLiteral("mainBalls")].toInt(-1), l.MainBalls());
    EXPECT_EQ(o[QStringLiteral("mainLower")].toInt(-1), l.MainLower());
    EXPECT_EQ(o[QStringLiteral("mainUpper")].toInt(-1), l.MainUpper());
    EXPECT_EQ(o[QStringLiteral("extraBalls")].toInt(-1), l.ExtraBalls());
    EXPECT_EQ(o[QStringLiteral("extraLower")].toInt(-1), l.ExtraLower());
    EXPECT_EQ(o[QStringLiteral("extraUpper")].toInt(-1), l.ExtraUpper());
    EXPECT_EQ(o[QStringLiteral("extraName")].toString(QStringLiteral("?")),
              l.ExtraBalls() > 0 ? vexa::ExtraBallTitle(l) : QString());
    EXPECT_EQ(o[QStringLiteral("sortBalls")], QJsonValue(l.SortBalls()));
    EXPECT_EQ(o[QStringLiteral("mainDuplicate")], QJsonValue(l.MainDuplicate()));
    EXPECT_EQ(o[QStringLiteral("description")].toString(QStringLiteral("?")), l.Description());
    EXPECT_EQ(o[QStringLiteral("rules")].toString(), l.Rules());
    EXPECT_EQ(o[QStringLiteral("oddsOverall")].toString(), l.OddsOverall());
    EXPECT_EQ(o[QStringLiteral("rulesDate")], jsonDate(l.RulesDate()));
    EXPECT_EQ(o[QStringLiteral("rulesSource")].toString(QStringLiteral("?")), l.RulesSource());
    EXPECT_EQ(o[QStringLiteral("ended")], jsonDate(l.EndedOn()));
    const QJsonArray tiers = o[QStringLiteral("tiers")].toArray();
    ASSERT_FALSE(tiers.isEmpty());
    ASSERT_TRUE(l.Match(int(tiers.size()) + 1).isEmpty()) << "only the lottery's own tiers";
    for (int n = 1; n <= tiers.size(); ++n) {
        const QJsonObject tier = tiers[n - 1].toObject();
        EXPECT_EQ(tier.size(), 5);
        EXPECT_EQ(tier[QStringLiteral("match")].toString(), l.Match(n));
        EXPECT_EQ(tier[QStringLiteral("odds")].toString(), l.Odds(n));
        // Computed beside the printed odds, which they agree with up to rounding here.
        EXPECT_FALSE(tier[QStringLiteral("structure")].toString().isEmpty()) << n;
        EXPECT_TRUE(tier[QStringLiteral("computedOdds")].toString().startsWith("1 in ")) << n;
        EXPECT_TRUE(tier[QStringLiteral("probability")].toString().contains('/')) << n;
    }
}

TEST(List, JsonDescribesEveryLotteryInCatalogueOrder)
{
    const Result run = pick({QStringLiteral("--list"), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonArray array = parseJson(run.out).array();
    ASSERT_EQ(array.size(), 31);
    for (int i = 0; i < 31; ++i)
        expectLotteryObject(array[i].toObject(), *vexa::colLotteries.Item(i + 1), i + 1);

    // The fields come in a fixed order (a JSON parser does not keep it, so read the text).
    QStringList order;
    static const QRegularExpression field(QStringLiteral("^    \"(\\w+)\": "));
    for (const QString& line : lines(run.out)) {
        if (const auto m = field.match(line); m.hasMatch())
            order.append(m.captured(1));
    }
    QStringList expected;
    for (int i = 0; i < 31; ++i)
        expected += LotteryFields;
    EXPECT_EQ(order, expected);
}

TEST(List, TextShowsKeyTitleGameAndOdds)
{
    const Result run = pick({QStringLiteral("--list")});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList out = lines(run.out);
    ASSERT_EQ(out.size(), 32) << "a heading and 31 lotteries";
    for (int i = 1; i <= 31; ++i) {
        const Lotto& l = *vexa::colLotteries.Item(i);
        const QStringList columns =
            out[i].split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
        ASSERT_EQ(columns.size(), 4) << out[i].toStdString();
        EXPECT_EQ(columns[0], l.Key());
        EXPECT_EQ(columns[1], l.Title());
        EXPECT_TRUE(columns[2].startsWith(QStringLiteral("%1 from %2-%3")
                                              .arg(l.MainBalls())
                                              .arg(l.MainLower())
                                              .arg(l.MainUpper())))
            << columns[2].toStdString();
        EXPECT_EQ(columns[3], l.OddsOverall());
        EXPECT_EQ(out[i].indexOf(l.Title()),
                  out[1].indexOf(vexa::colLotteries.Find(QStringLiteral("uklotto"))->Title()))
            << "columns line up";
    }
    EXPECT_TRUE(out[2].contains(QStringLiteral("5 from 1-50 + 2 from 1-9"))) << "EuroMillions";
}

TEST(Odds, TextShowsTextsAndEveryTier)
{
    for (const Lotto* l : {vexa::colLotteries.Find(QStringLiteral("euromillions")),
                           vexa::colLotteries.Find(QStringLiteral("louisiana")),
                           vexa::colLotteries.Find(QStringLiteral("play4"))}) {
        SCOPED_TRACE(l->Key().toStdString());
        const Result run = pick({QStringLiteral("--odds"), l->Key()});
        EXPECT_EQ(run.exitCode, 0);
        QStringList out = lines(run.out);
        ASSERT_GE(out.size(), 4);
        EXPECT_EQ(out.takeFirst(), l->Title());
        if (!l->Description().isEmpty()) {
            EXPECT_EQ(out.takeFirst(), l->Description());
        }
        EXPECT_EQ(out.takeFirst(), l->Rules());
        EXPECT_EQ(out.takeFirst(), QString());
        out.removeFirst(); // column headings
        int n = 1;
        for (; !l->Match(n).isEmpty(); ++n) {
            ASSERT_FALSE(out.isEmpty());
            const QString row = out.takeFirst();
            EXPECT_TRUE(row.contains(QStringLiteral("%1  %2 ").arg(n).arg(l->Match(n))))
                << row.toStdString();
            EXPECT_TRUE(row.contains(QStringLiteral("  ") + l->Odds(n) + QStringLiteral("  ")))
                << row.toStdString();
        }
        ASSERT_FALSE(out.isEmpty());
        EXPECT_TRUE(
            out[0].contains(QStringLiteral("  ") + l->OddsOverall() + QStringLiteral("  ")));
        // Then only the explanation of the marks, after a blank line.
        for (qsizetype i = 1; i < out.size(); ++i) {
            EXPECT_TRUE(i == 1 ? out[i].isEmpty()
                               : out[i].startsWith(QStringLiteral("~ ")) ||
                                     out[i].startsWith(QStringLiteral("* ")))
                << out[i].toStdString();
        }
    }
}

// The computed odds beside the printed ones: a tier printed rounded up, one printed wrong
// (two digits swapped), and a digit game without overall odds.
TEST(Odds, ShowsComputedOddsBesidePrintedOnes)
{
    const QStringList uklotto =
        lines(pick({QStringLiteral("--odds"), QStringLiteral("uklotto")}).out);
    const QStringList fiveNoBonus = uklotto.filter(QStringLiteral("   3  5 Main Balls "));
    ASSERT_EQ(fiveNoBonus.size(), 1);
    EXPECT_TRUE(fiveNoBonus[0].contains(
        QRegularExpression(QStringLiteral("  5-B +1 in 55,492  +1 in 55,491 ~$"))))
        << fiveNoBonus[0].toStdString();
    EXPECT_FALSE(uklotto.join('\n').contains('*')) << "every figure within rounding";

    const QStringList thunderball =
        lines(pick({QStringLiteral("--odds"), QStringLiteral("thunderball")}).out);
    const QStringList swapped = thunderball.filter(QStringLiteral("1 in 26,886"));
    ASSERT_EQ(swapped.size(), 1);
    EXPECT_TRUE(swapped[0].endsWith(QStringLiteral("  1 in 26,866 *"))) << swapped[0].toStdString();
    EXPECT_TRUE(thunderball.last().startsWith(QStringLiteral("* "))) << "the mark is explained";

    const QJsonObject play4 =
        parseJson(
            pick({QStringLiteral("--odds"), QStringLiteral("play4"), QStringLiteral("--json")}).out)
            .object();
    EXPECT_EQ(play4[QStringLiteral("computedOddsOverall")].toString(), QStringLiteral("(varies)"));
    EXPECT_EQ(play4[QStringLiteral("probabilityOverall")].toString(), QString());
    const QJsonObject box6 = play4[QStringLiteral("tiers")].toArray()[2].toObject();
    EXPECT_EQ(box6[QStringLiteral("structure")].toString(), QStringLiteral("box6"));
    EXPECT_EQ(box6[QStringLiteral("odds")].toString(), QStringLiteral("1 in 1,666"));
    EXPECT_EQ(box6[QStringLiteral("computedOdds")].toString(), QStringLiteral("1 in 1,667"));
    EXPECT_EQ(box6[QStringLiteral("probability")].toString(), QStringLiteral("3/5000"));

    const QJsonObject uk = parseJson(pick({QStringLiteral("--odds"), QStringLiteral("uklotto"),
                                           QStringLiteral("--json")})
                                         .out)
                               .object();
    EXPECT_EQ(uk[QStringLiteral("computedOddsOverall")].toString(), QStringLiteral("1 in 54"));
    // 260,624 of 13,983,816 draws match 3 or more.
    EXPECT_EQ(uk[QStringLiteral("probabilityOverall")].toString(), QStringLiteral("4654/249711"));
}

TEST(Odds, JsonIsTheLotteryObjectOfTheList)
{
    const Result run =
        pick({QStringLiteral("--odds"), QStringLiteral("play4"), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject object = parseJson(run.out).object();
    expectLotteryObject(object, *vexa::colLotteries.Find(QStringLiteral("play4")), 10);
    const QJsonArray list =
        parseJson(pick({QStringLiteral("--list"), QStringLiteral("--json")}).out).array();
    EXPECT_EQ(object, list[9].toObject());
}

TEST(Options, VersionAndHelp)
{
    const Result version = pick({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray("vexa-pick " VEXA_VERSION "\n"));

    const Result help = pick({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, QByteArray());
    for (const char* option :
         {"--tickets", "--json", "--list", "--odds", "--rules", "--version", "KEY"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

// The options named where `pattern` matches: its first group holds one option or a few.
std::set<std::string> optionsIn(const QString& text, const QRegularExpression& pattern)
{
    static const QRegularExpression option(QStringLiteral("--?\\w[\\w-]*"));
    std::set<std::string> options;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString names = it.next().captured(1);
        for (auto o = option.globalMatch(names); o.hasNext();)
            options.insert(o.next().captured().toStdString());
    }
    return options;
}

// Every option of --help is on the manual page, and the page names no option that --help
// lacks, so a new option cannot be left out of either.
TEST(Options, HelpAndManualPageNameTheSameOptions)
{
    const Result help = pick({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    // "  -n, --tickets <N>  Draw N ...": an option line starts indented with its names.
    static const QRegularExpression helpLine(QStringLiteral("^ {1,4}(-[\\w-]+(?:, -[\\w-]+)*)"),
                                             QRegularExpression::MultilineOption);
    const std::set<std::string> inHelp = optionsIn(QString::fromUtf8(help.out), helpLine);
    ASSERT_TRUE(inHelp.count("--tickets") && inHelp.count("-n"))
        << "the options of --help are read";

    QFile page(QStringLiteral(VEXA_PICK_MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString source =
        QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const qsizetype start = source.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    ASSERT_GE(start, 0) << "the page has an OPTIONS section";
    const qsizetype end = source.indexOf(QStringLiteral("\n.SH "), start + 1);
    // ".TP\n.BR -n \", \" --tickets \" \\fIN\\fR\"": each option is the tag of a paragraph.
    static const QRegularExpression tag(
        QStringLiteral("^\\.TP\\n\\.B[IR]? (-[\\w-]+(?: \", \" -[\\w-]+)*)"),
        QRegularExpression::MultilineOption);
    EXPECT_EQ(optionsIn(source.mid(start, end - start), tag), inHelp);
}

// A rules file of the user's, in a folder of its own.
class RulesFile
{
public:
    explicit RulesFile(const QByteArray& bytes)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("my rules.ini")); }

private:
    QTemporaryDir m_dir;
};

TEST(Rules, FileIsUsedByTheListTheOddsAndTheDraw)
{
    const RulesFile rules("[powerball]\nmainupper=69\nextraupper=26\nsince=2015-10-07\n"
                          "source=https://www.powerball.example/prizes\n"
                          "[hotlotto]\nended=2017-10-28\n");
    const QString file = rules.path();

    const Result list = pick({QStringLiteral("--rules"), file, QStringLiteral("--list")});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.err, QByteArray());
    const QStringList rows = lines(list.out);
    ASSERT_EQ(rows.size(), 32);
    EXPECT_TRUE(rows[29].contains(
        QRegularExpression(QStringLiteral("5 from 1-69 \\+ 1 from 1-26 +1 in 25 +rules of 7 "
                                          "October 2015 \\(www.powerball.example\\)$"))))
        << rows[29].toStdString();
    EXPECT_TRUE(rows[28].endsWith(QStringLiteral("ended on 28 October 2017")));
    EXPECT_FALSE(rows[1].contains(QStringLiteral("rules of"))) << "built-in rules say nothing";

    const Result odds = pick(
        {QStringLiteral("--rules"), file, QStringLiteral("--odds"), QStringLiteral("powerball")});
    EXPECT_TRUE(odds.out.contains("Rules of 7 October 2015 (www.powerball.example).\n"));
    EXPECT_TRUE(odds.out.contains("1 in 292,201,338"));

    const Result json = pick({QStringLiteral("--rules"), file, QStringLiteral("--odds"),
                              QStringLiteral("powerball"), QStringLiteral("--json")});
    const QJsonObject object = parseJson(json.out).object();
    EXPECT_EQ(object[QStringLiteral("rulesDate")].toString(), QStringLiteral("2015-10-07"));
    EXPECT_EQ(object[QStringLiteral("rulesSource")].toString(),
              QStringLiteral("https://www.powerball.example/prizes"));
    EXPECT_TRUE(object[QStringLiteral("ended")].isNull());

    // The draw follows the rules: among 10,000 main balls some lie above the old 55, and no
    // Power Ball above the new 26.
    const Result draw =
        pick({QStringLiteral("--rules"), file, QStringLiteral("--json"), QStringLiteral("-n"),
              QStringLiteral("2000"), QStringLiteral("powerball")});
    int highestMain = 0, highestExtra = 0;
    for (const QJsonValue ticket : parseJson(draw.out).array()) {
        for (const QJsonValue v : ticket[QStringLiteral("main")].toArray())
            highestMain = std::max(highestMain, v.toInt());
        for (const QJsonValue v : ticket[QStringLiteral("extra")].toArray())
            highestExtra = std::max(highestExtra, v.toInt());
    }
    EXPECT_GT(highestMain, 55);
    EXPECT_LE(highestMain, 69);
    EXPECT_LE(highestExtra, 26);
}

// A game a rules file defines is a lottery like the others: listed after the built-in ones,
// drawn by its key, its odds shown, its colour and its extra balls' name in the JSON.
TEST(Rules, NewGameIsListedDrawnAndShownByItsKey)
{
    const QByteArray section = "[jackpot]\ntitle=Europe: Jackpot\nmainballs=5\nmainlower=1\n"
                               "mainupper=50\nextraballs=2\nextralower=1\nextraupper=12\n"
                               "extraname=Euro Number\ncolour=#1f6fb2\n"
                               "match1=5 + 2 Euro Numbers\nstructure1=5+2\n"
                               "match2=5 + 1 Euro Number\nstructure2=5+1\n"
                               "since=2022-03-25\nsource=https://www.jackpot.example/rules\n";
    const RulesFile rules(section);
    const QString file = rules.path();
    vexa::InitLotteries({file}); // the catalogue the output is checked against
    const Lotto& jackpot = lottery(QStringLiteral("jackpot"));

    const Result list = pick({QStringLiteral("--rules"), file, QStringLiteral("--list")});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.err, QByteArray());
    const QStringList rows = lines(list.out);
    ASSERT_EQ(rows.size(), 33) << "a heading, 31 lotteries and the new game last";
    EXPECT_TRUE(rows[32].contains(QRegularExpression(
        QStringLiteral("^jackpot +Europe: Jackpot +5 from 1-50 \\+ 2 from 1-12 +1 in 6,658,960 "
                       "+new game, rules of 25 March 2022 \\(www.jackpot.example\\)$"))))
        << rows[32].toStdString();

    const Result draw = pick({QStringLiteral("--rules"), file, QStringLiteral("jackpot")});
    EXPECT_EQ(draw.exitCode, 0);
    expectTicketLine(lines(draw.out).value(0), jackpot);

    const Result odds = pick(
        {QStringLiteral("--rules"), file, QStringLiteral("--odds"), QStringLiteral("JackPot")});
    EXPECT_EQ(odds.exitCode, 0) << odds.err.toStdString();
    EXPECT_TRUE(odds.out.startsWith("Europe: Jackpot\nJackpot.\nTo play, choose 5 numbers from a "
                                    "set of 50 and 2 Euro Numbers from a set of 12.\n"))
        << odds.out.toStdString();
    EXPECT_TRUE(odds.out.contains("1 in 139,838,160")) << odds.out.toStdString();

    const Result json =
        pick({QStringLiteral("--rules"), file, QStringLiteral("--list"), QStringLiteral("--json")});
    const QJsonArray array = parseJson(json.out).array();
    ASSERT_EQ(array.size(), vexa::LotteryCount + 1);
    expectLotteryObject(array.last().toObject(), jackpot, vexa::LotteryCount + 1);
    EXPECT_EQ(array.last()[QStringLiteral("colour")].toString(), QStringLiteral("#1f6fb2"));
    EXPECT_EQ(array.last()[QStringLiteral("extraName")].toString(), QStringLiteral("Euro Number"));
    EXPECT_EQ(array.first()[QStringLiteral("extraName")].toString(), QString()) << "UK Lotto";

    // Without the file there is no such game.
    const Result builtIn = pick({QStringLiteral("--builtin-rules"), QStringLiteral("jackpot")});
    EXPECT_EQ(builtIn.exitCode, 2);
    EXPECT_TRUE(builtIn.err.contains("unknown lottery key \"jackpot\""))
        << builtIn.err.toStdString();
    vexa::InitLotteries();
}

TEST(Rules, EveryProblemOfTheFileGoesToStandardErrorWithStatus2)
{
    const RulesFile rules("[powerball]\nmainupper=lots\n[nosuch]\n[megamillions]\nodds1=1 in 2\n");
    const Result run = pick({QStringLiteral("--rules"), rules.path(), QStringLiteral("--list")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    const QStringList problems = lines(run.err);
    ASSERT_EQ(problems.size(), 3) << run.err.toStdString();
    const QString where = QStringLiteral("vexa-pick: ") + QDir::toNativeSeparators(rules.path());
    EXPECT_TRUE(
        problems[0].startsWith(where + QStringLiteral(", line 2, [powerball] key mainupper: ")));
    EXPECT_TRUE(problems[1].startsWith(where + QStringLiteral(", line 3, [nosuch]: ")));
    EXPECT_TRUE(
        problems[2].startsWith(where + QStringLiteral(", line 5, [megamillions] key odds1: ")));
}

// The Options tick chooses the rules of the desktop program; two switches choose them for one
// call, whatever it says.
TEST(Rules, SwitchesChooseTheBuiltInOrTheUpdatedRulesForOneCall)
{
    const auto powerballRow = [](const QStringList& arguments) {
        const QStringList rows = lines(pick(arguments + QStringList{QStringLiteral("--list")}).out);
        return rows.size() > 29 ? rows[29] : QString();
    };
    EXPECT_TRUE(powerballRow({QStringLiteral("--updated-rules")})
                    .contains(QStringLiteral("5 from 1-69 + 1 from 1-26")));
    EXPECT_TRUE(powerballRow({QStringLiteral("--builtin-rules")})
                    .contains(QStringLiteral("5 from 1-55 + 1 from 1-42")));
    const Result both =
        pick({QStringLiteral("--builtin-rules"), QStringLiteral("--updated-rules")});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(both.err.contains("--builtin-rules")) << both.err.toStdString();

    const Result help = pick({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains("Tools > Options > Rules")) << "the tick it follows is named";
}

// An ended game is drawn only when asked for by name and --include-ended; drawing every
// lottery leaves it out and says so.
TEST(Rules, EndedGamesAreNotDrawnUnlessAskedFor)
{
    const Result named = pick({QStringLiteral("--updated-rules"), QStringLiteral("dailyplay")});
    EXPECT_EQ(named.exitCode, 2);
    EXPECT_EQ(named.out, QByteArray());
    EXPECT_TRUE(named.err.contains("UK: Daily Play ended on 6 May 2011"))
        << named.err.toStdString();
    EXPECT_TRUE(named.err.contains("--include-ended")) << named.err.toStdString();

    const Result asked = pick({QStringLiteral("--updated-rules"), QStringLiteral("--include-ended"),
                               QStringLiteral("dailyplay")});
    EXPECT_EQ(asked.exitCode, 0);
    expectTicketLine(lines(asked.out).value(0), lottery(QStringLiteral("dailyplay")));

    const Result all = pick({QStringLiteral("--updated-rules")});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(lines(all.out).size(), 35) << "31 lotteries but the three that ended, and 7 new";
    EXPECT_FALSE(all.out.contains("Daily Play"));
    EXPECT_TRUE(all.err.contains("leaves out UK: Daily Play")) << all.err.toStdString();
    EXPECT_TRUE(all.err.contains("USA: Hot Lotto")) << all.err.toStdString();
    EXPECT_TRUE(all.err.contains("USA: Florida Mega Money")) << all.err.toStdString();
}

// Under the updated rules "Odds" is what the operator publishes and "Computed" Vexa's
// rounding; every difference between the two columns is marked and the marks explained.
TEST(Odds, EveryColumnDifferenceIsMarkedAndExplained)
{
    const QStringList uk = lines(pick({QStringLiteral("--updated-rules"), QStringLiteral("--odds"),
                                       QStringLiteral("uklotto")})
                                     .out);
    const QStringList three = uk.filter(QStringLiteral("3 Main Balls"));
    ASSERT_EQ(three.size(), 1);
    EXPECT_TRUE(three[0].contains(QRegularExpression(QStringLiteral("1 in 97 +1 in 96 ~$"))))
        << three[0].toStdString();
    EXPECT_TRUE(uk.contains(QStringLiteral(
        "~ the same odds rounded differently: the exact figure lies between the two")))
        << uk.join('\n').toStdString();

    // The built-in Powerball prints 36 for 36.61 overall.
    const QStringList pb = lines(pick({QStringLiteral("--builtin-rules"), QStringLiteral("--odds"),
                                       QStringLiteral("powerball")})
                                     .out);
    const QStringList any = pb.filter(QStringLiteral("Any prize"));
    ASSERT_EQ(any.size(), 1);
    EXPECT_TRUE(any[0].contains(QRegularExpression(QStringLiteral("1 in 36 +1 in 37 ~$"))))
        << any[0].toStdString();
    EXPECT_TRUE(pb.last().startsWith(QStringLiteral("~ "))) << pb.last().toStdString();
}

struct BadUse {
    const char* name;
    QStringList arguments;
    const char* mentions;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const BadUse& c, std::ostream* os)
{
    *os << c.name;
}

class UsageErrors : public ::testing::TestWithParam<BadUse>
{};

TEST_P(UsageErrors, ExplainInOneLineAndPrintNothing)
{
    const Result run = pick(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_TRUE(run.err.startsWith("vexa-pick: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n'));
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().mentions)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, UsageErrors,
    ::testing::Values(
        BadUse{"UnknownKey", {QStringLiteral("nosuch")}, "\"nosuch\" (see vexa-pick --list)"},
        BadUse{"UnknownKeyAfterAGoodOne",
               {QStringLiteral("powerball"), QStringLiteral("nosuch")},
               "\"nosuch\""},
        BadUse{"UnknownOddsKey", {QStringLiteral("--odds"), QStringLiteral("nosuch")}, "--list"},
        BadUse{"NoTickets", {QStringLiteral("-n"), QStringLiteral("0")}, "\"0\""},
        BadUse{"NegativeTickets", {QStringLiteral("-n"), QStringLiteral("-1")}, "\"-1\""},
        BadUse{"TooManyTickets",
               {QStringLiteral("--tickets"), QStringLiteral("10000001")},
               "\"10000001\""},
        BadUse{"TicketsNotANumber", {QStringLiteral("-n"), QStringLiteral("abc")}, "\"abc\""},
        BadUse{"TicketsWithSign", {QStringLiteral("-n"), QStringLiteral("+5")}, "\"+5\""},
        BadUse{"TicketsEmpty", {QStringLiteral("--tickets=")}, "\"\""},
        BadUse{"TicketsWithoutValue", {QStringLiteral("-n")}, "--help"},
        // The limit is on the tickets of the whole call, over every lottery drawn.
        BadUse{"TooManyTicketsOverAllLotteries",
               {QStringLiteral("-n"), QStringLiteral("10000000")},
               "310000000"},
        BadUse{"TooManyTicketsOverTwoKeys",
               {QStringLiteral("-n"), QStringLiteral("5000001"), QStringLiteral("powerball"),
                QStringLiteral("play4")},
               "10000002"},
        BadUse{"UnknownOption", {QStringLiteral("--frobnicate")}, "frobnicate"},
        BadUse{"RulesFileMissing",
               {QStringLiteral("--rules"), QStringLiteral("/nonexistent/rules.ini")},
               "\"/nonexistent/rules.ini\" cannot be read: there is no such file"},
        BadUse{"ListAndOdds",
               {QStringLiteral("--list"), QStringLiteral("--odds"), QStringLiteral("powerball")},
               "--list"},
        BadUse{"TicketsWithList",
               {QStringLiteral("--list"), QStringLiteral("-n"), QStringLiteral("2")},
               "--tickets"},
        BadUse{"OddsTwice",
               {QStringLiteral("--odds"), QStringLiteral("powerball"), QStringLiteral("--odds"),
                QStringLiteral("play4")},
               "--odds"},
        BadUse{"OddsWithTwoKeys",
               {QStringLiteral("--odds"), QStringLiteral("powerball"), QStringLiteral("play4")},
               "\"play4\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Output, AFailedWriteIsReported)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "needs /dev/full";
    const Result run =
        pick({QStringLiteral("-n"), QStringLiteral("100000"), QStringLiteral("--json")},
             QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("vexa-pick: cannot write the output")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
}

struct Escape {
    const char* name;
    const char* text;
    const char* json;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const Escape& c, std::ostream* os)
{
    *os << c.name;
}

class JsonStrings : public ::testing::TestWithParam<Escape>
{};

TEST_P(JsonStrings, AreEscapedAndReadBackUnchanged)
{
    std::string json;
    vexa::cli::OutputStream::appendJsonString(json, GetParam().text);
    EXPECT_EQ(json, GetParam().json);
    const QJsonDocument doc =
        parseJson(QByteArray("[") + QByteArray::fromStdString(json) + QByteArray("]"));
    EXPECT_EQ(doc.array().at(0).toString(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    ::testing::Values(Escape{"Plain", "1 in 13,983,816", "\"1 in 13,983,816\""},
                      Escape{"Empty", "", "\"\""},
                      Escape{"Apostrophes", "1 'Hot' number", "\"1 'Hot' number\""},
                      Escape{"Quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
                      Escape{"Backslash", "a\\b", "\"a\\\\b\""},
                      Escape{"LineBreaksAndTab", "a\nb\r\tc", "\"a\\nb\\r\\tc\""},
                      Escape{"ControlCharacters", "\x01\x1f\b\f", "\"\\u0001\\u001f\\b\\f\""},
                      Escape{"Utf8PassesThrough", "\xc2\xa3 5 \xe2\x82\xac",
                             "\"\xc2\xa3 5 \xe2\x82\xac\""},
                      Escape{"Slash", "Front/Mid/Back", "\"Front/Mid/Back\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir folder;
    if (!MakeProgramCopy(folder)) {
        std::fprintf(stderr, "cannot copy %s to %s\n", VEXA_PICK, qPrintable(folder.path()));
        return 1;
    }
    vexa::InitLotteries(); // the catalogue the output is checked against
    return RUN_ALL_TESTS();
}
