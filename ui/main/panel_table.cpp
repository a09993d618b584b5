#include "ui/main/panel_table.h"

#include "catalogue/catalogue.h"

#include <algorithm>

namespace vexa {

const std::array<PanelRow, PanelCount> PanelTable{{
    {"uklotto", "picLotto", "lblUKLotto", 6, 360, {}},
    {"euromillions", "picEuroMillions", "lblEuro", 7, 360, {4290, 5030}},
    {"thunderball", "picThunderBall", "lblThunderball", 6, 360, {4620, 0}},
    {"floridalotto", "picFloridaLotto", "lblFloridaLotto", 6, 360, {}},
    {"dailyplay", "picDailyPlay", "lblDailyPlay", 7, 360, {}},
    {"megamoney", "picMegaMoney", "lblMegamoney", 5, 360, {4110, 0}},
    {"fantasy5", "picFantasy5", "lblFantasy5", 5, 360, {}},
    {"texaslotto", "picTexasLotto", "lblTexas", 6, 360, {}},
    {"megamillions", "picMegamillions", "lblMegamillions", 6, 360, {4620, 0}},
    {"play4", "picPlay4", "lblPlay4", 4, 360, {}},
    {"superlotto", "picSuperlotto", "lblSuperlotto", 6, 1200, {4620, 0}},
    {"pick", "picPick", "lblPick", 6, 2040, {}},
    {"bc49", "picBC49", "lblBC", 6, 2880, {}},
    {"649", "pic649", "lbl649", 6, 2040, {}},
    {"colorado", "picColorado", "lblColorado", 6, 2040, {}},
    {"connecticut", "picConnecticut", "lblConnecticut", 6, 2880, {}},
    {"illinois", "picIllinois", "lblIllinois", 6, 2040, {}},
    {"indiana", "picIndiana", "lblIndiana", 6, 2040, {}},
    {"louisiana", "picLouisiana", "lblLouisiana", 6, 2880, {}},
    {"massachusetts", "picMassachusetts", "lblMassachusetts", 6, 2880, {}},
    {"michigan", "picMichigan", "lblMichigan", 6, 2040, {}},
    {"missouri", "picMissouri", "lblMissouri", 6, 2040, {}},
    {"newjersey", "picNewJersey", "lblNewJersey", 6, 2880, {}},
    {"newyork", "picNewYork", "lblNewYork", 6, 2880, {}},
    {"oregon", "picOregon", "lblOregon", 6, 2880, {}},
    {"quebec", "picQuebec", "lblQuebec", 6, 2880, {}},
    {"megabucks", "picMegabucks", "lblMegabucks", 6, 2880, {}},
    {"hotlotto", "picHotlotto", "lblHotlotto", 6, 2880, {4620, 0}},
    {"powerball", "picPowerball", "lblPowerball", 6, 2880, {4620, 0}},
    {"washington", "picWashington", "lblWashington", 6, 2880, {}},
    {"wisconsin", "picWisconsin", "lblWisconsin", 6, 3720, {}},
}};

std::vector<int> DrawnBallLefts(int mainCount, int extraCount)
{
    mainCount = std::clamp(mainCount, 0, int(panel::MainBallLefts.size()));
    extraCount = std::clamp(extraCount, 0, Lotto::ExtraSlots);
    std::vector<int> lefts(panel::MainBallLefts.begin(), panel::MainBallLefts.begin() + mainCount);
    if (extraCount == 0 || mainCount == 0)
        return lefts;
    // As on EuroMillions' panel: the first extra ball at least 355 twips clear of the last
    // main ball, two extra balls 740 apart; a single one where Powerball's stands.
    constexpr int Gap = 355;
    constexpr int ExtraPitch = 740;
    const int first =
        std::max(extraCount == 1 ? 4620 : 4290, lefts.back() + panel::BallWidth + Gap);
    constexpr int Room = panel::Width - panel::Left; // clear of the panel's right edge
    if (first + (extraCount - 1) * ExtraPitch + panel::BallWidth <= Room) {
        for (int k = 0; k < extraCount; ++k)
            lefts.push_back(first + k * ExtraPitch);
        return lefts;
    }
    // Seven main balls with extra ones: every ball evenly spaced, the extra ones a little apart.
    constexpr int SmallGap = 200;
    const int start = panel::MainBallLefts[0];
    const int pitch = (Room - panel::BallWidth - start - SmallGap) / (mainCount + extraCount - 1);
    lefts.clear();
    for (int i = 0; i < mainCount + extraCount; ++i)
        lefts.push_back(start + i * pitch + (i >= mainCount ? SmallGap : 0));
    return lefts;
}

} // namespace vexa
