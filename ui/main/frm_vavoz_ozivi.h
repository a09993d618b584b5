#pragma once

#include "model/lotto.h"
#include "settings/settings_store.h"
#include "ui/main/artwork.h"

#include <QIcon>
#include <QMainWindow>
#include <QSet>
#include <QString>

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace vexa {

class BallLabel;
class ClickableLabel;
class LinkLabel;
class LotteryPanel;

// The main window: the lottery panels in their five slots, "Think Lucky", the
// "Did you know..." box and the menus. Its load builds the catalogue and the messages,
// hides every number and places the panels from the settings file.
class frmVavozOzivi : public QMainWindow
{
    Q_OBJECT
public:
    // Makes the window's controls and loads it.
    explicit frmVavozOzivi(SettingsStore settings = SettingsStore::forApplication(),
                           QWidget* parent = nullptr);
    // Makes the window's controls only, leaving its load to load(). The program makes them
    // while the splash waits, and loads and shows the window when the splash hands over.
    struct ControlsOnly {};
    frmVavozOzivi(SettingsStore settings, ControlsOnly, QWidget* parent = nullptr);
    ~frmVavozOzivi() override;

    // The window's load: the catalogue, the messages, a message at random, every number
    // hidden and the panels placed from the settings file. Runs once; later calls do nothing.
    void load();

    // Readies a window made with its controls only for its first show, without showing it or
    // loading it: lays it out, makes its native window and draws its controls once off-screen,
    // so that the styles' and fonts' caches hold what the first frame needs. The panels are
    // left out: which of them show is the load's to say.
    void rehearseFirstFrame();

    // Does ahead of time what the first show of a window on `settings` needs beyond the
    // window's own load: draws the pictures it shows first into the shared artwork cache and
    // loads its fonts. The program calls it while the splash waits out its two seconds.
    static void prepare(const SettingsStore& settings);

    // The program's icon, for every window of the program.
    static QIcon programIcon();

    // The child control whose object name is exactly `name`, or nullptr.
    QWidget* FindControl(const QString& name) const;

    // Panel placing, from the settings file, read afresh each time.
    void ApplyPanelVisibility(const Lotto& lotto);
    void ApplyPanelSlot(const Lotto& lotto);
    void ApplyPanelLayout();

    // The keys of the games the settings play that the catalogue does not define (their
    // rules file removed or broken): their slots stay empty.
    QStringList MissingGames() const;

    // Numbers on the panels.
    void ShowLotteryBalls(const Lotto& lotto, bool visible);
    void ShowAllBalls(bool visible);
    void ReleaseAllBalls();
    void DisplayLotteryBalls(const Lotto& lotto);
    // A mouse button let go over a lottery's panel or one of its numbers.
    void PanelClicked(Lotto& lotto, Qt::MouseButton button);

    // The "Did you know..." box: a message at random, or a step to the next or the previous
    // one, wrapping round at the ends. The numbers are those the mode has always had.
    enum class PromoMode : qint16 { Random = 0, Next = 1, Previous = 2 };
    void ShowPromo(PromoMode mode);
    qint16 promoIndex() const { return intPromoIndex; }

    // The entry the odds window opens on: the title of the lottery whose panel menu is open,
    // else the page the odds window last showed; "r-Ederovo" after the load.
    const QString& SelectedLottery() const { return strSelectedLottery; }

public Q_SLOTS:
    // "Think Lucky": fresh numbers for every lottery, and a fresh message.
    void ThinkLucky();
    // Ctrl+C: the pick of the focused panel, or else of every visible panel in slot order,
    // one line each, as plain text. Nothing is copied while no shown panel has numbers.
    void CopyPicks();
    void openOddsWindow();
    void openLeagueTable();
    // The options dialog; the panels follow the settings again however it was closed.
    void openOptions();
    void openAbout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitPromos();
    void InitMainWindow();

    void createControls();
    void createPromoBox(QWidget* client);
    void createPanels();
    void bindPanels();
    void createMenus();
    void placeInTabOrder();
    void openPromoLink();
    void endProgram();

    LotteryPanel* panelOf(const Lotto& lotto) const;
    // Binds each slot's panel for games without artwork of their own to the game the
    // settings put in that slot, if any.
    void PlaceGamesWithoutArtwork();
    // Whether the panel shows numbers, that is whether its lottery was drawn.
    static bool IsDrawn(const LotteryPanel& panel);
    // The titles of the menu bar, as the menus are made.
    static QStringList menuCaptions();

    SettingsStore m_settings;
    ArtworkCache& m_artwork;
    bool m_loaded = false;
    bool m_painted = false;
    bool m_placed = false;
    QString strSelectedLottery;

    // One message of the box as the load makes it from the promotional table.
    struct Promo {
        QString text;       // as the box receives it: "&&" for one ampersand
        QString link;       // the page a click opens
        qint16 picture = 0; // 1 to 5 in the box's image list
    };
    // The messages numbered intPromoFirst to intPromoLast; intPromoIndex is the one shown.
    const Promo& promo(qint16 index) const { return m_promos[size_t(index - intPromoFirst)]; }
    std::vector<Promo> m_promos;
    qint16 intPromoFirst = 0;
    qint16 intPromoLast = 0;
    qint16 intPromoIndex = 0;

    QGroupBox* fraResults = nullptr;
    QLabel* lblOptions = nullptr;
    QGroupBox* fraDYK = nullptr;
    ClickableLabel* picDYK = nullptr;
    ClickableLabel* lblDYK = nullptr;
    LinkLabel* lblMoreInfo = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QLabel* lblThinkLucky = nullptr;
    QLabel* Label1 = nullptr;
    LinkLabel* lblCompany = nullptr;
    // Every panel: one for each built-in lottery, then one for each slot for the games
    // without artwork of their own.
    std::vector<LotteryPanel*> m_panels;
    std::array<LotteryPanel*, 5> m_gamePanels{};
    // The games without artwork whose numbers are shown, wherever their panel is.
    QSet<QString> m_shownGames;

    QMenu* mnuLottery = nullptr;
};

} // namespace vexa
