#include "catalogue/tier_structures.h"

namespace vexa {

// "+B" and "-B": the bonus ball, drawn from what is left of the main numbers. Where a game has
// a tier with the bonus ball, its tier of as many main numbers is "-B": a ticket wins one prize,
// and the tickets that hold the bonus ball win the tier above. (New York and Quebec print the
// figure that counts them in as well; the catalogue keeps their printed figures.)
// clang-format off
const std::array<LotteryTierStructures, LotteryCount> TierStructureTable{{
    {"uklotto", {"6", "5+B", "5-B", "4", "3"}},
    {"euromillions", {"5+2", "5+1", "5", "4+2", "4+1", "4", "3+2", "3+1", "2+2", "3", "1+2", "2+1"}},
    {"thunderball", {"5+1", "5", "4+1", "4", "3+1", "2+1", "3", "1+1"}},
    {"floridalotto", {"6", "5", "4", "3"}},
    {"dailyplay", {"7", "6", "5", "4", "0"}},
    {"megamoney", {"4+1", "4", "3+1", "3", "2+1", "1+1", "2", "0+1"}},
    {"fantasy5", {"5", "4", "3", "2"}},
    {"texaslotto", {"6", "5", "4", "3"}},
    {"megamillions", {"5+1", "5", "4+1", "4", "3+1", "2+1", "3", "1+1", "0+1"}},
    {"play4", {"straight", "box4", "box6", "box12", "box24", "pair"}},
    {"superlotto", {"5+1", "5", "4+1", "4", "3+1", "2+1", "3", "1+1", "0+1"}},
    {"pick", {"6", "5+B", "5-B", "4", "3"}},
    {"bc49", {"6", "5+B", "5-B", "4", "2+B", "3"}},
    {"649", {"6", "5+B", "5-B", "4", "3"}},
    {"colorado", {"6", "5", "4", "3"}},
    {"connecticut", {"6", "5", "4", "3"}},
    {"illinois", {"6", "5", "4", "3"}},
    {"indiana", {"6", "5", "4", "3", "2"}},
    {"louisiana", {"6", "5", "4", "3"}},
    {"massachusetts", {"6", "5", "4", "3"}},
    {"michigan", {"6", "5", "4", "3"}},
    {"missouri", {"6", "5", "4", "3"}},
    {"newjersey", {"6", "5", "4", "3"}},
    {"newyork", {"6", "5+B", "5-B", "4", "3"}},
    {"oregon", {"6", "5", "4", "3"}},
    {"quebec", {"6", "5+B", "5-B", "4", "3"}},
    {"megabucks", {"6", "5+B", "5-B", "4+B", "4-B", "3+B", "2+B", "3-B"}},
    {"hotlotto", {"5+1", "5", "4+1", "4", "3+1", "2+1", "3", "1+1", "0+1"}},
    {"powerball", {"5+1", "5", "4+1", "4", "3+1", "2+1", "3", "1+1", "0+1"}},
    {"washington", {"6", "5", "4", "3"}},
    {"wisconsin", {"6", "5", "4", "3"}},
}};
// clang-format on

namespace {

// The table's rows parsed, in its order. The table is fixed, so this is done once: the
// league table asks for every lottery's tiers each time it sorts by odds.
const std::vector<std::pair<QString, std::vector<TierStructure>>>& ParsedTierStructures()
{
    static const auto parsed = [] {
        std::vector<std::pair<QString, std::vector<TierStructure>>> rows;
        rows.reserve(TierStructureTable.size());
        for (const LotteryTierStructures& row : TierStructureTable) {
            std::vector<TierStructure> tiers;
            for (std::string_view text : row.tiers) {
                if (text.empty())
                    break;
                // The table is checked by the tests; a row that does not parse is a fault there.
                if (auto tier = ParseTierStructure(TableText(text)))
                    tiers.push_back(*tier);
            }
            rows.emplace_back(TableText(row.key), std::move(tiers));
        }
        return rows;
    }();
    return parsed;
}

} // namespace

std::vector<TierStructure> BuiltInTierStructures(const QString& key)
{
    for (const auto& [rowKey, tiers] : ParsedTierStructures()) {
        if (rowKey == key)
            return tiers;
    }
    return {};
}

std::optional<Probability> BuiltInOverallProbability(const QString& key)
{
    for (const LotteryDefinition& d : LotteryTable) {
        if (TableText(d.key) != key)
            continue;
        GameShape shape;
        shape.mainBalls = d.mainBalls;
        shape.mainRange = d.mainUpper - d.mainLower + 1;
        shape.extraBalls = d.extraBalls;
        shape.extraRange = d.extraBalls > 0 ? d.extraUpper - d.extraLower + 1 : 0;
        shape.digits = d.mainDuplicate;
        return OverallProbability(shape, BuiltInTierStructures(key));
    }
    return std::nullopt;
}

} // namespace vexa
