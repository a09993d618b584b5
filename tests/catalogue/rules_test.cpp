// Game rules files over the built-in catalogue: what a sound file changes, every kind of bad
// input and what it leaves alone, which file wins, where the files are looked for, and the
// shipped file of updated rules against the operators' published odds.
#include "catalogue/catalogue.h"
#include "catalogue/league_order.h"
#include "catalogue/lottery_table.h"
#include "catalogue/rules.h"
#include "ini_test_support.h"
#include "rules_fixture.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

namespace vexa {
namespace {

using test::putFile;

const QString ShippedUpdatedRules = QFileInfo(QStringLiteral(VEXA_SHIPPED_INI)).absolutePath() +
                                    QStringLiteral("/rules/updated.ini");

// Today's Powerball, as a user would write it: shape, all nine tiers, date and source.
const QByteArray PowerballToday = "; today's Powerball\n"
                                  "[powerball]\n"
                                  "mainupper=69\n"
                                  "extraupper=26\n"
                                  "match1=5 + Powerball\n"
                                  "structure1=5+1\n"
                                  "odds1=1 in 292,201,338\n"
                                  "match2=5\n"
                                  "structure2=5+0\n"
                                  "match3=4 + Powerball\n"
                                  "structure3=4+1\n"
                                  "match4=4\n"
                                  "structure4=4+0\n"
                                  "match5=3 + Powerball\n"
                                  "structure5=3+1\n"
                                  "match6=3\n"
                                  "structure6=3+0\n"
                                  "match7=2 + Powerball\n"
                                  "structure7=2+1\n"
                                  "match8=1 + Powerball\n"
                                  "structure8=1+1\n"
                                  "match9=Powerball\n"
                                  "structure9=0+1\n"
                                  "since=2015-10-07\n"
                                  "source=https://www.powerball.example/prizes\n";

using RulesTest = test::RulesFileTest;

TEST_F(RulesTest, SoundFileChangesItsLotteriesAndNothingElse)
{
    const RulesReport report = apply(PowerballToday + "[649]\nrules=Pick six.\n");
    EXPECT_EQ(report.problemText(), QString());
    EXPECT_EQ(report.changed, QStringList({"649", "powerball"}));

    const Lotto& pb = lottery("powerball");
    EXPECT_EQ(pb.MainUpper(), 69);
    EXPECT_EQ(pb.ExtraUpper(), 26);
    EXPECT_EQ(pb.MainBalls(), 5) << "keys not given keep their built-in value";
    EXPECT_EQ(pb.Match(9), QStringLiteral("Powerball"));
    EXPECT_EQ(pb.Match(10), QString());
    // Odds not given are worked out, rounded to the nearest whole number.
    EXPECT_EQ(pb.Odds(2), QStringLiteral("1 in 11,688,054"));
    EXPECT_EQ(pb.Odds(9), QStringLiteral("1 in 38"));
    EXPECT_EQ(pb.OddsOverall(), QStringLiteral("1 in 25"));
    EXPECT_EQ(RulesNote(pb), QStringLiteral("rules of 7 October 2015 (www.powerball.example)"));

    // Texts alone leave the game and its odds as they were.
    const Lotto& canada = lottery("649");
    EXPECT_EQ(canada.Rules(), QStringLiteral("Pick six."));
    EXPECT_EQ(canada.Odds(1), QStringLiteral("1 in 13,983,816"));
    EXPECT_EQ(RulesNote(canada), QString()) << "no date, no note";

    const Lotto& euro = lottery("euromillions");
    EXPECT_EQ(euro.ExtraUpper(), 9);
    EXPECT_FALSE(euro.RulesDate().isValid());
}

TEST_F(RulesTest, NewShapeWithoutTiersRecomputesTheBuiltInTiers)
{
    // UK Lotto on 59 balls: the bonus-ball tier and the rest follow the new pool.
    const RulesReport report = apply("[uklotto]\nmainupper=59\nended=2016-01-31\n");
    EXPECT_EQ(report.problemText(), QString());
    const Lotto& uk = lottery("uklotto");
    EXPECT_EQ(uk.Match(2), QStringLiteral("5 Main Ball + Bonus Ball"));
    EXPECT_EQ(uk.Odds(1), QStringLiteral("1 in 45,057,474"));
    EXPECT_EQ(uk.Odds(2), QStringLiteral("1 in 7,509,579"));
    EXPECT_EQ(RulesNote(uk), QStringLiteral("ended on 31 January 2016"));
}

// A new shape without a text of its own gets the built-in text with the new numbers, so that
// what the odds window says is what the panel draws.
TEST_F(RulesTest, NewShapeWithoutATextGetsOneThatFits)
{
    struct Case {
        const char* key;
        const char* file;
        const char* rules;
    };
    const Case cases[] = {
        {"powerball", "[powerball]\nmainupper=69\nextraupper=26\n",
         "To play, choose 5 numbers from a set of 69, and 1 'Power ball' number from a set of 26."},
        {"euromillions", "[euromillions]\nextraupper=12\n",
         "To play, choose 5 numbers from a set of 50 and 2 lucky stars from a set of 12."},
        {"megamoney", "[megamoney]\nmainupper=46\nextraupper=25\n",
         "To play, select 4 number from a set of 46, and 1 Mega number from 25."},
        {"uklotto", "[uklotto]\nmainlower=0\nmainupper=59\n",
         "To play, choose 6 numbers from a set of 60."},
        {"play4", "[play4]\nmainupper=8\n",
         "To play, select 4 numbers from 0 to 8. You must also select a 'Play Type' of Straight, "
         "Box, Straight/Box, Combo, Front/Mid/Back Pair which ultimately determines your odds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        InitLotteries();
        const RulesReport report = apply(c.file);
        EXPECT_EQ(report.problemText(), QString());
        EXPECT_EQ(lottery(c.key).Rules(), QString::fromUtf8(c.rules));
    }
    // A text given with the shape that agrees with it is kept as written.
    InitLotteries();
    EXPECT_EQ(apply("[powerball]\nmainupper=69\nextraupper=26\nrules=Pick 5 of 69 and 1 of 26.\n")
                  .problemText(),
              QString());
    EXPECT_EQ(lottery("powerball").Rules(), QStringLiteral("Pick 5 of 69 and 1 of 26."));
}

// Operators publish odds with decimals; a figure that agrees with the exact odds to its last
// written digit is taken and shown as written.
TEST_F(RulesTest, PublishedOddsWithDecimalsAreTakenAsWritten)
{
    const RulesReport report = apply(PowerballToday + "odds2=1 in 11,688,053.52\n"
                                                      "odds9=1 in 38.3\n"
                                                      "oddsoverall=1 in 24.87\n");
    EXPECT_EQ(report.problemText(), QString());
    const Lotto& pb = lottery("powerball");
    EXPECT_EQ(pb.Odds(2), QStringLiteral("1 in 11,688,053.52"));
    EXPECT_EQ(pb.Odds(9), QStringLiteral("1 in 38.3"));
    EXPECT_EQ(pb.OddsOverall(), QStringLiteral("1 in 24.87"));

    InitLotteries();
    const RulesReport wrong = apply(PowerballToday + "oddsoverall=1 in 24.85\n");
    ASSERT_EQ(wrong.problems.size(), 1);
    EXPECT_TRUE(wrong.problems.first().reason.contains(QStringLiteral("24.87"))) << "the exact "
                                                                                    "figure named";
}

// A game checked and found unchanged says so, and the summary of a file of updated rules
// counts what it changes, ends and confirms.
TEST_F(RulesTest, ConfirmedUnchangedRulesSaySoAndAreCounted)
{
    const QString file = fileWith(PowerballToday + "[hotlotto]\nended=2017-10-28\n"
                                                   "[649]\nconfirmed=2020-01-31\n"
                                                   "source=https://www.lotto.example/649\n"
                                                   "[about]\nasof=2020-02-01\n",
                                  QStringLiteral("updated.ini"));
    EXPECT_EQ(InitLotteries({file}).problemText(), QString());
    EXPECT_EQ(RulesNote(lottery("649")),
              QStringLiteral("catalogue rules, confirmed unchanged on 31 January 2020 "
                             "(www.lotto.example)"));
    EXPECT_EQ(RulesStatus(lottery("uklotto")), QStringLiteral("catalogue rules"));
    EXPECT_EQ(lottery("649").Odds(1), QStringLiteral("1 in 13,983,816"));
    const UpdatedRulesSummary summary = SummariseUpdatedRules(file);
    EXPECT_EQ(summary.asOf, QDate(2020, 2, 1));
    EXPECT_EQ(summary.changed, 1);
    EXPECT_EQ(summary.ended, 1);
    EXPECT_EQ(summary.confirmed, 1);

    // With the built-in rules in force, the games the file holds a newer form of say so.
    InitLotteries();
    MarkNewerRules(colLotteries, file);
    EXPECT_EQ(RulesStatus(lottery("powerball")),
              QStringLiteral("catalogue rules; newer rules of 7 October 2015 are in Tools > "
                             "Options > Rules"));
    EXPECT_EQ(RulesStatus(lottery("hotlotto")),
              QStringLiteral("catalogue rules; the updated rules in Tools > Options > Rules say "
                             "it ended on 28 October 2017"));
    EXPECT_EQ(RulesStatus(lottery("649")), QStringLiteral("catalogue rules"));
}

// The note that the updated rules hold a newer form reads the file the way applying it would:
// the first copy of a section or key counts, section names in any case, a wrong section
// elsewhere costs nothing, and an ending outranks new rules.
TEST_F(RulesTest, NewerRulesNoteReadsTheFileAsApplyingItWould)
{
    const QString rulesOf = QStringLiteral("catalogue rules; newer rules of 7 October 2015 are in "
                                           "Tools > Options > Rules");
    const QString endedOn = QStringLiteral("catalogue rules; the updated rules in Tools > Options "
                                           "> Rules say it ended on 28 October 2017");
    const struct {
        const char* name;
        const char* file;
        const QString& status;
    } cases[] = {
        {"section in capitals", "[PowerBall]\nsince=2015-10-07\n", rulesOf},
        {"second copy of the section",
         "[powerball]\nsince=2015-10-07\n[powerball]\n"
         "ended=2017-10-28\n",
         rulesOf},
        {"second copy of the key", "[powerball]\nsince=2015-10-07\nSince=2020-01-01\n", rulesOf},
        {"ending after new rules", "[powerball]\nsince=2015-10-07\nended=2017-10-28\n", endedOn},
        {"ending before new rules", "[powerball]\nended=2017-10-28\nsince=2015-10-07\n", endedOn},
        {"wrong section first",
         "[Not A Key]\nsince=2015-10-07\n[powerball]\n"
         "since=2015-10-07\n",
         rulesOf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitLotteries();
        MarkNewerRules(colLotteries, fileWith(QByteArray(c.file)));
        EXPECT_EQ(RulesStatus(lottery("powerball")), c.status);
        EXPECT_EQ(RulesStatus(lottery("hotlotto")), QStringLiteral("catalogue rules"));
    }
    InitLotteries();
    MarkNewerRules(colLotteries, fileWith("[powerball]\nsince=7 October 2015\n"));
    EXPECT_EQ(RulesStatus(lottery("powerball")), QStringLiteral("catalogue rules"))
        << "a date not written 2015-10-07 is no newer form";
}

struct BadInput {
    const char* name;
    const char* file;
    int line;
    const char* where; // what the problem names besides the line: section and key
    const char* reason;
};

// A new game of 5 numbers from 50, one tier, with these lines first.
#define NEW_GAME(first)                                                                            \
    "[jackpot]\n" first "mainballs=5\nmainlower=1\nmainupper=50\nmatch1=Five\nstructure1=5\n"

// Each is the only problem of its file; the lottery it names keeps its built-in rules, and no
// new game is added.
const BadInput BadInputs[] = {
    {"unknown section", "[nosuch]\nmainupper=9\n", 1, "[nosuch]",
     "a new game needs title, mainballs, mainlower, mainupper, match1, structure1; title, "
     "mainballs, mainlower, match1, structure1 are missing"},
    {"unknown key", "[powerball]\nflavour=red\n", 2, "[powerball] key flavour", "unknown key"},
    {"key before any section", "mainupper=9\n[powerball]\n", 1, "key mainupper",
     "before the first"},
    {"line that is no key", "[powerball]\nmainupper 69\n", 2, "[powerball]", "not a key=value"},
    {"key given twice", "[powerball]\nmainupper=60\nMainUpper=69\n", 3, "[powerball] key MainUpper",
     "given twice"},
    {"section given twice", "[powerball]\nmainupper=60\n[POWERBALL]\n", 3, "[POWERBALL]",
     "given twice"},
    {"not a number", "[powerball]\nmainupper=lots\n", 2, "[powerball] key mainupper",
     "not a whole number"},
    {"not a truth value", "[powerball]\nsortballs=yes\n", 2, "[powerball] key sortballs",
     "neither 1"},
    {"empty value", "[powerball]\nrules=\n", 2, "[powerball] key rules", "has no value"},
    {"range too small to draw", "[powerball]\nmainupper=5\n", 2, "[powerball] key mainupper",
     "main range 1 to 5 is too small"},
    {"range backwards", "[powerball]\nmainlower=70\nmainupper=69\n", 2,
     "[powerball] keys mainlower, mainupper", "main range 70 to 69 is backwards"},
    {"range too wide to work the odds out", "[powerball]\nmainupper=30000\n", 2,
     "[powerball] key mainupper", "odds of the new game cannot be worked out"},
    // More balls than the panel and more than any draw get the same words.
    {"more main balls than the panel", "[powerball]\nmainballs=6\n", 2, "[powerball] key mainballs",
     "the panel holds 1 to 5 main balls"},
    {"more main balls than a draw", "[powerball]\nmainballs=8\n", 2, "[powerball] key mainballs",
     "the panel holds 1 to 5 main balls"},
    {"more extra balls than the panel", "[powerball]\nextraballs=2\nextraupper=9\n", 2,
     "[powerball] key extraballs", "the panel holds 0 to 1 extra balls"},
    // A shape the built-in tiers do not fit is one problem, on the key that changed it.
    {"digit game made a lottery game", "[play4]\nmainduplicate=0\n", 2, "[play4] key mainduplicate",
     "give the new game's tiers"},
    {"misspelt key", "[powerball]\nmainuper=69\n", 2, "[powerball] key mainuper",
     "unknown key; did you mean mainupper?"},
    {"misspelt lottery key", "[powerbal]\nmainupper=69\n", 1, "[powerbal]",
     "not a lottery key; did you mean [powerball]?"},
    {"misspelt lottery key that is no new game's key either", "[power-ball]\nmainupper=69\n", 1,
     "[power-ball]", "not a lottery key; did you mean [powerball]?"},
    // A new game's own checks; none of these adds a game.
    {"new game's key that is no plain word", "[euro jackpot]\ntitle=Europe: Jackpot\n", 1,
     "[euro jackpot]", "a new game's key is a plain lower-case word of up to 20"},
    {"new game's key that starts with a digit", "[5of50]\ntitle=Europe: Jackpot\n", 1, "[5of50]",
     "starting with a letter"},
    {"new game's key that is too long", "[abcdefghijklmnopqrstu]\ntitle=Europe: Jackpot\n", 1,
     "[abcdefghijklmnopqrstu]", "up to 20 letters and digits"},
    {"new game's key in capitals", "[EuroJackpot]\ntitle=Europe: Jackpot\n", 1, "[EuroJackpot]",
     "written in lower case: [eurojackpot]"},
    {"new game without its extra balls' keys",
     "[jackpot]\ntitle=Europe: Jackpot\nmainballs=5\nmainlower=1\nmainupper=50\n"
     "extraballs=2\nmatch1=5+2\nstructure1=5+2\n",
     1, "[jackpot]", "extralower, extraupper, extraname are missing"},
    {"title without a region", NEW_GAME("title=Jackpot\n"), 2, "[jackpot] key title",
     "\"Jackpot\" is not of the form Region: Name"},
    {"title too long", NEW_GAME("title=Europe: The Longest Jackpot Of All Europe\n"), 2,
     "[jackpot] key title", "longer than 40 characters"},
    {"title of a built-in lottery", NEW_GAME("title=europe:  EuroMillions\n"), 2,
     "[jackpot] key title", "\"europe: EuroMillions\" is the title of [euromillions] already"},
    {"colour that is no colour", NEW_GAME("title=Europe: Jackpot\ncolour=blue\n"), 3,
     "[jackpot] key colour", "\"blue\" is not a colour written #rrggbb"},
    {"colour of a built-in lottery", "[powerball]\ncolour=#ff0000\n", 2, "[powerball] key colour",
     "only a new game takes colour"},
    {"title of a built-in lottery changed", "[powerball]\ntitle=USA: Big Ball\n", 2,
     "[powerball] key title", "only a new game takes title"},
    {"extra ball name that is no name", NEW_GAME("title=Europe: Jackpot\nextraname=#1\n"), 3,
     "[jackpot] key extraname", "not a ball's name in words"},
    {"extra balls named where none are drawn",
     "[jackpot]\ntitle=Europe: Jackpot\nmainballs=5\nmainlower=1\nmainupper=50\n"
     "extraname=Star\nmatch1=5\nstructure1=5\n",
     6, "[jackpot] key extraname", "names the extra balls \"Star\", but the game draws none"},
    {"more main balls than a new game's panel",
     "[jackpot]\ntitle=Europe: Jackpot\nmainballs=8\nmainlower=1\nmainupper=50\n"
     "match1=Eight\nstructure1=8\n",
     3, "[jackpot] key mainballs", "the panel holds 1 to 7 main balls"},
    {"new game's tier the game cannot have",
     "[jackpot]\ntitle=Europe: Jackpot\nmainballs=5\nmainlower=1\nmainupper=50\n"
     "match1=Six\nstructure1=6\n",
     7, "[jackpot] key structure1", "tier 1 \"6\""},
    {"tiers that overlap",
     "[uklotto]\nmatch1=Six\nstructure1=6\nmatch2=Five + Bonus\nstructure2=5+B\n"
     "match3=Five\nstructure3=5\n",
     7, "[uklotto] key structure3", "tier 3 \"5\" overlaps tier 2 \"5+B\""},
    {"tiers given twice",
     "[powerball]\nmatch1=Jackpot\nstructure1=5+1\nmatch2=Jackpot again\nstructure2=5+1\n", 5,
     "[powerball] key structure2", "tier 2 \"5+1\" overlaps tier 1 \"5+1\""},
    {"rules text contradicting the game",
     "[powerball]\nmainupper=69\nrules=To play, choose 5 numbers from a set of 55.\n", 3,
     "[powerball] key rules", "says 5 numbers from a set of 55, but the game draws 5 from 69"},
    {"date in the future", "[powerball]\nsince=2999-01-01\n", 2, "[powerball] key since",
     "is in the future"},
    {"end in the future", "[powerball]\nended=2999-01-01\n", 2, "[powerball] key ended",
     "is in the future"},
    {"fourteenth tier", "[euromillions]\nmatch14=1 Main Ball\n", 2, "[euromillions] key match14",
     "numbered 1 to 13"},
    {"gap in the tiers", "[powerball]\nmatch1=5+1\nstructure1=5+1\nmatch3=3\nstructure3=3\n", 4,
     "[powerball] key match3", "after a missing tier 2"},
    {"tier without structure", "[powerball]\nmatch1=Jackpot\n", 2, "[powerball] key match1",
     "no structure1"},
    {"odds of a tier not given", "[powerball]\nodds1=1 in 2\n", 2, "[powerball] key odds1",
     "needs match1 and structure1"},
    {"structure the game cannot have", "[powerball]\nmatch1=Six\nstructure1=6+1\n", 3,
     "[powerball] key structure1", "tier 1 \"6+1\""},
    {"odds contradicting the game",
     "[powerball]\nmainupper=69\nextraupper=26\nmatch1=Jackpot\nstructure1=5+1\n"
     "odds1=1 in 146,107,962\n",
     6, "[powerball] key odds1", "contradicts the odds worked out from the game, 1 in 292,201,338"},
    {"overall odds contradicting the tiers", "[powerball]\nmainupper=69\noddsoverall=1 in 36\n", 3,
     "[powerball] key oddsoverall", "contradicts the overall odds"},
    {"date that is no date", "[powerball]\nsince=7/10/2015\n", 2, "[powerball] key since",
     "not a date"},
    {"source that is no web address", "[powerball]\nsource=the newspaper\n", 2,
     "[powerball] key source", "not a web address"},
    {"unknown key of [about]", "[about]\nversion=2\n", 2, "[about] key version",
     "unknown key of [about]"},
};

class RulesBadInputTest : public RulesTest, public ::testing::WithParamInterface<BadInput>
{};

TEST_P(RulesBadInputTest, IsReportedWithWhereAndWhyAndKeepsTheBuiltInRules)
{
    const BadInput& bad = GetParam();
    const RulesReport report = apply(bad.file);
    ASSERT_EQ(report.problems.size(), 1) << report.problemText().toStdString();
    const RulesProblem& p = report.problems.first();
    EXPECT_EQ(p.line, bad.line);
    EXPECT_EQ(p.file, QDir::toNativeSeparators(path(QStringLiteral("rules.ini"))));
    const QString text = p.text();
    const QString where = QString::fromUtf8(bad.where);
    EXPECT_TRUE(text.startsWith(p.file + QStringLiteral(", line %1").arg(bad.line) +
                                (where.isEmpty() ? QString() : QStringLiteral(", ") + where)))
        << text.toStdString();
    EXPECT_TRUE(p.reason.contains(QString::fromUtf8(bad.reason))) << text.toStdString();
    EXPECT_TRUE(report.changed.isEmpty());
    EXPECT_TRUE(report.added.isEmpty());
    EXPECT_EQ(colLotteries.Count(), LotteryCount);

    const Lotto& pb = lottery("powerball");
    EXPECT_EQ(pb.MainUpper(), 55);
    EXPECT_EQ(pb.ExtraUpper(), 42);
    EXPECT_EQ(pb.Odds(1), QStringLiteral("1 in 146,107,962"));
    EXPECT_EQ(pb.OddsOverall(), QStringLiteral("1 in 36"));
    EXPECT_EQ(lottery("euromillions").Match(12), QStringLiteral("2 Main Balls + 1 Lucky Star"));
    EXPECT_EQ(lottery("play4").Match(1), QStringLiteral("Straight")) << text.toStdString();
    EXPECT_FALSE(p.reason.contains(QStringLiteral("vexa-pick"))) << "the desktop has no --list";
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesBadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(RulesTest, EveryProblemIsListedInLineOrderAndSoundLotteriesStillApply)
{
    const RulesReport report = apply("[powerball]\n"
                                     "mainupper=69\n"
                                     "colour=red\n"
                                     "[nosuch]\n"
                                     "[thunderball]\n"
                                     "mainupper=39\n"
                                     "[megamillions]\n"
                                     "mainballs=9\n");
    ASSERT_EQ(report.problems.size(), 3) << report.problemText().toStdString();
    EXPECT_EQ(report.problems[0].line, 3);
    EXPECT_EQ(report.problems[1].line, 4);
    EXPECT_EQ(report.problems[2].line, 8) << "the line of the key to change";
    EXPECT_EQ(report.problemText().count(QLatin1Char('\n')), 2) << "one problem a line";
    EXPECT_EQ(report.changed, QStringList({"thunderball"}));
    EXPECT_EQ(lottery("thunderball").MainUpper(), 39);
    EXPECT_EQ(lottery("thunderball").Odds(1), QStringLiteral("1 in 8,060,598"));
    EXPECT_EQ(lottery("powerball").MainUpper(), 55) << "a lottery with a problem keeps it all";
    EXPECT_EQ(lottery("megamillions").MainBalls(), 5);
}

TEST_F(RulesTest, LaterFileWinsKeyByKeyAndAProblemFallsBackToTheFileBelow)
{
    const QString updated =
        fileWith(PowerballToday + "[thunderball]\nmainupper=39\n", QStringLiteral("updated.ini"));
    const QString user = fileWith("[powerball]\nrules=Mine.\n"
                                  "[thunderball]\nextraballs=3\n",
                                  QStringLiteral("rules.ini"));
    const RulesReport report = InitLotteries({updated, user});
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_EQ(report.problems.first().file, QDir::toNativeSeparators(user));

    const Lotto& pb = lottery("powerball");
    EXPECT_EQ(pb.Rules(), QStringLiteral("Mine.")) << "the user's file is laid on top";
    EXPECT_EQ(pb.MainUpper(), 69) << "what it does not say comes from the file below";
    EXPECT_EQ(lottery("thunderball").MainUpper(), 39) << "the file below, not the built-in rules";
    ASSERT_EQ(report.fallbacks.size(), 1);
    EXPECT_EQ(report.fallbacks.first().key, QStringLiteral("thunderball"));
    EXPECT_EQ(report.fallbacks.first().keptFile, QDir::toNativeSeparators(updated));
}

// One typo in the user's own section must not undo the updated rules beneath it, nor leave
// a half-applied game: the lottery is exactly as the file below made it.
TEST_F(RulesTest, MistakeInTheUsersFileKeepsTheUpdatedRulesBelow)
{
    const QString updated = fileWith(PowerballToday, QStringLiteral("updated.ini"));
    const QString user = fileWith("[powerball]\nmainuper=69\nrules=Mine.\n"
                                  "[megamillions]\nmainupper=lots\n",
                                  QStringLiteral("rules.ini"));
    const RulesReport report = InitLotteries({updated, user});
    ASSERT_EQ(report.problems.size(), 2) << report.problemText().toStdString();
    const Lotto& pb = lottery("powerball");
    EXPECT_EQ(pb.ExtraUpper(), 26);
    EXPECT_EQ(pb.Odds(1), QStringLiteral("1 in 292,201,338"));
    EXPECT_NE(pb.Rules(), QStringLiteral("Mine.")) << "nothing of the broken section";
    EXPECT_EQ(report.changed, QStringList({"powerball"}));
    ASSERT_EQ(report.fallbacks.size(), 2);
    EXPECT_EQ(report.fallbacks[0].key, QStringLiteral("powerball"));
    EXPECT_EQ(report.fallbacks[0].keptFile, QDir::toNativeSeparators(updated));
    EXPECT_EQ(report.fallbacks[1].key, QStringLiteral("megamillions"));
    EXPECT_EQ(report.fallbacks[1].keptFile, QString()) << "nothing below: the built-in rules";
    EXPECT_EQ(lottery("megamillions").MainUpper(), 56);
}

TEST_F(RulesTest, UnreadableFileIsAProblemNotAFailure)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("rules.ini")));
    const RulesReport report = InitLotteries({path(QStringLiteral("rules.ini"))});
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().reason.contains(QStringLiteral("cannot be read")));
    EXPECT_TRUE(report.changed.isEmpty());
}

TEST_F(RulesTest, ValueLongerThanTheReaderKeepsIsAProblem)
{
    const RulesReport report = apply("[powerball]\ndescription=" + QByteArray(300, 'x') + "\n");
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().reason.contains(QStringLiteral("254")));
}

