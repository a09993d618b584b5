// Games a rules file defines: what a sound section makes of them, where they stand in the
// catalogue, their odds against a computation of our own, and how a broken one is left out.
#include "catalogue/catalogue.h"
#include "catalogue/lottery_table.h"
#include "catalogue/pick_text.h"
#include "catalogue/rules.h"
#include "rules_fixture.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Eurojackpot as a user would write it: 5 of 50 and 2 Euro Numbers of 12, twelve tiers.
const QByteArray Eurojackpot = "[eurojackpot]\n"
                               "title=Europe: Eurojackpot\n"
                               "mainballs=5\n"
                               "mainlower=1\n"
                               "mainupper=50\n"
                               "extraballs=2\n"
                               "extralower=1\n"
                               "extraupper=12\n"
                               "extraname=Euro Number\n"
                               "colour=#1F6FB2\n"
                               "match1=5 + 2 Euro Numbers\nstructure1=5+2\n"
                               "match2=5 + 1 Euro Number\nstructure2=5+1\n"
                               "match3=5\nstructure3=5+0\n"
                               "match4=4 + 2 Euro Numbers\nstructure4=4+2\n"
                               "match5=4 + 1 Euro Number\nstructure5=4+1\n"
                               "match6=3 + 2 Euro Numbers\nstructure6=3+2\n"
                               "match7=4\nstructure7=4+0\n"
                               "match8=2 + 2 Euro Numbers\nstructure8=2+2\n"
                               "match9=3 + 1 Euro Number\nstructure9=3+1\n"
                               "match10=3\nstructure10=3+0\n"
                               "match11=1 + 2 Euro Numbers\nstructure11=1+2\n"
                               "match12=2 + 1 Euro Number\nstructure12=2+1\n"
                               "oddsoverall=1 in 32\n"
                               "since=2022-03-25\n"
                               "source=https://www.eurojackpot.example/rules\n";

// A small game of a few keys: 6 of 49 and a Superzahl from 0 to 9, nothing optional given.
QByteArray smallGame(const char* key, const char* title)
{
    return QByteArray("[") + key + "]\ntitle=" + title +
           "\nmainballs=6\nmainlower=1\nmainupper=49\nextraballs=1\nextralower=0\n"
           "extraupper=9\nextraname=Superzahl\nmatch1=6 + Superzahl\nstructure1=6+1\n";
}

class NewGamesTest : public test::RulesFileTest
{
protected:
    static QStringList keysAfterTheBuiltInOnes()
    {
        QStringList keys;
        for (int position = LotteryCount + 1; position <= colLotteries.Count(); ++position)
            keys.append(colLotteries.Item(position)->Key());
        return keys;
    }
};

