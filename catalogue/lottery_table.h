#pragma once

// The 31 lotteries the program knows, as compiled-in data: identity, game shape, the texts
// the odds window shows, and the prize tiers. The catalogue turns each row into a Lotto.

#include "model/lotto.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace vexa {

struct PrizeTier {
    std::string_view match;
    std::string_view odds;
};

// Written where a lottery's description is its name followed by a full stop; the
// catalogue composes it from the name read back from the lottery.
struct NameFollowedByFullStopMarker {};
inline constexpr NameFollowedByFullStopMarker NameFollowedByFullStop{};

struct DescriptionText {
    constexpr DescriptionText() = default;
    constexpr DescriptionText(const char* t) : text(t) {}
    constexpr DescriptionText(NameFollowedByFullStopMarker) : fromName(true) {}

    std::string_view text;
    bool fromName = false;
};

struct LotteryDefinition {
    std::string_view key;
    std::string_view name;
    std::string_view country;
    std::string_view picture;
    std::string_view logo;
    qint16 mainBalls = 0;
    qint16 mainLower = 0;
    qint16 mainUpper = 0;
    qint16 extraBalls = 0;
    qint16 extraLower = 0; // only meaningful, and only written, with extra balls
    qint16 extraUpper = 0;
    bool sortBalls = false;
    bool mainDuplicate = false;
    DescriptionText description;
    std::string_view rules;
    std::string_view oddsOverall;
    std::array<PrizeTier, Lotto::TierCount> tiers{}; // top prize first; unused tiers empty

    constexpr int tierCount() const
    {
        int n = 0;
        while (n < Lotto::TierCount && !tiers[n].match.empty())
            ++n;
        return n;
    }
};

inline constexpr int LotteryCount = 31;

