#pragma once

// The league table's "Odds" order, worked out from each lottery's overall odds of winning
// any prize.

#include "model/odds_engine.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexa {

// One lottery as the league table ranks it: its overall odds as shown ("1 in 54",
// "(varies)") and, when its tiers can be computed, the exact chance of any prize.
struct LeagueOdds {
    QString key;
    QString oddsText;
    std::optional<Probability> exact;
};

// The figure a lottery is ranked by, smaller is better; nothing when it has no single figure
// (it then ranks after every lottery that has one).
std::optional<quint64> LeagueOddsFigure(const LeagueOdds& lottery);

// The keys from the best overall odds to the worst. Lotteries with the same figure keep the
// league table's long-standing sequence; a lottery that sequence does not know follows them
// in the order given.
QStringList OrderByOdds(const std::vector<LeagueOdds>& lotteries);

// The "Odds" order of the built-in catalogue under its own rules.
QStringList BuiltInOddsOrder();

} // namespace vexa
