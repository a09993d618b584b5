#include "catalogue/catalogue.h"

#include "catalogue/lottery_table.h"

#include <vector>

namespace vexa {

LotteryCollection colLotteries;
Lotto* objUKLotto = nullptr;
Lotto* objEuroMillions = nullptr;
Lotto* objThunderball = nullptr;
Lotto* objFloridaLotto = nullptr;
Lotto* objDailyPlay = nullptr;
Lotto* objMegaMoney = nullptr;
Lotto* objFantasy5 = nullptr;
Lotto* objTexasLotto = nullptr;
Lotto* objMegaMillions = nullptr;
Lotto* objPlay4 = nullptr;
Lotto* objSuperLotto = nullptr;
Lotto* objPick = nullptr;
Lotto* objBC49 = nullptr;
Lotto* obj649 = nullptr;
Lotto* objColorado = nullptr;
Lotto* objConnecticut = nullptr;
Lotto* objIllinois = nullptr;
Lotto* objIndiana = nullptr;
Lotto* objLouisiana = nullptr;
Lotto* objMassachusetts = nullptr;
Lotto* objMichigan = nullptr;
Lotto* objMissouri = nullptr;
Lotto* objNewJersey = nullptr;
Lotto* objNewYork = nullptr;
Lotto* objOregon = nullptr;
Lotto* objQuebec = nullptr;
Lotto* objMegabucks = nullptr;
Lotto* objHotLotto = nullptr;
Lotto* objPowerball = nullptr;
Lotto* objWashington = nullptr;
Lotto* objWisconsin = nullptr;
QString strSelectedLottery;

namespace {

// The lottery variables in catalogue order, as BuildLotteryCollection appends them.
Lotto** const Variables[LotteryCount] = {
    &objUKLotto,     &objEuroMillions, &objThunderball, &objFloridaLotto, &objDailyPlay,
    &objMegaMoney,   &objFantasy5,     &objTexasLotto,  &objMegaMillions, &objPlay4,
    &objSuperLotto,  &objPick,         &objBC49,        &obj649,          &objColorado,
    &objConnecticut, &objIllinois,     &objIndiana,     &objLouisiana,    &objMassachusetts,
    &objMichigan,    &objMissouri,     &objNewJersey,   &objNewYork,      &objOregon,
    &objQuebec,      &objMegabucks,    &objHotLotto,    &objPowerball,    &objWashington,
    &objWisconsin,
};

// The catalogue owns the lotteries. A set-up procedure run again makes a fresh object; the
// one it replaces stays alive until the collection is rebuilt, so nothing that still refers
// to it (colLotteries, between the set-up procedures and BuildLotteryCollection) dangles.
struct Store {
    std::unique_ptr<Lotto> live[LotteryCount];
    std::vector<std::unique_ptr<Lotto>> replaced;
};

Store& store()
{
    static Store s;
    return s;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Writes one lottery from its row, in the order its set-up procedure defines: the title and
// any composed description are built from the values read back from the object.
void writeLottery(Lotto& l, const LotteryDefinition& d)
{
    l.setCountry(text(d.country));
    l.setName(text(d.name));
    l.setTitle(l.Country() + QStringLiteral(": ") + l.Name());
    l.setDescription(d.description.fromName ? l.Name() + QLatin1Char('.')
                                            : text(d.description.text));
    l.setRules(text(d.rules));
    l.setLogo(text(d.logo));
    l.setPicture(text(d.picture));
    l.setKey(text(d.key));
    l.setMainBalls(d.mainBalls);
    l.setMainLower(d.mainLower);
    l.setMainUpper(d.mainUpper);
    l.setExtraBalls(d.extraBalls);
    if (d.extraBalls > 0) {
        l.setExtraLower(d.extraLower);
        l.setExtraUpper(d.extraUpper);
    }
    if (d.mainDuplicate)
        l.setMainDuplicate(true);
    l.setSortBalls(d.sortBalls);
    l.setOddsOverall(text(d.oddsOverall));
    for (int n = 1; n <= d.tierCount(); ++n) {
        l.setMatch(n, text(d.tiers[n - 1].match));
        l.setOdds(n, text(d.tiers[n - 1].odds));
    }
}

// Creates the lottery at this catalogue position afresh and returns it for its variable.
Lotto* createLottery(int position)
{
    Store& s = store();
    std::unique_ptr<Lotto>& slot = s.live[position - 1];
    if (slot)
        s.replaced.push_back(std::move(slot));
    slot = std::make_unique<Lotto>();
    writeLottery(*slot, LotteryTable[position - 1]);
    return slot.get();
}

} // namespace

void InitLotteries()
{
    strSelectedLottery = SyndicateEntry;
    InitUKLotto();
    InitEuroMillions();
    InitThunderball();
    InitFloridaLotto();
    InitDailyPlay();
    InitMegaMoney();
    InitFantasy5();
    InitTexasLotto();
    InitMegaMillions();
    InitPlay4();
    InitSuperLotto();
    InitPick();
    InitBC49();
    Init649();
    InitColorado();
    InitConnecticut();
    InitIllinois();
    InitIndiana();
    InitLouisiana();
    InitMassachusetts();
    InitMichigan();
    InitMissouri();
    InitNewJersey();
    InitNewYork();
    InitOregon();
    InitQuebec();
    InitMegabucks();
    InitHotLotto();
    InitPowerball();
    InitWashington();
    InitWisconsin();
    BuildLotteryCollection();
}

void BuildLotteryCollection()
{
    colLotteries.Clear();
    for (Lotto** variable : Variables)
        colLotteries.Add(*variable);
    store().replaced.clear();
}

// Each set-up procedure creates its own lottery from its row of the table.
// clang-format off
void InitUKLotto() { objUKLotto = createLottery(LotteryPosition("uklotto")); }
void InitEuroMillions() { objEuroMillions = createLottery(LotteryPosition("euromillions")); }
void InitThunderball() { objThunderball = createLottery(LotteryPosition("thunderball")); }
void InitFloridaLotto() { objFloridaLotto = createLottery(LotteryPosition("floridalotto")); }
void InitDailyPlay() { objDailyPlay = createLottery(LotteryPosition("dailyplay")); }
void InitMegaMoney() { objMegaMoney = createLottery(LotteryPosition("megamoney")); }
void InitFantasy5() { objFantasy5 = createLottery(LotteryPosition("fantasy5")); }
void InitTexasLotto() { objTexasLotto = createLottery(LotteryPosition("texaslotto")); }
void InitMegaMillions() { objMegaMillions = createLottery(LotteryPosition("megamillions")); }
void InitPlay4() { objPlay4 = createLottery(LotteryPosition("play4")); }
void InitSuperLotto() { objSuperLotto = createLottery(LotteryPosition("superlotto")); }
void InitPick() { objPick = createLottery(LotteryPosition("pick")); }
void InitBC49() { objBC49 = createLottery(LotteryPosition("bc49")); }
void Init649() { obj649 = createLottery(LotteryPosition("649")); }
void InitColorado() { objColorado = createLottery(LotteryPosition("colorado")); }
void InitConnecticut() { objConnecticut = createLottery(LotteryPosition("connecticut")); }
void InitIllinois() { objIllinois = createLottery(LotteryPosition("illinois")); }
void InitIndiana() { objIndiana = createLottery(LotteryPosition("indiana")); }
void InitLouisiana() { objLouisiana = createLottery(LotteryPosition("louisiana")); }
void InitMassachusetts() { objMassachusetts = createLottery(LotteryPosition("massachusetts")); }
void InitMichigan() { objMichigan = createLottery(LotteryPosition("michigan")); }
void InitMissouri() { objMissouri = createLottery(LotteryPosition("missouri")); }
void InitNewJersey() { objNewJersey = createLottery(LotteryPosition("newjersey")); }
void InitNewYork() { objNewYork = createLottery(LotteryPosition("newyork")); }
void InitOregon() { objOregon = createLottery(LotteryPosition("oregon")); }
void InitQuebec() { objQuebec = createLottery(LotteryPosition("quebec")); }
void InitMegabucks() { objMegabucks = createLottery(LotteryPosition("megabucks")); }
void InitHotLotto() { objHotLotto = createLottery(LotteryPosition("hotlotto")); }
void InitPowerball() { objPowerball = createLottery(LotteryPosition("powerball")); }
void InitWashington() { objWashington = createLottery(LotteryPosition("washington")); }
void InitWisconsin() { objWisconsin = createLottery(LotteryPosition("wisconsin")); }
// clang-format on

Lotto* FindLotteryByKey(const QString& key)
{
    for (Lotto* l : colLotteries) {
        if (l->Key() == key)
            return l;
    }
    return nullptr;
}

Lotto* FindLotteryByTitle(const QString& title)
{
    for (Lotto* l : colLotteries) {
        if (l->Title() == title)
            return l;
    }
    return nullptr;
}

} // namespace vexa