// Catalogue order: the order of colLotteries and of every list of lotteries. Texts are shown
// exactly as written here.
// clang-format off
inline constexpr std::array<LotteryDefinition, LotteryCount> LotteryTable{{
    // 1. National Lotto
    {
        .key = "uklotto",
        .name = "National Lotto",
        .country = "UK",
        .picture = "picLotto",
        .logo = "10",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "This has become one of the richest tax-free lotteries in the world.  The draws take place on UK national television every Wednesday and Saturday evening.",
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Ball + Bonus Ball", "1 in 2,330,636"},
            {"5 Main Balls", "1 in 55,492"},
            {"4 Main Balls", "1 in 1,033"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 2. EuroMillions
    {
        .key = "euromillions",
        .name = "EuroMillions",
        .country = "Europe",
        .picture = "picEuroMillions",
        .logo = "2",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 50,
        .extraBalls = 2,
        .extraLower = 1,
        .extraUpper = 9,
        .sortBalls = true,
        .description = "A collaboration between several European countries, the EuroMillions is played once a week on a Friday evening.",
        .rules = "To play, choose 5 numbers from a set of 50 and 2 lucky stars from a set of 9.",
        .oddsOverall = "1 in 24",
        .tiers = {{
            {"5 Main Balls + 2 Lucky Stars", "1 in 76,275,360"},
            {"5 Main Balls + 1 Lucky Star", "1 in 5,448,240"},
            {"5 Main Balls", "1 in 3,632,160"},
            {"4 Main Balls + 2 Lucky Stars", "1 in 339,002"},
            {"4 Main Balls + 1 Lucky Star", "1 in 24,214"},
            {"4 Main Balls", "1 in 16,143"},
            {"3 Main Balls + 2 Lucky Stars", "1 in 7,705"},
            {"3 Main Balls + 1 Lucky Star", "1 in 550"},
            {"2 Main Balls + 2 Lucky Stars", "1 in 538"},
            {"3 Main Balls", "1 in 367"},
            {"1 Main Ball + 2 Lucky Stars", "1 in 102"},
            {"2 Main Balls + 1 Lucky Star", "1 in 38"},
        }},
    },
    // 3. Thunderball
    {
        .key = "thunderball",
        .name = "Thunderball",
        .country = "UK",
        .picture = "picThunderBall",
        .logo = "9",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 34,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 14,
        .sortBalls = true,
        .description = "Another lottery from the UK. This draw is held alongside the UK National Lotto draw every Wednesday and Saturday.",
        .rules = "To play, choose 5 numbers from a set of 34 and 1 Thunderball number from a set of 14.",
        .oddsOverall = "1 in 18",
        .tiers = {{
            {"5 Main Balls + Thunderball", "1 in 3,895,584"},
            {"5 Main Balls", "1 in 299,661"},
            {"4 Main Balls + Thunderball", "1 in 26,886"},
            {"4 Main Balls", "1 in 2,067"},
            {"3 Main Balls + Thunderball", "1 in 960"},
            {"2 Main Balls + Thunderball", "1 in 107"},
            {"3 Main Balls", "1 in 74"},
            {"1 Main Ball + Thunderball", "1 in 33"},
        }},
    },
    // 4. Florida Lotto
    {
        .key = "floridalotto",
        .name = "Florida Lotto",
        .country = "USA",
        .picture = "picFloridaLotto",
        .logo = "4",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 53,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "The draw takes place twice weekly on a Wednesday and Saturday.",
        .rules = "To play, choose 6 numbers from a set of 53.",
        .oddsOverall = "1 in 67",
        .tiers = {{
            {"6 Main Balls", "1 in 22,957,480"},
            {"5 Main Balls", "1 in 81,410"},
            {"4 Main Balls", "1 in 1,416"},
            {"3 Main Balls", "1 in 71"},
        }},
    },
    // 5. Daily Play
    {
        .key = "dailyplay",
        .name = "Daily Play",
        .country = "UK",
        .picture = "picDailyPlay",
        .logo = "7",
        .mainBalls = 7,
        .mainLower = 1,
        .mainUpper = 27,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "This draw takes place every evening, Monday through to Saturday.",
        .rules = "To play, choose 7 numbers from a set of 27.",
        .oddsOverall = "1 in 8",
        .tiers = {{
            {"7 Main Balls", "1 in 888,030"},
            {"6 Main Balls", "1 in 6,344"},
            {"5 Main Balls", "1 in 223"},
            {"4 Main Balls", "1 in 23"},
            {"Match No Balls", "1 in 12"},
        }},
    },
    // 6. Florida Mega Money
    {
        .key = "megamoney",
        .name = "Florida Mega Money",
        .country = "USA",
        .picture = "picMegaMoney",
        .logo = "6",
        .mainBalls = 4,
        .mainLower = 1,
        .mainUpper = 44,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 22,
        .sortBalls = true,
        .description = "Drawings take place every Tuesday and Friday.",
        .rules = "To play, select 4 number from a set of 44, and 1 Mega number from 22.",
        .oddsOverall = "1 in 13",
        .tiers = {{
            {"4 Main Balls + Megaball", "1 in 2,986,522"},
            {"4 Main Balls", "1 in 142,215"},
            {"3 Main Balls + Megaball", "1 in 18,665"},
            {"3 Main Balls", "1 in 888"},
            {"2 Main Balls + Megaball", "1 in 638"},
            {"1 Main Ball + Megaball", "1 in 76"},
            {"2 Main Balls", "1 in 30"},
            {"Megaball", "1 in 22"},
        }},
    },
    // 7. Florida Fantasy 5
    {
        .key = "fantasy5",
        .name = "Florida Fantasy 5",
        .country = "USA",
        .picture = "picFantasy5",
        .logo = "3",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 36,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, select 5 main balls from a set of 36",
        .oddsOverall = "1 in 8",
        .tiers = {{
            {"5 Main Balls", "1 in 376,992"},
            {"4 Main Balls", "1 in 2,432"},
            {"3 Main Balls", "1 in 81"},
            {"2 Main Balls", "1 in 8"},
        }},
    },
    // 8. Texas Lotto
    {
        .key = "texaslotto",
        .name = "Texas Lotto",
        .country = "USA",
        .picture = "picTexasLotto",
        .logo = "8",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 54,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "Multi-million dollar jackpots are on offer with drawings every Wednesday and Saturday at 10:12pm Central Time.",
        .rules = "To play, select 6 numbers from 54.",
        .oddsOverall = "1 in 71",
        .tiers = {{
            {"6 Main Balls", "1 in 25,827,165"},
            {"5 Main Balls", "1 in 89,678"},
            {"4 Main Balls", "1 in 1,526"},
            {"3 Main Balls", "1 in 75"},
        }},
    },
    // 9. Mega Millions
    {
        .key = "megamillions",
        .name = "Mega Millions",
        .country = "USA",
        .picture = "picMegamillions",
        .logo = "5",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 56,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 46,
        .sortBalls = true,
        .description = "Mega Millions is the largest multi-state lottery game in North America",
        .rules = "To play, select 5 numbers from a set of 56 and 1 megaball from a set of 46.",
        .oddsOverall = "1 in 40",
        .tiers = {{
            {"5 Main Balls + Megaball", "1 in 175,711,536"},
            {"5 Main Balls", "1 in 3,904,701"},
            {"4 Main Balls + Megaball", "1 in 689,065"},
            {"4 Main Balls", "1 in 15,313"},
            {"3 Main Balls + Megaball", "1 in 13,781"},
            {"2 Main Balls + Megaball", "1 in 844"},
            {"3 Main Balls", "1 in 306"},
            {"1 Main Ball + Megaball", "1 in 141"},
            {"No Main Balls + Megaball", "1 in 75"},
        }},
    },
    // 10. Florida Play4
    {
        .key = "play4",
        .name = "Florida Play4",
        .country = "USA",
        .picture = "picPlay4",
        .logo = "11",
        .mainBalls = 4,
        .mainLower = 0,
        .mainUpper = 9,
        .extraBalls = 0,
        .sortBalls = false,
        .mainDuplicate = true,
        .description = "A daily game that pays a top prize of $5,000.",
        .rules = "To play, select 4 numbers from 0 to 9. You must also select a 'Play Type' of Straight, Box, Straight/Box, Combo, Front/Mid/Back Pair which ultimately determines your odds.",
        .oddsOverall = "(varies)",
        .tiers = {{
            {"Straight", "1 in 10,000"},
            {"Box/Combo: 4-way", "1 in 2,500"},
            {"Box/Combo: 6-way", "1 in 1,666"},
            {"Box/Combo: 12-way", "1 in 833"},
            {"Box/Combo: 24-way", "1 in 416"},
            {"Front/Mid/Back Pair", "1 in 100"},
        }},
    },
    // 11. California Super Lotto
    {
        .key = "superlotto",
        .name = "California Super Lotto",
        .country = "USA",
        .picture = "picSuperlotto",
        .logo = "12",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 47,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 27,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, select 5 numbers from a set of 47 and 1 MEGA number from a set of 27.",
        .oddsOverall = "1 in 23",
        .tiers = {{
            {"5 Main Balls + Megaball", "1 in 41,416,353"},
            {"5 Main Balls", "1 in 1,592,937"},
            {"4 Main Balls + Megaball", "1 in 197,221"},
            {"4 Main Balls", "1 in 7,585"},
            {"3 Main Balls + Megaball", "1 in 4,810"},
            {"2 Main Balls + Megaball", "1 in 361"},
            {"3 Main Balls", "1 in 185"},
            {"1 Main Ball + Megaball", "1 in 74"},
            {"Megaball", "1 in 49"},
        }},
    },
    // 12. Arizona Pick
    {
        .key = "pick",
        .name = "Arizona Pick",
        .country = "USA",
        .picture = "picPick",
        .logo = "13",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 41,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 41.",
        .oddsOverall = "1 in 32",
        .tiers = {{
            {"6 Main Balls", "1 in 4,496,388"},
            {"5 Main Ball + Bonus Ball", "1 in 749,398"},
            {"5 Main Balls", "1 in 22,041"},
            {"4 Main Balls", "1 in 504"},
            {"3 Main Balls", "1 in 34"},
        }},
    },
    // 13. BC/49
    {
        .key = "bc49",
        .name = "BC/49",
        .country = "Canada",
        .picture = "picBC49",
        .logo = "14",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 32",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Ball + Bonus Ball", "1 in 2,330,636"},
            {"5 Main Balls", "1 in 55,492"},
            {"4 Main Balls", "1 in 1,033"},
            {"2 Main Balls + Bonus Ball", "1 in 81"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 14. 6/49
    {
        .key = "649",
        .name = "6/49",
        .country = "Canada",
        .picture = "pic649",
        .logo = "15",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Ball + Bonus Ball", "1 in 2,330,636"},
            {"5 Main Balls", "1 in 55,492"},
            {"4 Main Balls", "1 in 1,033"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 15. Colorado Lotto
    {
        .key = "colorado",
        .name = "Colorado Lotto",
        .country = "USA",
        .picture = "picColorado",
        .logo = "16",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 42,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 42.",
        .oddsOverall = "1 in 35",
        .tiers = {{
            {"6 Main Balls", "1 in 5,245,786"},
            {"5 Main Ball", "1 in 24,287"},
            {"4 Main Balls", "1 in 556"},
            {"3 Main Balls", "1 in 37"},
        }},
    },
    // 16. Connecticut Classic Lotto
    {
        .key = "connecticut",
        .name = "Connecticut Classic Lotto",
        .country = "USA",
        .picture = "picConnecticut",
        .logo = "17",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 44,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 44.",
        .oddsOverall = "1 in 40",
        .tiers = {{
            {"6 Main Balls", "1 in 7,059,052"},
            {"5 Main Balls", "1 in 30,961"},
            {"4 Main Balls", "1 in 669"},
            {"3 Main Balls", "1 in 42"},
        }},
    },
    // 17. Illinois Lotto
    {
        .key = "illinois",
        .name = "Illinois Lotto",
        .country = "USA",
        .picture = "picIllinois",
        .logo = "18",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 52,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 52.",
        .oddsOverall = "1 in 32",
        .tiers = {{
            {"6 Main Balls", "1 in 10,179,260"},
            {"5 Main Ball", "1 in 36,881"},
            {"4 Main Balls", "1 in 656"},
            {"3 Main Balls", "1 in 34"},
        }},
    },
    // 18. Indiana Hoosier Lotto
    {
        .key = "indiana",
        .name = "Indiana Hoosier Lotto",
        .country = "USA",
        .picture = "picIndiana",
        .logo = "19",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 48,
        .extraBalls = 0,
        .sortBalls = true,
        .description = NameFollowedByFullStop,
        .rules = "To play, choose 6 numbers from a set of 48.",
        .oddsOverall = "1 in 6",
        .tiers = {{
            {"6 Main Balls", "1 in 12,271,512"},
            {"5 Main Ball", "1 in 48,696"},
            {"4 Main Balls", "1 in 950"},
            {"3 Main Balls", "1 in 53"},
            {"2 Main Balls", "1 in 7"},
        }},
    },
    // 19. Louisiana Lotto
    {
        .key = "louisiana",
        .name = "Louisiana Lotto",
        .country = "USA",
        .picture = "picLouisiana",
        .logo = "20",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 40,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 40.",
        .oddsOverall = "1 in 30",
        .tiers = {{
            {"6 Main Balls", "1 in 3,838,380"},
            {"5 Main Balls", "1 in 18,816"},
            {"4 Main Balls", "1 in 456"},
            {"3 Main Balls", "1 in 32"},
        }},
    },
    // 20. Massachusetts Megabucks
    {
        .key = "massachusetts",
        .name = "Massachusetts Megabucks",
        .country = "USA",
        .picture = "picMassachusetts",
        .logo = "21",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 42,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 42.",
        .oddsOverall = "1 in 34",
        .tiers = {{
            {"6 Main Balls", "1 in 5,245,786"},
            {"5 Main Balls", "1 in 24,286"},
            {"4 Main Balls", "1 in 555"},
            {"3 Main Balls", "1 in 37"},
        }},
    },
    // 21. Michigan Classic Lotto 47
    {
        .key = "michigan",
        .name = "Michigan Classic Lotto 47",
        .country = "USA",
        .picture = "picMichigan",
        .logo = "22",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 47,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 47.",
        .oddsOverall = "1 in 47",
        .tiers = {{
            {"6 Main Balls", "1 in 10,737,573"},
            {"5 Main Balls", "1 in 43,649"},
            {"4 Main Balls", "1 in 873"},
            {"3 Main Balls", "1 in 50"},
        }},
    },
    // 22. Missouri Lotto
    {
        .key = "missouri",
        .name = "Missouri Lotto",
        .country = "USA",
        .picture = "picMissouri",
        .logo = "23",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 44,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 44.",
        .oddsOverall = "1 in 20",
        .tiers = {{
            {"6 Main Balls", "1 in 3,529,526"},
            {"5 Main Balls", "1 in 15,480"},
            {"4 Main Balls", "1 in 335"},
            {"3 Main Balls", "1 in 21"},
        }},
    },
    // 23. New Jersey Lotto
    {
        .key = "newjersey",
        .name = "New Jersey Lotto",
        .country = "USA",
        .picture = "picNewJersey",
        .logo = "24",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Balls", "1 in 54,201"},
            {"4 Main Balls", "1 in 1,032"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 24. New York Lotto
    {
        .key = "newyork",
        .name = "New York Lotto",
        .country = "USA",
        .picture = "picNewYork",
        .logo = "25",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 59,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 59.",
        .oddsOverall = "1 in 46",
        .tiers = {{
            {"6 Main Balls", "1 in 45,057,474"},
            {"5 Main Balls + Bonus Ball", "1 in 7,509,579"},
            {"5 Main Balls", "1 in 141,690"},
            {"4 Main Balls", "1 in 2,180"},
            {"3 Main Balls", "1 in 96"},
        }},
    },
    // 25. Oregon Megabucks
    {
        .key = "oregon",
        .name = "Oregon Megabucks",
        .country = "USA",
        .picture = "picOregon",
        .logo = "26",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 48,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 48.",
        .oddsOverall = "1 in 25",
        .tiers = {{
            {"6 Main Balls", "1 in 6,135,756"},
            {"5 Main Balls", "1 in 24,348"},
            {"4 Main Balls", "1 in 475"},
            {"3 Main Balls", "1 in 26"},
        }},
    },
    // 26. Quebec 49
    {
        .key = "quebec",
        .name = "Quebec 49",
        .country = "Canada",
        .picture = "picQuebec",
        .logo = "27",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Ball + Bonus Ball", "1 in 2,277,667"},
            {"5 Main Balls", "1 in 54,201"},
            {"4 Main Balls", "1 in 1,032"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 27. Tri-State Megabucks
    {
        .key = "megabucks",
        .name = "Tri-State Megabucks",
        .country = "USA",
        .picture = "picMegabucks",
        .logo = "28",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 42,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 42.",
        .oddsOverall = "1 in 21",
        .tiers = {{
            {"6 Main Balls", "1 in 5,245,786"},
            {"5 Main Ball + Bonus Ball", "1 in 874,298"},
            {"5 Main Balls", "1 in 24,980"},
            {"4 Main Balls + Bonus Ball", "1 in 9,992"},
            {"4 Main Balls", "1 in 588"},
            {"3 Main Ball + Bonus Ball", "1 in 441"},
            {"2 Main Balls + Bonus Ball", "1 in 53"},
            {"3 Main Balls", "1 in 40"},
        }},
    },
    // 28. Hot Lotto
    {
        .key = "hotlotto",
        .name = "Hot Lotto",
        .country = "USA",
        .picture = "picHotlotto",
        .logo = "29",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 39,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 19,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 5 numbers from a set of 39, and 1 'Hot' number from a set of 19.",
        .oddsOverall = "1 in 16",
        .tiers = {{
            {"5 Main Balls + Hot Ball", "1 in 10,939,383"},
            {"5 Main Balls", "1 in 607,744"},
            {"4 Main Balls + Hot Ball", "1 in 64,349"},
            {"4 Main Balls", "1 in 3,575"},
            {"3 Main Balls + Hot Ball", "1 in 1,950"},
            {"2 Main Balls + Hot Ball", "1 in 183"},
            {"3 Main Balls", "1 in 108"},
            {"1 Main Ball + Hot Ball", "1 in 47"},
            {"No Main Balls + Hot Ball", "1 in 39"},
        }},
    },
    // 29. Powerball
    {
        .key = "powerball",
        .name = "Powerball",
        .country = "USA",
        .picture = "picPowerball",
        .logo = "30",
        .mainBalls = 5,
        .mainLower = 1,
        .mainUpper = 55,
        .extraBalls = 1,
        .extraLower = 1,
        .extraUpper = 42,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 5 numbers from a set of 55, and 1 'Power ball' number from a set of 42.",
        .oddsOverall = "1 in 36",
        .tiers = {{
            {"5 Main Balls + Power Ball", "1 in 146,107,962"},
            {"5 Main Balls", "1 in 3,563,609"},
            {"4 Main Balls + Power Ball", "1 in 584,432"},
            {"4 Main Balls", "1 in 14,255"},
            {"3 Main Balls + Power Ball", "1 in 11,927"},
            {"2 Main Balls + Power Ball", "1 in 745"},
            {"3 Main Balls", "1 in 291"},
            {"1 Main Ball + Power Ball", "1 in 127"},
            {"No Main Balls + Power Ball", "1 in 69"},
        }},
    },
    // 30. Washington Lotto
    {
        .key = "washington",
        .name = "Washington Lotto",
        .country = "USA",
        .picture = "picWashington",
        .logo = "31",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Balls", "1 in 54,201"},
            {"4 Main Balls", "1 in 1,032"},
            {"3 Main Balls", "1 in 57"},
        }},
    },
    // 31. Wisconsin Megabucks
    {
        .key = "wisconsin",
        .name = "Wisconsin Megabucks",
        .country = "USA",
        .picture = "picWisconsin",
        .logo = "32",
        .mainBalls = 6,
        .mainLower = 1,
        .mainUpper = 49,
        .extraBalls = 0,
        .sortBalls = true,
        .description = "",
        .rules = "To play, choose 6 numbers from a set of 49.",
        .oddsOverall = "1 in 54",
        .tiers = {{
            {"6 Main Balls", "1 in 13,983,816"},
            {"5 Main Balls", "1 in 54,201"},
            {"4 Main Balls", "1 in 1,032"},
            {"3 Main Balls", "1 in 57"},
        }},
    },

}};
// clang-format on

// 1-based catalogue position of the lottery with this key; an unknown key does not compile.
consteval int LotteryPosition(std::string_view key)
{
    for (int i = 0; i < LotteryCount; ++i) {
        if (LotteryTable[i].key == key)
            return i + 1;
    }
    throw "no lottery with this key";
}

} // namespace vexa
