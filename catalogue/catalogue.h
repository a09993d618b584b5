#pragma once

#include "model/lotto.h"

#include <QString>

#include <array>
#include <memory>

namespace vexa {

// The ordered registry of the 31 lotteries, positions 1 to 31 in catalogue order.
// It does not own the lotteries; the catalogue does, until the program ends.
class LotteryCollection
{
public:
    static constexpr int Size = 31;

    int Count() const { return m_count; }
    // 1-based, as everywhere the lotteries are numbered.
    Lotto* Item(int position) const
    {
        return (position >= 1 && position <= m_count) ? m_items[position - 1] : nullptr;
    }
    void Add(Lotto* lotto) { m_items[m_count++] = lotto; }
    void Clear() { m_count = 0; }

    Lotto* const* begin() const { return m_items.data(); }
    Lotto* const* end() const { return m_items.data() + m_count; }

private:
    std::array<Lotto*, Size> m_items{};
    int m_count = 0;
};

// The entry of the odds window that stands for the syndicate service's own page.
inline const QString SyndicateEntry = QStringLiteral("r-Ederovo");

// Globals of the catalogue, in the order they are declared.
extern LotteryCollection colLotteries;
extern Lotto* objUKLotto;
extern Lotto* objEuroMillions;
extern Lotto* objThunderball;
extern Lotto* objFloridaLotto;
extern Lotto* objDailyPlay;
extern Lotto* objMegaMoney;
extern Lotto* objFantasy5;
extern Lotto* objTexasLotto;
extern Lotto* objMegaMillions;
extern Lotto* objPlay4;
extern Lotto* objSuperLotto;
extern Lotto* objPick;
extern Lotto* objBC49;
extern Lotto* obj649;
extern Lotto* objColorado;
extern Lotto* objConnecticut;
extern Lotto* objIllinois;
extern Lotto* objIndiana;
extern Lotto* objLouisiana;
extern Lotto* objMassachusetts;
extern Lotto* objMichigan;
extern Lotto* objMissouri;
extern Lotto* objNewJersey;
extern Lotto* objNewYork;
extern Lotto* objOregon;
extern Lotto* objQuebec;
extern Lotto* objMegabucks;
extern Lotto* objHotLotto;
extern Lotto* objPowerball;
extern Lotto* objWashington;
extern Lotto* objWisconsin;
// Title of the entry the odds window opens on; SyndicateEntry for the syndicate page.
extern QString strSelectedLottery;

// Sets strSelectedLottery to SyndicateEntry, creates the 31 lotteries and builds colLotteries.
// Calling it again replaces every lottery with a fresh one.
void InitLotteries();
void BuildLotteryCollection();

void InitUKLotto();
void InitEuroMillions();
void InitThunderball();
void InitFloridaLotto();
void InitDailyPlay();
void InitMegaMoney();
void InitFantasy5();
void InitTexasLotto();
void InitMegaMillions();
void InitPlay4();
void InitSuperLotto();
void InitPick();
void InitBC49();
void Init649();
void InitColorado();
void InitConnecticut();
void InitIllinois();
void InitIndiana();
void InitLouisiana();
void InitMassachusetts();
void InitMichigan();
void InitMissouri();
void InitNewJersey();
void InitNewYork();
void InitOregon();
void InitQuebec();
void InitMegabucks();
void InitHotLotto();
void InitPowerball();
void InitWashington();
void InitWisconsin();

// The lottery with this key, or nullptr. Needs InitLotteries first.
Lotto* FindLotteryByKey(const QString& key);
// The lottery with exactly this title, or nullptr. Needs InitLotteries first.
Lotto* FindLotteryByTitle(const QString& title);

} // namespace vexa
