#pragma once

// How a quick pick reads as text: the extra balls called by the names their games give them,
// and a whole pick written out as a person writes it on a slip.

#include "catalogue/lottery_table.h"
#include "model/lotto.h"

#include <QString>

#include <array>
#include <string_view>

namespace vexa {

// What a game calls its extra balls: one of them, and more than one.
struct ExtraBallName {
    std::string_view key; // the lottery's key
    std::string_view one;
    std::string_view many;
};

// Every lottery that draws extra balls, named as its prize tiers name them.
inline constexpr std::array<ExtraBallName, 7> ExtraBallNames{{
    {"euromillions", "Lucky Star", "Lucky Stars"},
    {"thunderball", "Thunderball", "Thunderballs"},
    {"megamoney", "Megaball", "Megaballs"},
    {"megamillions", "Megaball", "Megaballs"},
    {"superlotto", "Megaball", "Megaballs"},
    {"hotlotto", "Hot Ball", "Hot Balls"},
    {"powerball", "Power Ball", "Power Balls"},
}};

// The name of `lotto`'s extra balls, "Power Ball" or with `count` above one "Power Balls": the
// table's names for a built-in game, a new game's own (Lotto::ExtraName) with its English
// plural, and "Bonus Ball" for a game that names them nowhere.
QString ExtraBallTitle(const Lotto& lotto, int count = 1);

// The English plural of a ball's name, made on its last word: "Euro Numbers", "Lucky Stars",
// "Bonus Balls", "Match Boxes", "Lucky Ladies".
QString PluralBallName(const QString& one);

// One extra ball as a screen reader says it: "Lucky Star 4".
QString SpokenExtraBall(const Lotto& lotto, qint16 value);

// The latest pick of `lotto` on one line: its title, then the main balls in the order they are
// shown, then the extra balls after their name, as in
// "USA: Powerball: 5 9 22 50 53, Power Ball 5" or
// "Europe: EuroMillions: 4 24 43 45 49, Lucky Stars 4 7".
QString PickLine(const Lotto& lotto);

} // namespace vexa