// Where the files are looked for, and which are in force.
class RulesFilesTest : public test::IniFileTest
{
protected:
    void SetUp() override
    {
        IniFileTest::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("program/rules")));
        shipped = fileWith("[rules]\r\nupdated=0\r\n", QStringLiteral("program/VXA.ini"));
        updated =
            fileWith("[about]\nasof=2026-12-13\n", QStringLiteral("program/rules/updated.ini"));
    }
    SettingsStore store() const { return SettingsStore(shipped, path("home/Vexa/VXA.ini")); }

    QString shipped;
    QString updated;
};

TEST_F(RulesFilesTest, UpdatedRulesOnlyWhenChosenAndTheUsersFileOnTop)
{
    const QString user = fileWith("", QStringLiteral("program/rules.ini"));
    EXPECT_EQ(UserRulesFile(store()), user) << "portable: beside the settings file";
    EXPECT_EQ(RulesFilesInForce(store()), QStringList({user}));
    ASSERT_TRUE(store().write(rules::SettingsSection, rules::KeyUseUpdated, QStringLiteral("1")));
    EXPECT_EQ(RulesFilesInForce(store()), QStringList({updated, user}));
    QFile::remove(user);
    EXPECT_EQ(RulesFilesInForce(store()), QStringList({updated}));
    EXPECT_EQ(RulesFileDate(updated), QDate(2026, 12, 13));
}

