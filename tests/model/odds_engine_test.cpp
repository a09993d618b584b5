// The odds engine: tier structures as text, exact probabilities of each kind of game, overall
// odds from overlapping tiers, and the "1 in N" texts.
#include "model/odds_engine.h"

#include <gtest/gtest.h>

using vexa::BonusBall;
using vexa::GameShape;
using vexa::OddsRounding;
using vexa::Probability;
using vexa::TierStructure;

namespace {

TierStructure tier(const char* text)
{
    QString error;
    const auto t = vexa::ParseTierStructure(QString::fromLatin1(text), &error);
    EXPECT_TRUE(t.has_value()) << text << ": " << error.toStdString();
    return t.value_or(TierStructure{});
}

std::string odds(const GameShape& shape, const char* structure,
                 OddsRounding rounding = OddsRounding::Nearest)
{
    const auto p = vexa::TierProbability(shape, tier(structure));
    return p ? vexa::OddsText(*p, rounding).toStdString() : "(invalid)";
}

const GameShape SixOf49{6, 49, 0, 0, false};
const GameShape SevenOf27{7, 27, 0, 0, false};
const GameShape FiveOf50TwoOf9{5, 50, 2, 9, false};
const GameShape FiveOf55OneOf42{5, 55, 1, 42, false};
const GameShape FourDigits{4, 10, 0, 0, true};
const GameShape ThreeDigits{3, 10, 0, 0, true};

TEST(OddsEngine, HandCheckedTiersOfEveryKindOfGame)
{
    struct Case {
        const GameShape* shape;
        const char* structure;
        const char* expected;
    };
    const Case cases[] = {
        // 49 * 48 * 47 * 46 * 45 * 44 / 6! = 13,983,816 tickets.
        {&SixOf49, "6", "1 in 13,983,816"},
        // 6 * 43 = 258 draws match 5 of 6; the bonus ball, one of the 43 numbers left, is
        // then the one unmatched pick in 1 of 43 cases: 258 of 13,983,816 * 43 draws.
        {&SixOf49, "5+B", "1 in 2,330,636"},
        // 6 * 43 = 258 draws match 5; 42 of the 43 bonus balls miss: 252 in 13,983,816.
        {&SixOf49, "5-B", "1 in 55,491"},
        {&SixOf49, "5", "1 in 54,201"},
        // 15 * C(43,4) = 1,851,150 draws match 2; the bonus is one of the 4 unmatched picks.
        {&SixOf49, "2+B", "1 in 81"},
        // No match: C(20,7) = 77,520 of C(27,7) = 888,030 draws, 11.46.
        {&SevenOf27, "0", "1 in 11"},
        {&SevenOf27, "7", "1 in 888,030"},
        // C(50,5) = 2,118,760 times C(9,2) = 36.
        {&FiveOf50TwoOf9, "5+2", "1 in 76,275,360"},
        {&FiveOf50TwoOf9, "5", "1 in 3,632,160"},
        // C(55,5) * 42 = 146,107,962; no main number with the Power Ball: C(50,5) / C(55,5)
        // of the main draws times 1/42.
        {&FiveOf55OneOf42, "5+1", "1 in 146,107,962"},
        {&FiveOf55OneOf42, "0+1", "1 in 69"},
        // Digits: 10^4 draws; 1234 in any order wins 24 of them, 1123 wins 12, 1122 wins 6.
        {&FourDigits, "straight", "1 in 10,000"},
        {&FourDigits, "box", "1 in 417"},
        {&FourDigits, "box24", "1 in 417"},
        {&FourDigits, "box12", "1 in 833"},
        {&FourDigits, "box6", "1 in 1,667"},
        {&FourDigits, "box4", "1 in 2,500"},
        {&FourDigits, "box1", "1 in 10,000"},
        {&FourDigits, "pair", "1 in 100"},
        {&ThreeDigits, "box3", "1 in 333"},
        {&ThreeDigits, "box6", "1 in 167"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(odds(*c.shape, c.structure), c.expected) << c.structure;
}

TEST(OddsEngine, RoundsOddsAsAsked)
{
    // 10,000 / 6 = 1,666.67: the catalogue prints the box six-way as "1 in 1,666".
    EXPECT_EQ(odds(FourDigits, "box6", OddsRounding::Down), "1 in 1,666");
    EXPECT_EQ(odds(FourDigits, "box6", OddsRounding::Up), "1 in 1,667");
    EXPECT_EQ(odds(SixOf49, "5-B", OddsRounding::Up), "1 in 55,492");
    // A half rounds up; exact odds are never moved.
    EXPECT_EQ(vexa::OddsText(Probability{2, 5}), "1 in 3");
    EXPECT_EQ(vexa::OddsText(Probability{2, 5}, OddsRounding::Down), "1 in 2");
    EXPECT_EQ(vexa::OddsText(Probability{1, 36}, OddsRounding::Up), "1 in 36");
    EXPECT_EQ(vexa::OddsText(Probability{1, 1}), "1 in 1");
    EXPECT_EQ(vexa::OddsText(Probability{0, 36}), "");
}

TEST(OddsEngine, OverallOddsCountEachDrawOnce)
{
    auto overall = [](const GameShape& shape, std::initializer_list<const char*> texts) {
        std::vector<TierStructure> tiers;
        for (const char* t : texts)
            tiers.push_back(tier(t));
        const auto p = vexa::OverallProbability(shape, tiers);
        return p ? vexa::OddsText(*p).toStdString() : "(none)";
    };
    // 3 or more of 6 from 49: 260,624 draws of 13,983,816, 53.66.
    EXPECT_EQ(overall(SixOf49, {"6", "5+B", "5-B", "4", "3"}), "1 in 54");
    // "5" already holds every "5+B" draw: together they are the 258 draws of "5".
    EXPECT_EQ(overall(SixOf49, {"5+B", "5"}), "1 in 54,201");
    // Winning tiers for 4, 5, 6, 7 and for no match at all.
    EXPECT_EQ(overall(SevenOf27, {"7", "6", "5", "4", "0"}), "1 in 7");
    // Every outcome wins: the chance is 1.
    EXPECT_EQ(overall(FiveOf55OneOf42,
                      {"0", "1", "2", "3", "4", "5", "0+1", "1+1", "2+1", "3+1", "4+1", "5+1"}),
              "1 in 1");
    // A digit game's tiers are different kinds of play: no single overall figure.
    EXPECT_EQ(overall(FourDigits, {"straight", "box24"}), "(none)");
    EXPECT_EQ(overall(SixOf49, {}), "(none)");
    EXPECT_EQ(overall(SixOf49, {"6", "7"}), "(none)");
}

TEST(OddsEngine, TierStructuresReadAndPrintBack)
{
    struct Case {
        const char* text;
        const char* canonical;
    };
    const Case cases[] = {
        {"6", "6"},
        {"5+1", "5+1"},
        {"0+1", "0+1"},
        {"0", "0"},
        {"5+B", "5+B"},
        {"5-b", "5-B"},
        {" 4 + 1 + B ", "4+1+B"},
        {"5+0", "5"},
        {"STRAIGHT", "straight"},
        {"Box 6", "box6"},
        {"box", "box"},
        {"pair", "pair"},
    };
    for (const Case& c : cases) {
        const auto t = vexa::ParseTierStructure(QString::fromLatin1(c.text));
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(vexa::TierStructureText(*t).toStdString(), c.canonical);
        EXPECT_EQ(vexa::ParseTierStructure(vexa::TierStructureText(*t)), t) << c.text;
    }
    const TierStructure fivePlusBonus = tier("5+B");
    EXPECT_EQ(fivePlusBonus.main, 5);
    EXPECT_EQ(fivePlusBonus.extra, 0);
    EXPECT_EQ(fivePlusBonus.bonus, BonusBall::Matched);

    for (const char* bad : {"", "six", "5+", "+1", "5*B", "5+B+1", "box0", "boxes", "-1", "123"}) {
        QString error;
        EXPECT_FALSE(vexa::ParseTierStructure(QString::fromLatin1(bad), &error).has_value()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(OddsEngine, RejectsTiersAGameCannotHave)
{
    struct Case {
        const GameShape* shape;
        const char* structure;
    };
    const Case cases[] = {
        {&SixOf49, "7"},          // more main numbers than picked
        {&SixOf49, "5+1"},        // no extra numbers in this game
        {&FiveOf50TwoOf9, "5+3"}, // two lucky stars at most
        {&SixOf49, "6+B"},        // all six matched: the bonus cannot be a picked number
        {&SixOf49, "straight"},   // a digit play in a lottery game
        {&FourDigits, "3"},       // matched numbers in a digit game
        {&FourDigits, "box5"},    // no four digits can be arranged in five ways
        {&FourDigits, "box2"},    {&ThreeDigits, "box4"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(vexa::TierError(*c.shape, tier(c.structure)).isEmpty()) << c.structure;
        EXPECT_FALSE(vexa::TierProbability(*c.shape, tier(c.structure)).has_value()) << c.structure;
    }
    // Two digits from 0..1 cannot all differ in a pick of three.
    EXPECT_FALSE(vexa::TierError(GameShape{3, 2, 0, 0, true}, tier("box")).isEmpty());
}

TEST(OddsEngine, RejectsShapesItCannotCount)
{
    EXPECT_EQ(vexa::GameShapeError(SixOf49), "");
    EXPECT_EQ(vexa::GameShapeError(FourDigits), "");
    for (const GameShape& bad : {
             GameShape{0, 49, 0, 0, false},        // no main numbers
             GameShape{8, 49, 0, 0, false},        // more than seven
             GameShape{6, 5, 0, 0, false},         // six from five
             GameShape{5, 50, 3, 9, false},        // three extra numbers
             GameShape{5, 50, 2, 1, false},        // two extra numbers from one
             GameShape{4, 1, 0, 0, true},          // digits from a single number
             GameShape{4, 10, 1, 10, true},        // extra numbers in a digit game
             GameShape{7, 32767, 2, 32767, false}, // more outcomes than 64 bits hold
         })
        EXPECT_FALSE(vexa::GameShapeError(bad).isEmpty())
            << bad.mainBalls << " of " << bad.mainRange << " + " << bad.extraBalls;
}

TEST(OddsEngine, ReadsAndChecksPrintedOdds)
{
    EXPECT_EQ(vexa::ParseOddsText(QStringLiteral("1 in 13,983,816")), 13983816u);
    EXPECT_EQ(vexa::ParseOddsText(QStringLiteral("1 in 57")), 57u);
    EXPECT_EQ(vexa::ParseOddsText(QStringLiteral(" 1 in 2500 ")), 2500u);
    for (const char* text : {"(varies)", "", "1 in", "1 in 0", "1 in 1,03", "1 in 13983,816",
                             "2 in 5", "1 in -4", "1 in 5x"})
        EXPECT_FALSE(vexa::ParseOddsText(QString::fromLatin1(text)).has_value()) << text;

    // 252 draws in 13,983,816: 55,491.33, printed rounded either way.
    const Probability fiveNoBonus{252, 13983816};
    EXPECT_TRUE(vexa::OddsTextAgrees(QStringLiteral("1 in 55,491"), fiveNoBonus));
    EXPECT_TRUE(vexa::OddsTextAgrees(QStringLiteral("1 in 55,492"), fiveNoBonus));
    EXPECT_FALSE(vexa::OddsTextAgrees(QStringLiteral("1 in 55,490"), fiveNoBonus));
    EXPECT_FALSE(vexa::OddsTextAgrees(QStringLiteral("1 in 55,493"), fiveNoBonus));
    EXPECT_FALSE(vexa::OddsTextAgrees(QStringLiteral("(varies)"), fiveNoBonus));
    // Exact odds allow no rounding.
    EXPECT_TRUE(vexa::OddsTextAgrees(QStringLiteral("1 in 2,500"), Probability{4, 10000}));
    EXPECT_FALSE(vexa::OddsTextAgrees(QStringLiteral("1 in 2,501"), Probability{4, 10000}));

    // Figures with decimals agree to their last written digit, rounded either way:
    // 55,491.333... is 55,491.3 or 55,491.4, 55,491.33 or 55,491.34.
    for (const char* text : {"1 in 55,491.3", "1 in 55,491.4", "1 in 55,491.33", "1 in 55,491.34"})
        EXPECT_TRUE(vexa::OddsTextAgrees(QString::fromLatin1(text), fiveNoBonus)) << text;
    for (const char* text : {"1 in 55,491.2", "1 in 55,491.5", "1 in 55,491.35", "1 in 55,491.",
                             "1 in 55,491.3.3", "1 in .5"})
        EXPECT_FALSE(vexa::OddsTextAgrees(QString::fromLatin1(text), fiveNoBonus)) << text;
    EXPECT_TRUE(vexa::OddsTextAgrees(QStringLiteral("1 in 2,500.00"), Probability{4, 10000}));
    EXPECT_FALSE(vexa::OddsTextAgrees(QStringLiteral("1 in 2,500.01"), Probability{4, 10000}));
    // As a value: 1 in 24.87 is 100 chances in 2,487.
    EXPECT_EQ(vexa::ParseOddsValue(QStringLiteral("1 in 24.87")), (Probability{100, 2487}));
    EXPECT_EQ(vexa::ParseOddsValue(QStringLiteral("1 in 1,024")), (Probability{1, 1024}));
    EXPECT_FALSE(vexa::ParseOddsValue(QStringLiteral("(varies)")).has_value());
}

// Written like a figure with decimals: the odds to as many decimals, half rounded up.
TEST(OddsEngine, WritesOddsLikeAWrittenFigure)
{
    struct Case {
        const char* like;
        Probability p;
        const char* written;
    };
    const Case cases[] = {
        {"1 in 2.50", {8, 9}, "1 in 1.13"},    // 1.125: half rounds up
        {"1 in 2.5", {3, 1000}, "1 in 333.3"}, // 333.33...
        {"1 in 2.5", {3, 2000}, "1 in 666.7"}, // 666.66...
        {"1 in 1.000000", {252, 13983816}, "1 in 55,491.333333"},
        // 25,000,000,000,003 * 10^6 passes 64 bits before it is divided by 37:
        // 675,675,675,675.756756 and 28/37 of a millionth.
        {"1 in 1.000000", {37, 25000000000003ull}, "1 in 675,675,675,675.756757"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vexa::OddsTextLike(QString::fromLatin1(c.like), c.p),
                  QString::fromLatin1(c.written))
            << c.written;

    const Probability huge{37, 25000000000003ull};
    for (const char* text : {"1 in 675,675,675,675.756756", "1 in 675,675,675,675.756757"})
        EXPECT_TRUE(vexa::OddsTextAgrees(QString::fromLatin1(text), huge)) << text;
    for (const char* text : {"1 in 675,675,675,675.756755", "1 in 675,675,675,675.756758"})
        EXPECT_FALSE(vexa::OddsTextAgrees(QString::fromLatin1(text), huge)) << text;
}

TEST(OddsEngine, ComparesProbabilitiesExactly)
{
    // Equal fractions in different terms, and neighbours too close for a double.
    EXPECT_TRUE((Probability{6, 13983816ull * 43} == Probability{1, 100217348}));
    const quint64 big = (quint64(1) << 60) + 1;
    EXPECT_TRUE((Probability{big - 1, big} < Probability{big, big + 1}));
    EXPECT_FALSE((Probability{big, big + 1} < Probability{big - 1, big}));
    EXPECT_FALSE((Probability{big - 1, big} == Probability{big, big + 1}));
}

} // namespace
