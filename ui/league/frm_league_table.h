#pragma once

#include "settings/settings_store.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vexa {

class Lotto;
class TwipsLayout;

// "League Table": the lotteries ranked by their overall odds of winning a prize, or by
// title. The syndicate's row always comes first. The odds order is worked out from the
// lotteries' overall odds each time the table is filled; the title order is a fixed list.
// Which order, and whether every lottery or only the played ones are listed, is read from
// the settings when the window opens and saved on OK.
class frmLeagueTable : public QDialog
{
    Q_OBJECT
public:
    using Order = std::array<const char*, 31>;
    // Lottery keys by title.
    static const Order& LotteryOrder();

    explicit frmLeagueTable(const SettingsStore& store = SettingsStore::forApplication(),
                            QWidget* parent = nullptr);
    // With the program's own settings file.
    explicit frmLeagueTable(QWidget* parent)
        : frmLeagueTable(SettingsStore::forApplication(), parent)
    {}
    ~frmLeagueTable() override;

    void FillTableByOdds();
    void FillTableByLottery();
    // Appends the lottery's row when it is played or every lottery is listed.
    void AddTableRow(const Lotto& lottery);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createTable(TwipsLayout& layout);
    void createButtons(TwipsLayout& layout);
    void createChoices(TwipsLayout& layout);
    void Form_Load();
    void FillTable(const QStringList& order);
    void AppendRow(const QString& title, const QString& odds);

    void chkViewAll_Click(bool ticked);
    void optSortBy_Click(int index);
    void cmdOK_Click();
    void cmdHelp_Click();

    SettingsStore m_store;
    bool bViewAll = false;

    QTableWidget* grdTable = nullptr;
    QCheckBox* chkViewAll = nullptr;
    std::array<QRadioButton*, 2> optSortBy{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

} // namespace vexa
