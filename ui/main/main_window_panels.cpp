// The lottery panels: made and bound to their lotteries, placed from the settings, and the
// numbers they show.
#include "ui/main/frm_vavoz_ozivi.h"

#include "catalogue/catalogue.h"
#include "catalogue/lottery_table.h"
#include "catalogue/pick_text.h"
#include "model/random_source.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "shell/clickable_label.h"
#include "shell/link_label.h"
#include "shell/open_url.h"
#include "shell/startup_log.h"
#include "ui/common/dialog_support.h"
#include "ui/common/twips.h"
#include "ui/main/lottery_panel.h"
#include "ui/main/main_window_controls.h"
#include "ui/main/main_window_look.h"
#include "ui/main/panel_table.h"
#include "ui/main/promo_table.h"
#include "ui/main/rules_support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace vexa {

using namespace main_window;

void frmVavozOzivi::createPanels()
{
    const auto bindHandlers = [this](LotteryPanel* panel) {
        // Hidden until the load has read which lotteries are played, and with no numbers.
        panel->hide();
        for (BallLabel* label : panel->labels())
            label->hide();
        m_panels.push_back(panel);
        panel->setAccessibleDescription(
            QStringLiteral("Click, Space or Enter for new numbers; right-click, the menu key or "
                           "Shift+F10 for the Lottery menu"));
        connect(panel, &LotteryPanel::released, this, [this, panel](Qt::MouseButton button) {
            if (Lotto* lotto = panel->lottery())
                PanelClicked(*lotto, button);
        });
        connect(panel, &LotteryPanel::hovered, panel, [panel] {
            if (const Lotto* lotto = panel->lottery())
                panel->setToolTip(PanelToolTip(*lotto));
        });
    };
    for (const PanelRow& row : PanelTable)
        bindHandlers(new LotteryPanel(row, m_artwork, fraResults));
    for (int slot = 0; slot < panel::SlotCount; ++slot) {
        m_gamePanels[size_t(slot)] = new LotteryPanel(slot, m_artwork, fraResults);
        bindHandlers(m_gamePanels[size_t(slot)]);
    }
}

void frmVavozOzivi::bindPanels()
{
    // Each panel is named after its lottery, as the catalogue (and the rules in force) made it.
    for (LotteryPanel* panel : m_panels) {
        if (!panel->row())
            continue; // bound as they are placed
        if (const Lotto* lotto = panel->lottery()) {
            panel->setToolTip(PanelToolTip(*lotto));
            panel->setAccessibleName(lotto->Name());
        }
    }
}

void frmVavozOzivi::ApplyPanelVisibility(const Lotto& lotto)
{
    QWidget* panel = FindControl(lotto.Picture());
    if (!panel)
        return;
    panel->setVisible(lottery_settings::PlayedAsTruthValue(m_settings, lotto.Key()));
}

void frmVavozOzivi::ApplyPanelSlot(const Lotto& lotto)
{
    QWidget* panel = FindControl(lotto.Picture());
    if (!panel)
        return;
    const double slot = lottery_settings::SlotAsLeadingNumber(m_settings, lotto.Key());
    for (int s = 0; s < panel::SlotCount; ++s) {
        if (slot == s)
            panel->move(panel->x(), vexa::FromTwips(panel::SlotTops[s]));
    }
}

void frmVavozOzivi::PlaceGamesWithoutArtwork()
{
    // A game played in a slot takes that slot's panel; of two in one slot, the later in
    // catalogue order, as it would lie on top. One played in no slot has no panel to show in.
    std::array<const Lotto*, panel::SlotCount> games{};
    for (const Lotto* lotto : colLotteries) {
        if (!lotto->Picture().isEmpty() ||
            !lottery_settings::PlayedAsTruthValue(m_settings, lotto->Key()))
            continue;
        const double slot = lottery_settings::SlotAsLeadingNumber(m_settings, lotto->Key());
        for (int s = 0; s < panel::SlotCount; ++s) {
            if (slot == s)
                games[size_t(s)] = lotto;
        }
    }
    for (int s = 0; s < panel::SlotCount; ++s) {
        LotteryPanel* panel = m_gamePanels[size_t(s)];
        const Lotto* game = games[size_t(s)];
        panel->bind(game);
        panel->setVisible(game != nullptr);
        if (!game)
            continue;
        panel->setToolTip(PanelToolTip(*game));
        // The game's latest numbers, when they are shown, as on any panel it comes into.
        if (m_shownGames.contains(game->Key())) {
            DisplayLotteryBalls(*game);
            ShowLotteryBalls(*game, true);
        }
    }
}

