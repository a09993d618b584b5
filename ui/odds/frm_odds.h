#pragma once

#include "model/lotto.h"
#include "settings/settings_store.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vexa {

class SortedComboBox;
class TwipsLayout;

// "Odds Of Winning": the odds of one lottery tier by tier, or the syndicate's own page.
//
// It opens on the entry it is given (strSelectedLottery) and follows every page it shows,
// so that whoever opened it can open the next one on the page last viewed. "Include ALL
// Lotteries" is read from the settings when the window opens and saved on OK.
class frmOdds : public QDialog
{
    Q_OBJECT
public:
    // A row for every tier a lottery can have. The thirteenth stands in the space between the
    // twelfth and the overall odds, so a game of twelve tiers or fewer looks as it always has.
    static constexpr int TierRows = Lotto::TierCount;
    static constexpr int LogoCount = 32;
    static constexpr int LogoWidth = 66;
    static constexpr int LogoHeight = 50;

    // Opening on the syndicate's page.
    explicit frmOdds(const SettingsStore& store = SettingsStore::forApplication(),
                     QWidget* parent = nullptr);
    // Opening on `selected`: a lottery's title, or SyndicateEntry.
    frmOdds(const SettingsStore& store, const QString& selected, QWidget* parent = nullptr);
    // With the program's own settings file.
    explicit frmOdds(QWidget* parent) : frmOdds(SettingsStore::forApplication(), parent) {}
    ~frmOdds() override;

    // The entry shown now: the lottery's title, or SyndicateEntry.
    const QString& SelectedLottery() const { return strSelectedLottery; }

    // Refills the drop-down list, with every lottery or only the played ones, and selects
    // strSelectedLottery; "r-Ederovo" when that is not listed or a lottery's settings
    // cannot be read.
    void FillSelector(bool includeAll);
    // Lists the lottery when it is played or includeAll is set. False when the lottery's
    // "lotteryvisible" setting is not a number; the lottery is then left out.
    bool AddSelectorEntry(const Lotto& lottery, bool includeAll);
    // Fills the lottery page from the lottery and shows it.
    void ShowLotteryPage(const Lotto& lottery);

    // The window's image list: position 1 is the syndicate's logo, 2 to 32 one per lottery
    // (a lottery's Logo names its position). Empty outside 1 to 32.
    static QString imgLotteryResource(int position);
    QPixmap imgLottery(int position) const;
    // The logo drawn for a lottery without one of its own, from its look.
    QPixmap DrawnLogo(const Lotto& lottery) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createSelector(TwipsLayout& layout);
    void createSyndicatePage(TwipsLayout& layout);
    // A row "Overall odds of a prize ....... 1 in n", in twips from its page.
    struct OverallRow {
        QString suffix; // of the three labels' names
        int top;
        int matchLeft;
        int leaderLeft;
        int leaderStops;
        int oddsLeft;
    };
    QLabel* createOverallRow(QWidget* page, TwipsLayout& layout, const OverallRow& row,
                             const QString& odds);
    void createLotteryPage(TwipsLayout& layout);
    void createButtons(TwipsLayout& layout);
    void Form_Load();

    void cboSelect_Click(int index);
    void chkViewAll_Click(bool ticked);
    void cmdOK_Click();
    void cmdHelp_Click();

    void ShowSyndicatePage();
    void BringToFront(QGroupBox* page);
    void SelectEntry(const QString& text);

    SettingsStore m_store;
    QString strSelectedLottery;

    SortedComboBox* cboSelect = nullptr;
    QCheckBox* chkViewAll = nullptr;
    QGroupBox* fraElottery = nullptr;
    QGroupBox* fraLottery = nullptr;
    QLabel* picLottery = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<QLabel*, TierRows> lblMatch{};
    std::array<QLabel*, TierRows> lblLine{};
    std::array<QLabel*, TierRows> lblOdds{};
    QLabel* lblOddsOverall = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

} // namespace vexa
