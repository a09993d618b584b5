#pragma once

// Exact odds of a lottery's prize tiers, computed from the shape of its game.
//
// A game is described by a GameShape (how many numbers are picked from which pools, and
// whether the main numbers are digits drawn with repeats), a prize tier by a TierStructure
// (what a ticket must match). Probabilities are exact fractions of whole numbers; they are
// turned into the "1 in 13,983,816" texts the odds window shows only at the very end.
//
// Tier structures as short text (an INI value, for instance), case-insensitive, blanks
// ignored:
//
//   Lottery games (numbers drawn without repeats):
//     "6"     exactly 6 main numbers matched (and, in a game with extra numbers, none of
//             them; a game with a bonus ball does not look at the bonus)
//     "5+1"   exactly 5 main numbers and exactly 1 extra number matched
//     "0+1"   no main number, exactly 1 extra number
//     "0"     no number matched at all ("Match No Balls")
//     "5+B"   exactly 5 main numbers and the bonus ball; the bonus ball is one more number
//             drawn from what is left of the main pool, and the player does not pick it
//     "5-B"   exactly 5 main numbers and not the bonus ball
//     "4+1+B" extra numbers and the bonus ball together, if a game ever needs both
//   Digit games (each main number a digit drawn on its own, repeats allowed):
//     "straight"  every digit matched in its position
//     "pair"      two given positions matched in order (a front, middle or back pair)
//     "box24"     every digit matched in any order, for a pick whose digits can be
//                 arranged in 24 different orders (4-way, 6-way, 12-way, 24-way for four
//                 digits; 3-way and 6-way for three); "box" alone is the pick with all
//                 digits different
//
// TierStructureText prints the canonical form of each ("5+B", "box6"); ParseTierStructure
// reads it back.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace vexa {

class Lotto;

struct GameShape {
    int mainBalls = 0;   // numbers the player picks and the draw makes from the main range
    int mainRange = 0;   // how many numbers the main range holds
    int extraBalls = 0;  // numbers picked and drawn from the separate extra range
    int extraRange = 0;  // how many numbers the extra range holds
    bool digits = false; // main numbers drawn position by position, repeats allowed

    friend bool operator==(const GameShape&, const GameShape&) = default;
};

// The shape of a lottery's game: ball counts and ranges, digits when numbers may repeat.
GameShape GameShapeOf(const Lotto& lotto);

// Why the engine cannot compute odds for this shape, or an empty string when it can.
// Lottery games: 1 to 7 main numbers from a range at least that large and at most 99,
// 0 to 2 extra numbers from a range at least that large and at most 99. Digit games:
// 1 to 7 digits from a range of 2 to 99 numbers, no extra numbers.
QString GameShapeError(const GameShape& shape);

enum class BonusBall {
    NotCounted, // the tier does not look at a bonus ball
    Matched,    // "+B"
    NotMatched, // "-B"
};

struct TierStructure {
    enum class Kind {
        Match,    // so many main numbers, extra numbers and perhaps the bonus ball
        Straight, // digit game: every position in order
        Pair,     // digit game: two given positions in order
        Box,      // digit game: every digit in any order
    };

    Kind kind = Kind::Match;
    int main = 0;  // Match: main numbers matched, exactly
    int extra = 0; // Match: extra numbers matched, exactly
    BonusBall bonus = BonusBall::NotCounted;
    int ways = 0; // Box: orders the pick's digits can be arranged in; 0 = all digits differ

    friend bool operator==(const TierStructure&, const TierStructure&) = default;
};

// Reads a tier structure written as described above. On failure returns nothing and, when
// error is given, says why there.
std::optional<TierStructure> ParseTierStructure(const QString& text, QString* error = nullptr);
// The canonical short text of a structure; ParseTierStructure reads it back unchanged.
QString TierStructureText(const TierStructure& tier);

// Why the tier cannot be a prize of this game (more matched numbers than picked, a digit
// tier in a lottery game, a box count no pick of this many digits has...), or "".
QString TierError(const GameShape& shape, const TierStructure& tier);

// An exact probability: favourable outcomes out of all equally likely outcomes.
struct Probability {
    quint64 favourable = 0;
    quint64 outcomes = 1;

    double value() const { return outcomes ? double(favourable) / double(outcomes) : 0.0; }
    bool isZero() const { return favourable == 0; }
};
// Exact comparison of two probabilities (no floating point).
bool operator==(const Probability& a, const Probability& b);
bool operator<(const Probability& a, const Probability& b);

// How "1 in N" is rounded from the exact odds outcomes / favourable.
enum class OddsRounding {
    Nearest, // halves round up
    Down,
    Up,
};

// The probability of winning the tier with one ticket, or nothing when the shape or the tier
// is not valid (GameShapeError, TierError).
std::optional<Probability> TierProbability(const GameShape& shape, const TierStructure& tier);

// The probability that one ticket wins at least one of the tiers (tiers that overlap, such as
// "5" beside "5+B", are counted once). Nothing when a tier is not valid, when there are no
// tiers, or in a digit game, whose tiers belong to different kinds of play: its overall odds
// vary with the play.
std::optional<Probability> OverallProbability(const GameShape& shape,
                                              const std::vector<TierStructure>& tiers);

// N of "1 in N" for a probability, rounded as asked; nothing for a zero probability.
std::optional<quint64> OddsNumber(const Probability& p,
                                  OddsRounding rounding = OddsRounding::Nearest);
// "1 in 13,983,816": the odds window's form, digits grouped by three with commas.
// An empty string for a zero probability.
QString OddsText(const Probability& p, OddsRounding rounding = OddsRounding::Nearest);
// N of an odds text "1 in N" (commas between groups of three digits allowed), or nothing for
// any other text, such as "(varies)".
std::optional<quint64> ParseOddsText(const QString& text);
// The chance an odds text stands for, decimals included: "1 in 24.87" is 100 in 2,487.
// Nothing for any text that is not "1 in N".
std::optional<Probability> ParseOddsValue(const QString& text);
// True when the odds text is "1 in N" with N the exact odds rounded down or up to the last
// digit written, the two roundings printed odds are found with: "1 in 55,491" and
// "1 in 55,491.34" both agree with 55,491.333... Any other text disagrees.
bool OddsTextAgrees(const QString& text, const Probability& p);
// The exact odds written with as many decimals as `written` has ("1 in 24.87"), rounded to
// the nearest; a whole number when it has none.
QString OddsTextLike(const QString& written, const Probability& p);

// True when one ticket could win both tiers: the same numbers matched, and a bonus ball that
// one of them does not look at or both ask for alike ("5" beside "5+B", "5+1" twice).
bool TiersOverlap(const TierStructure& a, const TierStructure& b);

} // namespace vexa
