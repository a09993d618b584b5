#include "catalogue/league_order.h"

#include "catalogue/catalogue.h"
#include "catalogue/tier_structures.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vexa {

namespace {

// The order the league table has always shown. Only lotteries whose figures are equal are
// ranked by it.
constexpr std::array<const char*, LotteryCount> TieSequence{
    "indiana",     "fantasy5",     "dailyplay",  "megamoney",    "hotlotto",      "thunderball",
    "missouri",    "megabucks",    "superlotto", "euromillions", "oregon",        "louisiana",
    "pick",        "bc49",         "illinois",   "colorado",     "massachusetts", "powerball",
    "connecticut", "megamillions", "newyork",    "michigan",     "649",           "newjersey",
    "quebec",      "washington",   "wisconsin",  "uklotto",      "floridalotto",  "texaslotto",
    "play4"};

int tiePlace(const QString& key)
{
    const auto it = std::find_if(TieSequence.begin(), TieSequence.end(),
                                 [&key](const char* k) { return key == QLatin1String(k); });
    return int(it - TieSequence.begin()); // one past the end for a lottery it does not know
}

} // namespace

LeagueOdds LeagueOddsOf(const Lotto& lottery, const std::vector<TierStructure>& tiers)
{
    return {lottery.Key(), lottery.OddsOverall(), OverallProbability(GameShapeOf(lottery), tiers)};
}

std::optional<quint64> LeagueOddsFigure(const LeagueOdds& lottery)
{
    const auto shown = ParseOddsText(lottery.oddsText);
    if (lottery.exact && !lottery.exact->isZero() &&
        (!shown || OddsTextAgrees(lottery.oddsText, *lottery.exact)))
        return OddsNumber(*lottery.exact, OddsRounding::Down);
    return shown;
}

QStringList OrderByOdds(const std::vector<LeagueOdds>& lotteries)
{
    struct Ranked {
        quint64 figure;
        int tiePlace;
        int given;
        QString key;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(lotteries.size());
    for (const LeagueOdds& l : lotteries)
        ranked.push_back({LeagueOddsFigure(l).value_or(std::numeric_limits<quint64>::max()),
                          tiePlace(l.key), int(ranked.size()), l.key});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.figure, a.tiePlace, a.given) < std::tie(b.figure, b.tiePlace, b.given);
    });
    QStringList keys;
    for (const Ranked& r : ranked)
        keys.append(r.key);
    return keys;
}

QStringList OddsOrderOf(const LotteryCollection& lotteries)
{
    return OddsOrderOf(lotteries,
                       [](const Lotto& lottery) { return BuiltInTierStructures(lottery.Key()); });
}

QStringList OddsOrderOf(const LotteryCollection& lotteries,
                        const std::function<std::vector<TierStructure>(const Lotto&)>& tiersOf)
{
    std::vector<LeagueOdds> odds;
    for (const Lotto* lottery : lotteries)
        odds.push_back(LeagueOddsOf(*lottery, tiersOf(*lottery)));
    return OrderByOdds(odds);
}

QStringList BuiltInOddsOrder()
{
    std::vector<LeagueOdds> odds;
    for (const LotteryDefinition& d : LotteryTable)
        odds.push_back({TableText(d.key), TableText(d.oddsOverall),
                        BuiltInOverallProbability(TableText(d.key))});
    return OrderByOdds(odds);
}

} // namespace vexa
