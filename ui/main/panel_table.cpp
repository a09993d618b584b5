#include "ui/main/panel_table.h"

#include "catalogue/catalogue.h"

namespace vexa {

const std::array<PanelRow, PanelCount> PanelTable{{
    {&objUKLotto, "picLotto", "lblUKLotto", 6, 360, {}},
    {&objEuroMillions, "picEuroMillions", "lblEuro", 7, 360, {4290, 5030}},
    {&objThunderball, "picThunderBall", "lblThunderball", 6, 360, {4620, 0}},
    {&objFloridaLotto, "picFloridaLotto", "lblFloridaLotto", 6, 360, {}},
    {&objDailyPlay, "picDailyPlay", "lblDailyPlay", 7, 360, {}},
    {&objMegaMoney, "picMegaMoney", "lblMegamoney", 5, 360, {4110, 0}},
    {&objFantasy5, "picFantasy5", "lblFantasy5", 5, 360, {}},
    {&objTexasLotto, "picTexasLotto", "lblTexas", 6, 360, {}},
    {&objMegaMillions, "picMegamillions", "lblMegamillions", 6, 360, {4620, 0}},
    {&objPlay4, "picPlay4", "lblPlay4", 4, 360, {}},
    {&objSuperLotto, "picSuperlotto", "lblSuperlotto", 6, 1200, {4620, 0}},
    {&objPick, "picPick", "lblPick", 6, 2040, {}},
    {&objBC49, "picBC49", "lblBC", 6, 2880, {}},
    {&obj649, "pic649", "lbl649", 6, 2040, {}},
    {&objColorado, "picColorado", "lblColorado", 6, 2040, {}},
    {&objConnecticut, "picConnecticut", "lblConnecticut", 6, 2880, {}},
    {&objIllinois, "picIllinois", "lblIllinois", 6, 2040, {}},
    {&objIndiana, "picIndiana", "lblIndiana", 6, 2040, {}},
    {&objLouisiana, "picLouisiana", "lblLouisiana", 6, 2880, {}},
    {&objMassachusetts, "picMassachusetts", "lblMassachusetts", 6, 2880, {}},
    {&objMichigan, "picMichigan", "lblMichigan", 6, 2040, {}},
    {&objMissouri, "picMissouri", "lblMissouri", 6, 2040, {}},
    {&objNewJersey, "picNewJersey", "lblNewJersey", 6, 2880, {}},
    {&objNewYork, "picNewYork", "lblNewYork", 6, 2880, {}},
    {&objOregon, "picOregon", "lblOregon", 6, 2880, {}},
    {&objQuebec, "picQuebec", "lblQuebec", 6, 2880, {}},
    {&objMegabucks, "picMegabucks", "lblMegabucks", 6, 2880, {}},
    {&objHotLotto, "picHotlotto", "lblHotlotto", 6, 2880, {4620, 0}},
    {&objPowerball, "picPowerball", "lblPowerball", 6, 2880, {4620, 0}},
    {&objWashington, "picWashington", "lblWashington", 6, 2880, {}},
    {&objWisconsin, "picWisconsin", "lblWisconsin", 6, 3720, {}},
}};

} // namespace vexa
