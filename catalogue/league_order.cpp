#include "catalogue/league_order.h"

namespace vexa {

QStringList OrderByOdds(const std::vector<LeagueOdds>&) { return {}; }
std::optional<quint64> LeagueOddsFigure(const LeagueOdds&) { return {}; }
QStringList BuiltInOddsOrder() { return {}; }

} // namespace vexa