TEST_F(RulesFilesTest, InstalledProgramLooksBesideThePerUserSettings)
{
    ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_EQ(UserRulesFile(store()), path("home/Vexa/rules.ini"));
    EXPECT_EQ(UpdatedRulesFile(store()), updated) << "shipped with the program";
}

// The shipped updated rules against the operators' published figures.
TEST(ShippedRules, ApplyWithoutProblemsAndMatchThePublishedOdds)
{
    InitLotteries();
    const RulesReport report = InitLotteries({ShippedUpdatedRules});
    EXPECT_EQ(report.problemText().toStdString(), "");
    EXPECT_TRUE(RulesFileDate(ShippedUpdatedRules).isValid());

    struct Published {
        const char* key;
        int tier;
        const char* odds; // as the operator publishes it
    };
    const Published published[] = {
        {"powerball", 1, "1 in 292,201,338"},
        {"powerball", 9, "1 in 38.32"},
        {"powerball", 2, "1 in 11,688,053.52"},
        {"uklotto", 5, "1 in 97"},
        {"uklotto", 6, "1 in 10.3"},
        {"megamillions", 1, "1 in 290,472,336"},
        {"uklotto", 1, "1 in 45,057,474"},
        {"uklotto", 2, "1 in 7,509,579"},
        {"uklotto", 3, "1 in 144,415"},
        {"thunderball", 1, "1 in 8,060,598"},
        {"thunderball", 2, "1 in 620,046"},
        {"thunderball", 9, "1 in 29"},
        {"euromillions", 1, "1 in 139,838,160"},
        {"euromillions", 5, "1 in 31,076"},
        {"euromillions", 13, "1 in 22"},
        {"649", 7, "1 in 8.3"},
        {"colorado", 4, "1 in 32"},
        {"massachusetts", 1, "1 in 7,059,052"},
        {"eurojackpot", 1, "1 in 139,838,160"},
        {"setforlife", 8, "1 in 15"},
        {"irishlotto", 2, "1 in 1,789,596"},
        {"lotto6aus49", 9, "1 in 76"},
        {"superenalotto", 4, "1 in 11,907"},
        {"lottoamerica", 9, "1 in 17"},
        {"dailygrand", 9, "1 in 12.3"},
    };
    for (const Published& p : published) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(colLotteries.Find(QString::fromLatin1(p.key))->Odds(p.tier),
                  QString::fromLatin1(p.odds));
    }
    EXPECT_EQ(colLotteries.Find(QStringLiteral("megamillions"))->OddsOverall(),
              QStringLiteral("1 in 23"));
    EXPECT_EQ(colLotteries.Find(QStringLiteral("hotlotto"))->EndedOn(), QDate(2017, 10, 28));
    // Today's EuroMillions: 2 Lucky Stars from 12, and a thirteenth prize for 2 main numbers.
    const Lotto& euromillions = *colLotteries.Find(QStringLiteral("euromillions"));
    EXPECT_EQ(euromillions.ExtraUpper(), 12);
    EXPECT_EQ(euromillions.Match(13), QStringLiteral("2 Main Balls"));
    EXPECT_EQ(euromillions.OddsOverall(), QStringLiteral("1 in 13"));
    EXPECT_EQ(colLotteries.Find(QStringLiteral("megamoney"))->EndedOn(), QDate(2014, 7, 1));
    // Every game it changes or adds says since when, or that it has ended. Rules in force name
    // the operator's own page; an ended game has none left.
    const struct {
        const char* key;
        const char* host;
    } operators[] = {
        {"uklotto", "national-lottery.co.uk"},
        {"thunderball", "national-lottery.co.uk"},
        {"euromillions", "national-lottery.co.uk"},
        {"megamillions", "megamillions.com"},
        {"powerball", "powerball.com"},
        {"649", "olg.ca"},
        {"colorado", "coloradolottery.com"},
        {"floridalotto", "floridalottery.com"},
        {"illinois", "illinoislottery.com"},
        {"massachusetts", "masslottery.com"},
        {"eurojackpot", "lotto-sh.de"},
        {"setforlife", "national-lottery.co.uk"},
        {"irishlotto", "lottery.ie"},
        {"lotto6aus49", "lotto.de"},
        {"superenalotto", "superenalotto.it"},
        {"lottoamerica", "mnlottery.com"},
        {"dailygrand", "olg.ca"},
    };
    for (const QString& key : report.changed + report.added) {
        const Lotto& l = *colLotteries.Find(key);
        EXPECT_TRUE(l.RulesDate().isValid() || l.EndedOn().isValid()) << key.toStdString();
        if (!l.RulesDate().isValid())
            continue;
        const auto known = std::find_if(std::begin(operators), std::end(operators),
                                        [&](const auto& o) { return key == QLatin1String(o.key); });
        ASSERT_NE(known, std::end(operators)) << key.toStdString() << " has no operator here";
        EXPECT_TRUE(QUrl(l.RulesSource()).host().endsWith(QLatin1String(known->host)))
            << key.toStdString() << " " << l.RulesSource().toStdString();
    }
}

