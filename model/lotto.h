#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace vexa {

// The shape of a game's draw, as far as the draw's limits go.
struct DrawShape {
    int mainBalls = 0;
    int mainLower = 0;
    int mainUpper = 0;
    bool mainDuplicate = false;
    int extraBalls = 0;
    int extraLower = 0;
    int extraUpper = 0;
};

// The first limit a shape breaks, in the order they are checked; None when it can be drawn.
enum class DrawLimit {
    None,
    MainBallCount,      // 1 to 7 main balls
    ExtraBallCount,     // 0 to 2 extra balls
    NegativeMainBound,  // no main bound below 0, which marks "no exclusion"
    MainRangeTooSmall,  // 7 numbers at least unless numbers may repeat, as all 7 slots are drawn
    NegativeExtraBound, // no extra bound below 0, when there are extra balls
    ExtraRangeTooSmall, // 2 numbers at least, as both extra slots are drawn
};

// The draw always fills seven main slots, distinct unless numbers may repeat, and two
// distinct extra slots when the game has extra balls: the ranges must be wide enough for
// that, or the draw would never finish. One check for the table at compile time and for
// lotteries at run time.
constexpr DrawLimit BrokenDrawLimit(const DrawShape& s)
{
    constexpr int mainSlots = 7;
    constexpr int extraSlots = 2;
    if (s.mainBalls < 1 || s.mainBalls > mainSlots)
        return DrawLimit::MainBallCount;
    if (s.extraBalls < 0 || s.extraBalls > extraSlots)
        return DrawLimit::ExtraBallCount;
    if (s.mainLower < 0 || s.mainUpper < 0)
        return DrawLimit::NegativeMainBound;
    const int mainWidth = s.mainUpper - s.mainLower + 1;
    if (mainWidth < 1 || (!s.mainDuplicate && mainWidth < mainSlots))
        return DrawLimit::MainRangeTooSmall;
    if (s.extraBalls > 0) {
        if (s.extraLower < 0 || s.extraUpper < 0)
            return DrawLimit::NegativeExtraBound;
        if (s.extraUpper - s.extraLower + 1 < extraSlots)
            return DrawLimit::ExtraRangeTooSmall;
    }
    return DrawLimit::None;
}

// One lottery: how it is named and shown, the shape of its draw, its texts and prize
// tiers, and the balls of its latest quick pick. Apart from ReleaseBalls it is a plain
// record: every setter stores its value as given, every getter returns it.
class Lotto
{
public:
    static constexpr int MainSlots = 7;
    static constexpr int ExtraSlots = 2;
    // Today's EuroMillions pays thirteen prizes; no other game of Vexa's regions pays more.
    static constexpr int TierCount = 13;
    static_assert(BrokenDrawLimit({MainSlots, 1, MainSlots, false, ExtraSlots, 1, ExtraSlots}) ==
                      DrawLimit::None,
                  "the draw limits count the slots the draw fills");

    const QString& Key() const { return m_key; }
    void setKey(const QString& v) { m_key = v; }
    const QString& OddsOverall() const { return m_oddsOverall; }
    void setOddsOverall(const QString& v) { m_oddsOverall = v; }

    // Prize tiers, n = 1 (top prize) to TierCount. A tier past the lottery's last reads "".
    QString Match(int n) const { return validTier(n) ? m_match[n - 1] : QString(); }
    void setMatch(int n, const QString& v)
    {
        if (validTier(n))
            m_match[n - 1] = v;
    }
    QString Odds(int n) const { return validTier(n) ? m_odds[n - 1] : QString(); }
    void setOdds(int n, const QString& v)
    {
        if (validTier(n))
            m_odds[n - 1] = v;
    }

    const QString& Picture() const { return m_picture; }
    void setPicture(const QString& v) { m_picture = v; }
    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    const QString& Rules() const { return m_rules; }
    void setRules(const QString& v) { m_rules = v; }
    const QString& Logo() const { return m_logo; }
    void setLogo(const QString& v) { m_logo = v; }
    const QString& Country() const { return m_country; }
    void setCountry(const QString& v) { m_country = v; }
    const QString& Title() const { return m_title; }
    void setTitle(const QString& v) { m_title = v; }

    // A game a rules file defines has no artwork of its own: its Picture() and Logo() are
    // empty, and its panel is drawn from its title, country and this colour ("#1f6fb2"; empty
    // for the built-in games, whose artwork carries their colours).
    const QString& Colour() const { return m_colour; }
    void setColour(const QString& v) { m_colour = v; }
    // What one extra ball of a game a rules file defines is called ("Euro Number"); empty for
    // the built-in games, whose names are in the catalogue's own table.
    const QString& ExtraName() const { return m_extraName; }
    void setExtraName(const QString& v) { m_extraName = v; }

