#pragma once

#include "settings/settings_store.h"
#include "ui/common/dialog_support.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vexa {

class Lotto;
class SortedListWidget;
class TwipsLayout;

// "Options": which lotteries are played, at most five, and in which order, that is which
// panel of the main window each one takes. Read from the settings when the dialog opens;
// written, for all 31 lotteries, on OK only. Escape does not close it.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    // One played lottery per panel of the main window.
    static constexpr int MaxPlayed = 5;

    explicit frmOptions(const SettingsStore& store = SettingsStore::forApplication(),
                        QWidget* parent = nullptr);
    // With the program's own settings file.
    explicit frmOptions(QWidget* parent) : frmOptions(SettingsStore::forApplication(), parent) {}
    ~frmOptions() override;

    // Puts the lottery in the Played or the Not Played list, as its settings say.
    void ListLottery(const Lotto& lottery);
    // Sets the arrow buttons, the Not Played list and the Played caption from the lists'
    // sizes and selections.
    void CheckButtons();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createViewTab(TwipsLayout& layout);
    void createRulesTab(TwipsLayout& layout);
    QPushButton* createArrowButton(QWidget* page, TwipsLayout& layout, const char* name,
                                   const char* picture, const QString& toolTip, int left, int top);
    void createButtons(TwipsLayout& layout);
    void Form_Load();
    void OrderPlayedLotteries();

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void MoveSelectedPlayed(int step);
    static void SavePlayedLottery(QList<SettingValue>& values, const Lotto& lottery, int position);
    static void SaveNotPlayedLottery(QList<SettingValue>& values, const Lotto& lottery);
    void cmdOK_Click();
    void cmdHelp_Click();

    SettingsStore m_store;

    QTabWidget* SSTab1 = nullptr;
    QLabel* lblPlayed = nullptr;
    QListWidget* lstPlayed = nullptr;
    SortedListWidget* lstNotPlayed = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QCheckBox* chkUpdatedRules = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

} // namespace vexa