// Today's games the built-in catalogue lacks come after it, in the file's order, unplayed
// until chosen; each is titled in one of Vexa's regions, coloured, and names its extra balls.
TEST(ShippedRules, AddTodaysGamesAfterTheBuiltInOnes)
{
    InitLotteries();
    const RulesReport report = InitLotteries({ShippedUpdatedRules});
    const QStringList added{"eurojackpot",   "setforlife",   "irishlotto", "lotto6aus49",
                            "superenalotto", "lottoamerica", "dailygrand"};
    EXPECT_EQ(report.added, added);
    ASSERT_EQ(colLotteries.Count(), LotteryCount + added.size());
    const QStringList regions{"USA", "Canada", "UK", "Europe"};
    for (int n = 0; n < added.size(); ++n) {
        const Lotto& game = *colLotteries.Item(LotteryCount + 1 + n);
        SCOPED_TRACE(game.Key().toStdString());
        EXPECT_EQ(game.Key(), added[n]);
        EXPECT_TRUE(regions.contains(game.Country())) << game.Title().toStdString();
        EXPECT_TRUE(game.Colour().startsWith(QLatin1Char('#')));
        EXPECT_EQ(game.ExtraName().isEmpty(), game.ExtraBalls() == 0);
        EXPECT_TRUE(game.Picture().isEmpty() && game.Logo().isEmpty());
        EXPECT_TRUE(game.IsDrawable());
        EXPECT_FALSE(game.EndedOn().isValid());
    }
    const Lotto& germany = *colLotteries.Find(QStringLiteral("lotto6aus49"));
    EXPECT_EQ(germany.ExtraLower(), 0) << "the Superzahl is a digit";
    EXPECT_EQ(colLotteries.Find(QStringLiteral("eurojackpot"))->OddsOverall(),
              QStringLiteral("1 in 32"));
    // What the Rules tab counts: ten games changed, three ended, seven added.
    const UpdatedRulesSummary summary = SummariseUpdatedRules(ShippedUpdatedRules);
    EXPECT_EQ(summary.added, added.size());
    EXPECT_EQ(summary.changed, 10);
    EXPECT_EQ(summary.ended, 3);
}