    // Where the game's rules come from when they are not the built-in ones: the date they
    // took effect and the address of the page they were taken from. A null date for the
    // built-in rules.
    const QDate& RulesDate() const { return m_rulesDate; }
    void setRulesDate(const QDate& v) { m_rulesDate = v; }
    const QString& RulesSource() const { return m_rulesSource; }
    void setRulesSource(const QString& v) { m_rulesSource = v; }
    // What each tier pays for, in the odds engine's short form ("5+1"), where rules other
    // than the built-in ones say; empty for the built-in tiers.
    const QStringList& TierStructures() const { return m_tierStructures; }
    void setTierStructures(const QStringList& v) { m_tierStructures = v; }
    // The day of the game's last draw, for a game that has ended; a null date otherwise.
    const QDate& EndedOn() const { return m_endedOn; }
    void setEndedOn(const QDate& v) { m_endedOn = v; }
    // The day the rules in force were last found unchanged at their source; a null date when
    // nobody has said so.
    const QDate& ConfirmedOn() const { return m_confirmedOn; }
    void setConfirmedOn(const QDate& v) { m_confirmedOn = v; }
    // What the shipped updated rules, not in force, hold for this game ("rules of 7 October
    // 2015", "ended on 6 May 2011"); empty when they hold nothing newer.
    const QString& NewerRules() const { return m_newerRules; }
    void setNewerRules(const QString& v) { m_newerRules = v; }

    bool MainDuplicate() const { return m_mainDuplicate; }
    void setMainDuplicate(bool v) { m_mainDuplicate = v; }
    bool SortBalls() const { return m_sortBalls; }
    void setSortBalls(bool v) { m_sortBalls = v; }
    qint16 MainBalls() const { return m_mainBalls; }
    void setMainBalls(qint16 v) { m_mainBalls = v; }
    qint16 ExtraBalls() const { return m_extraBalls; }
    void setExtraBalls(qint16 v) { m_extraBalls = v; }
    qint16 MainLower() const { return m_mainLower; }
    void setMainLower(qint16 v) { m_mainLower = v; }
    qint16 MainUpper() const { return m_mainUpper; }
    void setMainUpper(qint16 v) { m_mainUpper = v; }
    qint16 ExtraLower() const { return m_extraLower; }
    void setExtraLower(qint16 v) { m_extraLower = v; }
    qint16 ExtraUpper() const { return m_extraUpper; }
    void setExtraUpper(qint16 v) { m_extraUpper = v; }

    // The latest draw, read only. MainBall(k) for k = 1..7, ExtraBall(k) for k = 1..2.
    qint16 MainBall(int k) const { return (k >= 1 && k <= MainSlots) ? m_main[k - 1] : 0; }
    qint16 ExtraBall(int k) const { return (k >= 1 && k <= ExtraSlots) ? m_extra[k - 1] : 0; }
    qint16 MainBall_1() const { return m_main[0]; }
    qint16 MainBall_2() const { return m_main[1]; }
    qint16 MainBall_3() const { return m_main[2]; }
    qint16 MainBall_4() const { return m_main[3]; }
    qint16 MainBall_5() const { return m_main[4]; }
    qint16 MainBall_6() const { return m_main[5]; }
    qint16 MainBall_7() const { return m_main[6]; }
    qint16 ExtraBall_1() const { return m_extra[0]; }
    qint16 ExtraBall_2() const { return m_extra[1]; }

    // Draws a new quick pick into the nine ball values.
    // Throws std::invalid_argument, before drawing anything, when the game shape is outside
    // the limits the draw needs to finish (see DrawLimitsError).
    void ReleaseBalls();

    // Why this game shape cannot be drawn, or an empty string when it can: 1 to 7 main
    // balls, 0 to 2 extra balls, no negative bound, at least 7 main numbers in range unless
    // numbers may repeat, at least 2 extra numbers in range when there are extra balls.
    QString DrawLimitsError() const;
    // The same limits as a plain yes or no, cheap enough to check before every draw.
    bool IsDrawable() const { return BrokenDrawLimit(Shape()) == DrawLimit::None; }
    DrawShape Shape() const
    {
        return {m_mainBalls,  m_mainLower,  m_mainUpper, m_mainDuplicate,
                m_extraBalls, m_extraLower, m_extraUpper};
    }

private:
    static bool validTier(int n) { return n >= 1 && n <= TierCount; }

    void ClearBalls();
    qint16 RandomBall(qint32 lower, qint32 upper, qint16 x1, qint16 x2, qint16 x3, qint16 x4,
                      qint16 x5, qint16 x6) const;
    void FillUnusedBalls();
    static void SwapBalls(qint16& a, qint16& b);
    void OrderExtraBalls();
    void SortMainBalls();

    qint16 m_mainBalls = 0;
    qint16 m_extraBalls = 0;
    qint16 m_mainLower = 0;
    qint16 m_mainUpper = 0;
    qint16 m_extraLower = 0;
    qint16 m_extraUpper = 0;
    std::array<qint16, MainSlots> m_main{};
    std::array<qint16, ExtraSlots> m_extra{};
    bool m_mainDuplicate = false;
    bool m_sortBalls = false;
    QString m_title;
    QString m_colour;
    QString m_extraName;
    QString m_country;
    QString m_name;
    QString m_logo;
    QString m_rules;
    QString m_description;
    QString m_picture;
    std::array<QString, TierCount> m_match;
    std::array<QString, TierCount> m_odds;
    QString m_oddsOverall;
    QString m_key;
    QDate m_rulesDate;
    QString m_rulesSource;
    QDate m_endedOn;
    QDate m_confirmedOn;
    QString m_newerRules;
    QStringList m_tierStructures;
};

} // namespace vexa
