#include "ui/options/frm_options.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "shell/open_url.h"
#include "ui/common/dialog_support.h"
#include "ui/common/sorted_lists.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>
#include <vector>

namespace vexa {

namespace {

// The selected entry of a single-selection list, or -1. (The current entry of a list can
// be set without being selected, by focus alone, so it does not count.)
int SelectedRow(const QListWidget* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Removes an entry without the list choosing another one in its place: afterwards nothing
// is selected.
void RemoveQuietly(QListWidget* list, int row)
{
    const QSignalBlocker quiet(list);
    delete list->takeItem(row);
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

} // namespace

void frmOptions::Form_Load()
{
    for (const Lotto* lottery : colLotteries)
        ListLottery(*lottery);
    if (lstPlayed->count() > 1)
        OrderPlayedLotteries();
    CheckButtons();
    chkUpdatedRules->setChecked(
        ToTruthValue(m_store.read(rules::SettingsSection, rules::KeyUseUpdated)).value_or(false));
}

void frmOptions::ListLottery(const Lotto& lottery)
{
    if (lottery_settings::PlayedAsTruthValue(m_store, lottery.Key())) {
        auto* entry = new QListWidgetItem(lottery.Title());
        entry->setData(LotteryKeyRole, lottery.Key());
        lstPlayed->addItem(entry);
    } else {
        lstNotPlayed->addSorted(lottery.Title(), lottery.Key());
    }
}

// Puts the played lotteries in the order of their stored positions. A position that two
// lotteries claim goes to the later one in catalogue order; a lottery without a position it
// may have (none, a duplicate, or out of range) takes the first free place. Every played
// lottery is listed exactly once, whatever the file says.
void frmOptions::OrderPlayedLotteries()
{
    const int count = lstPlayed->count();
    std::vector<const Lotto*> places(count, nullptr);
    std::vector<const Lotto*> unplaced;
    for (int row = 0; row < count; ++row) {
        const Lotto* lottery =
            colLotteries.Find(lstPlayed->item(row)->data(LotteryKeyRole).toString());
        if (!lottery)
            continue;
        const std::optional<int> order =
            lottery_settings::PlaceAsWholeNumber(m_store, lottery->Key());
        if (!order || *order < 0 || *order >= count) {
            unplaced.push_back(lottery);
            continue;
        }
        if (places[*order])
            unplaced.push_back(places[*order]);
        places[*order] = lottery;
    }
    auto next = unplaced.begin();
    for (const Lotto*& place : places) {
        if (!place && next != unplaced.end())
            place = *next++;
    }
    for (int row = 0; row < count; ++row) {
        if (places[row]) {
            lstPlayed->item(row)->setText(places[row]->Title());
            lstPlayed->item(row)->setData(LotteryKeyRole, places[row]->Key());
        }
    }
}

void frmOptions::CheckButtons()
{
    const int played = lstPlayed->count();
    const int p = SelectedRow(lstPlayed);
    const int q = SelectedRow(lstNotPlayed);

    if (played < 1)
        cmdRemove->setEnabled(false);
    if (lstNotPlayed->count() == 0)
        cmdAdd->setEnabled(false);
    cmdRemove->setEnabled(p >= 0);
    cmdAdd->setEnabled(q >= 0);
    if (played <= 1) {
        cmdUp->setEnabled(false);
        cmdDown->setEnabled(false);
    } else {
        cmdUp->setEnabled(p >= 0);
        cmdDown->setEnabled(p >= 0);
    }
    if (p == 0)
        cmdUp->setEnabled(false);
    if (p == played - 1)
        cmdDown->setEnabled(false);

    const bool full = played >= MaxPlayed;
    if (full)
        cmdAdd->setEnabled(false);
    QFont font = lblPlayed->font();
    font.setBold(full);
    lblPlayed->setFont(font);
    lblPlayed->adjustSize();
    lstNotPlayed->setEnabled(!full);
}

void frmOptions::cmdAdd_Click()
{
    const int q = SelectedRow(lstNotPlayed);
    if (q < 0)
        return;
    lstPlayed->addItem(lstNotPlayed->item(q)->clone());
    RemoveQuietly(lstNotPlayed, q);
    CheckButtons();
}

void frmOptions::cmdRemove_Click()
{
    const int p = SelectedRow(lstPlayed);
    if (p < 0)
        return;
    lstNotPlayed->addSorted(lstPlayed->item(p)->text(), lstPlayed->item(p)->data(LotteryKeyRole));
    RemoveQuietly(lstPlayed, p);
    CheckButtons();
}

void frmOptions::cmdUp_Click()
{
    MoveSelectedPlayed(-1);
}

void frmOptions::cmdDown_Click()
{
    MoveSelectedPlayed(+1);
}

// Swaps the selected Played entry with its neighbour and selects it in its new place.
void frmOptions::MoveSelectedPlayed(int step)
{
    const int from = SelectedRow(lstPlayed);
    const int to = from + step;
    if (from < 0 || to < 0 || to >= lstPlayed->count())
        return;
    QListWidgetItem* const fromItem = lstPlayed->item(from);
    QListWidgetItem* const toItem = lstPlayed->item(to);
    const QString movingText = fromItem->text();
    const QVariant movingKey = fromItem->data(LotteryKeyRole);
    fromItem->setText(toItem->text());
    fromItem->setData(LotteryKeyRole, toItem->data(LotteryKeyRole));
    toItem->setText(movingText);
    toItem->setData(LotteryKeyRole, movingKey);
    // A selection made here is announced like the user's, and checks the buttons too.
    lstPlayed->setCurrentRow(to);
    CheckButtons();
}

void frmOptions::SavePlayedLottery(QList<SettingValue>& values, const Lotto& lottery, int position)
{
    values.append(lottery_settings::PlayedEntries(lottery.Key(), position));
}

void frmOptions::SaveNotPlayedLottery(QList<SettingValue>& values, const Lotto& lottery)
{
    values.append(lottery_settings::NotPlayedEntries(lottery.Key()));
}

// Every lottery is written, changed or not: the played ones in list order, then the rest.
void frmOptions::cmdOK_Click()
{
    QList<SettingValue> values;
    for (int row = 0; row < lstPlayed->count(); ++row) {
        if (const Lotto* lottery =
                colLotteries.Find(lstPlayed->item(row)->data(LotteryKeyRole).toString()))
            SavePlayedLottery(values, *lottery, row);
    }
    for (int row = 0; row < lstNotPlayed->count(); ++row) {
        if (const Lotto* lottery =
                colLotteries.Find(lstNotPlayed->item(row)->data(LotteryKeyRole).toString()))
            SaveNotPlayedLottery(values, *lottery);
    }
    // A game played here before whose rules are gone has no entry to keep it: this choice
    // gives its place up.
    for (const QString& key : lottery_settings::PlayedKeys(m_store)) {
        if (!colLotteries.Find(key.toLower()))
            values.append(lottery_settings::NotPlayedEntries(key));
    }
    values.append({rules::SettingsSection, rules::KeyUseUpdated,
                   chkUpdatedRules->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    if (SaveSettings(this, m_store, values))
        accept();
}

void frmOptions::cmdHelp_Click()
{
    // Each tab has its page.
    const bool rules = SSTab1->currentWidget() &&
                       SSTab1->currentWidget()->objectName() == QLatin1String("tabRules");
    OpenPage(this, rules ? QStringLiteral("rules.html") : QStringLiteral("options.html"));
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Escape is not bound to Cancel here: the choice is only left by a button or the close box.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

} // namespace vexa