// C(n, k), small enough for 64 bits.
quint64 choose(quint64 n, quint64 k)
{
    quint64 r = 1;
    for (quint64 i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// "1 in 139,838,160": the odds of matching exactly `a` of `picked` numbers from `range` and
// `b` of `extras` from `extraRange`, worked out here from the counts of tickets, rounded to
// the nearest whole number.
QString oddsOf(int picked, int range, int a, int extras, int extraRange, int b)
{
    const quint64 tickets = choose(range, picked) * choose(extraRange, extras);
    const quint64 winning = choose(picked, a) * choose(range - picked, picked - a) *
                            choose(extras, b) * choose(extraRange - extras, extras - b);
    const quint64 odds = (2 * tickets + winning) / (2 * winning);
    return QStringLiteral("1 in ") + QLocale(QLocale::English).toString(odds);
}

TEST_F(NewGamesTest, SoundSectionDefinesAGameAfterTheBuiltInOnes)
{
    const RulesReport report = apply(Eurojackpot);
    EXPECT_EQ(report.problemText(), QString());
    EXPECT_EQ(report.added, QStringList({"eurojackpot"}));
    EXPECT_TRUE(report.changed.isEmpty()) << "no built-in lottery changes";
    ASSERT_EQ(colLotteries.Count(), LotteryCount + 1);
    const Lotto& game = *colLotteries.Item(LotteryCount + 1);
    EXPECT_EQ(game.Key(), QStringLiteral("eurojackpot"));
    EXPECT_EQ(game.Title(), QStringLiteral("Europe: Eurojackpot"));
    EXPECT_EQ(game.Country(), QStringLiteral("Europe"));
    EXPECT_EQ(game.Name(), QStringLiteral("Eurojackpot"));
    EXPECT_EQ(game.ExtraName(), QStringLiteral("Euro Number"));
    EXPECT_EQ(game.Colour(), QStringLiteral("#1f6fb2"));
    EXPECT_TRUE(game.Picture().isEmpty());
    EXPECT_TRUE(game.Logo().isEmpty());
    EXPECT_EQ(game.Description(), QStringLiteral("Eurojackpot."));
    EXPECT_EQ(game.Rules(), QStringLiteral("To play, choose 5 numbers from a set of 50 and 2 Euro "
                                           "Numbers from a set of 12."));
    EXPECT_TRUE(game.SortBalls());
    EXPECT_EQ(game.RulesDate(), QDate(2022, 3, 25));
    EXPECT_EQ(game.TierStructures().size(), 12);
    EXPECT_EQ(game.OddsOverall(), QStringLiteral("1 in 32"));
    EXPECT_EQ(RulesStatus(game),
              QStringLiteral("rules of 25 March 2022 (www.eurojackpot.example)"));
    EXPECT_EQ(colLotteries.FindByTitle(QStringLiteral("Europe: Eurojackpot")), &game);
}

// Every tier's odds, worked out by the engine from the structures alone, against the same
// odds counted here ticket by ticket.
TEST_F(NewGamesTest, OddsOfEveryTierAreWorkedOutFromTheGame)
{
    ASSERT_EQ(apply(Eurojackpot).problemText(), QString());
    const Lotto& game = *colLotteries.Find(QStringLiteral("eurojackpot"));
    const int tiers[][2] = {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2},
                            {4, 0}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(game.Odds(n), oddsOf(5, 50, tiers[n - 1][0], 2, 12, tiers[n - 1][1]));
    }
    EXPECT_EQ(game.Odds(1), QStringLiteral("1 in 139,838,160")) << "the operator's figure";
    EXPECT_EQ(game.Odds(13), QString());
    EXPECT_EQ(OddsInForceOf(game).tiers.size(), 12u);
}

TEST_F(NewGamesTest, NewGamesComeInFileOrderAndLaterFilesLayOverThem)
{
    const QString updated =
        fileWith(smallGame("zeta", "Europe: Zeta") + smallGame("alpha", "Europe: Alpha"),
                 QStringLiteral("updated.ini"));
    const QString user =
        fileWith(smallGame("beta", "UK: Beta") + "[zeta]\ncolour=#00aa00\ntitle=Europe: Zeta Two\n",
                 QStringLiteral("rules.ini"));
    const RulesReport report = InitLotteries({updated, user});
    EXPECT_EQ(report.problemText(), QString());
    EXPECT_EQ(keysAfterTheBuiltInOnes(), QStringList({"zeta", "alpha", "beta"}));
    EXPECT_EQ(report.added, QStringList({"zeta", "alpha", "beta"}));
    const Lotto& zeta = *colLotteries.Find(QStringLiteral("zeta"));
    EXPECT_EQ(zeta.Colour(), QStringLiteral("#00aa00")) << "the user's file on top";
    EXPECT_EQ(zeta.Title(), QStringLiteral("Europe: Zeta Two"));
    EXPECT_EQ(zeta.MainUpper(), 49) << "the rest from the file below";
    EXPECT_EQ(zeta.Rules(),
              QStringLiteral("To play, choose 6 numbers from a set of 49 and 1 Superzahl from "
                             "0 to 9."));
    for (int position = 1; position <= LotteryCount; ++position)
        EXPECT_EQ(colLotteries.Item(position)->Key(),
                  QString::fromLatin1(LotteryTable[position - 1].key.data(),
                                      qsizetype(LotteryTable[position - 1].key.size())));
}

// A broken section of a new game adds nothing and leaves the others be; a broken overlay keeps
// the game as the file below defines it.
TEST_F(NewGamesTest, BrokenSectionLeavesItsGameOutOrAsTheFileBelowMadeIt)
{
    const QString updated = fileWith(Eurojackpot, QStringLiteral("updated.ini"));
    const QString user = fileWith("[eurojackpot]\ncolour=blue\n" + smallGame("beta", "UK: Beta") +
                                      "[gamma]\ntitle=UK: Gamma\nmainballs=6\n",
                                  QStringLiteral("rules.ini"));
    const RulesReport report = InitLotteries({updated, user});
    ASSERT_EQ(report.problems.size(), 2) << report.problemText().toStdString();
    EXPECT_EQ(keysAfterTheBuiltInOnes(), QStringList({"eurojackpot", "beta"}));
    EXPECT_EQ(colLotteries.Find(QStringLiteral("eurojackpot"))->Colour(),
              QStringLiteral("#1f6fb2"));
    ASSERT_EQ(report.fallbacks.size(), 2);
    EXPECT_EQ(RulesFallbackText(colLotteries, report.fallbacks[0], updated),
              QStringLiteral("Europe: Eurojackpot keeps the updated rules shipped with Vexa."));
    EXPECT_EQ(RulesFallbackText(colLotteries, report.fallbacks[1], updated),
              QStringLiteral("The new game UK: Gamma is left out."));
}

TEST_F(NewGamesTest, TitleTakenByAGameOfAnotherFileIsRefused)
{
    const QString updated = fileWith(Eurojackpot, QStringLiteral("updated.ini"));
    const QString user =
        fileWith(smallGame("jackpot", "EUROPE: eurojackpot"), QStringLiteral("rules.ini"));
    const RulesReport report = InitLotteries({updated, user});
    ASSERT_EQ(report.problems.size(), 1) << report.problemText().toStdString();
    EXPECT_EQ(report.problems.first().line, 2);
    EXPECT_TRUE(report.problems.first().reason.contains(
        QStringLiteral("is the title of [eurojackpot] already")))
        << report.problemText().toStdString();
    EXPECT_EQ(keysAfterTheBuiltInOnes(), QStringList({"eurojackpot"}));
}

// What a new game's extra balls are called, one and more, on a slip and to a screen reader.
TEST_F(NewGamesTest, ExtraBallsGoByTheGamesOwnName)
{
    ASSERT_EQ(apply(Eurojackpot).problemText(), QString());
    Lotto& game = *colLotteries.Find(QStringLiteral("eurojackpot"));
    game.ReleaseBalls();
    EXPECT_EQ(PickLine(game),
              QStringLiteral("Europe: Eurojackpot: %1 %2 %3 %4 %5, Euro Numbers %6 %7")
                  .arg(game.MainBall(1))
                  .arg(game.MainBall(2))
                  .arg(game.MainBall(3))
                  .arg(game.MainBall(4))
                  .arg(game.MainBall(5))
                  .arg(game.ExtraBall(1))
                  .arg(game.ExtraBall(2)));
    EXPECT_EQ(SpokenExtraBall(game, 7), QStringLiteral("Euro Number 7"));

    const struct {
        const char* one;
        const char* many;
    } plurals[] = {{"Euro Number", "Euro Numbers"},
                   {"Lucky Star", "Lucky Stars"},
                   {"Star Ball", "Star Balls"},
                   {"Match Box", "Match Boxes"},
                   {"Bonus", "Bonuses"},
                   {"Lucky Lady", "Lucky Ladies"},
                   {"Power Play", "Power Plays"},
                   {"Grand Touch", "Grand Touches"}};
    for (const auto& p : plurals)
        EXPECT_EQ(PluralBallName(QString::fromUtf8(p.one)).toStdString(), p.many);
}

} // namespace
} // namespace vexa
