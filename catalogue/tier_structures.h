#pragma once

// What each prize tier of the built-in catalogue pays for, as tier structures the odds engine
// computes (model/odds_engine.h): one row per lottery, in catalogue order, one structure per
// tier, top prize first. The catalogue's own texts and odds stay as they are; this table only
// says what they describe.

#include "catalogue/lottery_table.h"
#include "model/odds_engine.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vexa {

struct LotteryTierStructures {
    std::string_view key;
    std::array<std::string_view, Lotto::TierCount> tiers{}; // unused tiers empty
};

extern const std::array<LotteryTierStructures, LotteryCount> TierStructureTable;

// A text of the compiled-in tables as a QString.
inline QString TableText(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The structures of the built-in tiers of the lottery with this key, top prize first; empty
// for an unknown key.
std::vector<TierStructure> BuiltInTierStructures(const QString& key);

// The exact chance of any prize of a lottery under its built-in rules, or nothing when there
// is no single figure (a digit game, whose odds depend on the kind of play) or the key is
// unknown.
std::optional<Probability> BuiltInOverallProbability(const QString& key);

} // namespace vexa