// The league table ranks by the odds in force: UK Lotto's sixth prize makes it one of the
// easiest games to win something in.
TEST(ShippedRules, LeagueOrderFollowsTheOddsInForce)
{
    InitLotteries();
    const QStringList before = OddsOrderOf(colLotteries, TierStructuresInForce);
    ASSERT_EQ(before, BuiltInOddsOrder());
    InitLotteries({ShippedUpdatedRules});
    const QStringList after = OddsOrderOf(colLotteries, TierStructuresInForce);
    EXPECT_GT(after.indexOf(QStringLiteral("uklotto")), after.indexOf(QStringLiteral("fantasy5")));
    EXPECT_LT(after.indexOf(QStringLiteral("uklotto")), after.indexOf(QStringLiteral("megamoney")));
    EXPECT_LT(after.indexOf(QStringLiteral("uklotto")), before.indexOf(QStringLiteral("uklotto")));
    EXPECT_EQ(TierStructuresInForce(*colLotteries.Find(QStringLiteral("uklotto"))).size(), 6u);
}

// The odds shown, as a number, for walking along the table.
double shownOdds(const QString& key)
{
    QString text = colLotteries.Find(key)->OddsOverall();
    text.remove(QStringLiteral("1 in ")).remove(QLatin1Char(','));
    bool ok = false;
    const double n = text.toDouble(&ok);
    return ok ? n : 1e18;
}