QStringList frmVavozOzivi::MissingGames() const
{
    QStringList missing;
    for (const QString& key : lottery_settings::PlayedKeys(m_settings)) {
        if (!colLotteries.Find(key.toLower()))
            missing.append(key);
    }
    return missing;
}

void frmVavozOzivi::ApplyPanelLayout()
{
    for (const Lotto* lotto : colLotteries)
        ApplyPanelVisibility(*lotto);
    for (const Lotto* lotto : colLotteries)
        ApplyPanelSlot(*lotto);
    PlaceGamesWithoutArtwork();
    // A hint that a panel lies over is hidden as well, so that screen readers do not read
    // what nobody can see.
    const bool covered = std::any_of(m_panels.begin(), m_panels.end(), [this](QWidget* panel) {
        return !panel->isHidden() && panel->geometry().intersects(lblOptions->geometry());
    });
    lblOptions->setHidden(covered);
    placeInTabOrder();
}

LotteryPanel* frmVavozOzivi::panelOf(const Lotto& lotto) const
{
    // A game without artwork is on the slot's panel bound to it, if any; a built-in lottery's
    // panel is that of the lottery with its name.
    const bool drawn = lotto.Picture().isEmpty();
    for (LotteryPanel* panel : m_panels) {
        if (drawn) {
            if (!panel->row() && panel->key() == lotto.Key())
                return panel;
            continue;
        }
        const Lotto* own = panel->row() ? panel->lottery() : nullptr;
        if (own && own->Name() == lotto.Name())
            return panel;
    }
    return nullptr;
}

void frmVavozOzivi::ShowLotteryBalls(const Lotto& lotto, bool visible)
{
    if (lotto.Picture().isEmpty()) {
        if (visible)
            m_shownGames.insert(lotto.Key());
        else
            m_shownGames.remove(lotto.Key());
    }
    if (LotteryPanel* panel = panelOf(lotto)) {
        for (BallLabel* label : panel->labels()) // an ended game's panel shows no numbers
            label->setVisible(visible && panel->notice().isEmpty());
    }
}

void frmVavozOzivi::ShowAllBalls(bool visible)
{
    // Games a catalogue made afresh no longer has are hidden too.
    if (!visible)
        m_shownGames.clear();
    for (const Lotto* lotto : colLotteries)
        ShowLotteryBalls(*lotto, visible);
}

void frmVavozOzivi::ReleaseAllBalls()
{
    for (Lotto* lotto : colLotteries)
        lotto->ReleaseBalls();
}

void frmVavozOzivi::DisplayLotteryBalls(const Lotto& lotto)
{
    LotteryPanel* panel = panelOf(lotto);
    if (!panel)
        return;
    // The numbers come from the catalogue's own object for this lottery.
    const Lotto* shown = panel->lottery();
    if (!shown)
        return;
    const Lotto& drawn = *shown;
    // Rules in force may draw fewer balls than the panel has labels for: those stay blank.
    const int panelMain = panel->mainLabelCount();
    for (BallLabel* label : panel->labels()) {
        const int i = label->index();
        const bool extra = label->isExtra();
        const int k = extra ? i - panelMain + 1 : i + 1;
        if (k > (extra ? drawn.ExtraBalls() : drawn.MainBalls())) {
            label->clear();
        } else if (extra) {
            const qint16 value = drawn.ExtraBall(k);
            label->setNumber(value, SpokenExtraBall(drawn, value));
        } else {
            label->setNumber(drawn.MainBall(k));
        }
    }
}

void frmVavozOzivi::PanelClicked(Lotto& lotto, Qt::MouseButton button)
{
    if (button != Qt::RightButton) {
        lotto.ReleaseBalls();
        DisplayLotteryBalls(lotto);
        ShowLotteryBalls(lotto, true);
        return;
    }
    // The odds window, opened from this menu, starts on the clicked lottery.
    strSelectedLottery = lotto.Title();
    const LotteryPanel* panel = panelOf(lotto);
    mnuLottery->exec(panel ? panel->menuPosition() : QCursor::pos());
    strSelectedLottery = SyndicateEntry;
}

} // namespace vexa