// A changed or new game ranks by the figure it shows, then by its exact odds (Set For Life's
// "1 in 12.4" before Thunderball's 12.38 and EuroMillions' 12.97, both shown as "1 in 13"),
// and the figures shown never fall along the table but at the one place the stored order has
// them fall.
TEST(ShippedRules, ChangedGamesRankExactlyAndTheFiguresShownNeverFall)
{
    InitLotteries();
    const RulesReport report = InitLotteries({ShippedUpdatedRules});
    const QStringList order = OddsOrderOf(colLotteries, TierStructuresInForce);
    ASSERT_EQ(order.size(), LotteryCount + report.added.size());
    EXPECT_LT(order.indexOf(QStringLiteral("thunderball")),
              order.indexOf(QStringLiteral("euromillions")));
    EXPECT_LT(order.indexOf(QStringLiteral("setforlife")),
              order.indexOf(QStringLiteral("thunderball")));
    // The built-in games keep their stored sequence among themselves.
    QStringList builtIn = BuiltInOddsOrder();
    QStringList kept = order;
    for (const QString& key : report.changed + report.added) {
        builtIn.removeAll(key);
        kept.removeAll(key);
    }
    EXPECT_EQ(kept, builtIn);

    QString previous;
    for (const QString& key : order) {
        if (colLotteries.Find(key)->EndedOn().isValid())
            continue;
        if (!previous.isEmpty() && previous != QLatin1String("colorado")) {
            EXPECT_LE(shownOdds(previous), shownOdds(key))
                << previous.toStdString() << " before " << key.toStdString();
        }
        previous = key;
    }
    // Ended games come last, after the games still played.
    EXPECT_EQ(order.mid(order.size() - 3), QStringList({"dailyplay", "megamoney", "hotlotto"}));
}

} // namespace
} // namespace vexa
