// The main window's menus and the commands behind them and its keys: the secondary windows,
// the end of the program, and copying the numbers on show.
#include "ui/main/frm_vavoz_ozivi.h"

#include "catalogue/catalogue.h"
#include "catalogue/pick_text.h"
#include "shell/frm_about.h"
#include "shell/open_url.h"
#include "ui/league/frm_league_table.h"
#include "ui/main/lottery_panel.h"
#include "ui/main/rules_support.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace vexa {

namespace {
const QString FileCaption = QStringLiteral("&File");
const QString LotteryCaption = QStringLiteral("&Lottery");
const QString ToolsCaption = QStringLiteral("&Tools");
const QString FreeCaption = QStringLiteral("F&ree");
const QString HelpCaption = QStringLiteral("&Help");
} // namespace

QStringList frmVavozOzivi::menuCaptions()
{
    return {FileCaption, LotteryCaption, ToolsCaption, FreeCaption, HelpCaption};
}

void frmVavozOzivi::createMenus()
{
    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                auto command) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, command);
        return item;
    };

    QMenu* mnuFile = addMenu("mnuFile", FileCaption);
    addItem(mnuFile, "mnuExit", QStringLiteral("E&xit"), [this] { endProgram(); });

    mnuLottery = addMenu("mnuLottery", LotteryCaption);
    addItem(mnuLottery, "mnuOdds", QStringLiteral("&Odds of Winning..."),
            [this] { openOddsWindow(); });
    addItem(mnuLottery, "mnuLeagueTable", QStringLiteral("&League Table..."),
            [this] { openLeagueTable(); });

    QMenu* mnuTools = addMenu("mnuTools", ToolsCaption);
    addItem(mnuTools, "mnuOptions", QStringLiteral("&Options..."), [this] { openOptions(); });

    QMenu* mnuFree = addMenu("mnuFree", FreeCaption);
    addItem(mnuFree, "mnuWin", QStringLiteral("\"Win every week...\""),
            [this] { OpenPage(this, LinkAddress(Link::WinEveryWeek)); });

    QMenu* mnuHelp = addMenu("mnuHelp", HelpCaption);
    addItem(mnuHelp, "mnuContents", QStringLiteral("&Contents..."),
            [this] { OpenPage(this, QStringLiteral("welcome.html")); });
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    addItem(mnuHelp, "mnuAbout", QStringLiteral("&About..."), [this] { openAbout(); });
}

// Each secondary window is made afresh, runs modally and is gone when it closes.
void frmVavozOzivi::openOddsWindow()
{
    frmOdds window(m_settings, strSelectedLottery, this);
    window.exec();
    strSelectedLottery = window.SelectedLottery();
}

void frmVavozOzivi::openLeagueTable()
{
    frmLeagueTable window(m_settings, this);
    window.exec();
}

void frmVavozOzivi::openOptions()
{
    {
        frmOptions window(m_settings, this);
        window.exec();
    }
    // OK or Cancel alike: the panels follow whatever the file now says.
    ApplyPanelLayout();
    // A rules file chosen or left, or one edited while the program ran, is read again.
    if (RulesChangedSinceApplied(m_settings)) {
        // Numbers drawn under the old rules may not exist under the new ones: the lotteries
        // are made afresh and the panels emptied until the next draw.
        const RulesReport rules = InitLotteriesInForce(m_settings);
        ShowAllBalls(false);
        // The games the rules define may have come or gone, and their slots with them.
        ApplyPanelLayout();
        ReportRulesProblems(this, rules, MissingGames());
    }
}

void frmVavozOzivi::openAbout()
{
    frmAbout window(this);
    window.exec();
}

void frmVavozOzivi::endProgram()
{
    // Every event loop ends, a modal one included, and the program with them.
    QCoreApplication::exit(0);
}

bool frmVavozOzivi::IsDrawn(const LotteryPanel& panel)
{
    const QList<BallLabel*>& labels = panel.labels();
    return !labels.isEmpty() &&
           std::none_of(labels.begin(), labels.end(), [](BallLabel* b) { return b->isHidden(); });
}

void frmVavozOzivi::CopyPicks()
{
    // The focused panel alone, or else every visible panel from the top slot down; panels
    // with no numbers yet add nothing.
    std::vector<const LotteryPanel*> panels;
    if (const auto* focused = qobject_cast<const LotteryPanel*>(focusWidget())) {
        panels.push_back(focused);
    } else {
        for (const LotteryPanel* panel : m_panels) {
            if (!panel->isHidden())
                panels.push_back(panel);
        }
        std::stable_sort(panels.begin(), panels.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    }
    QStringList lines;
    for (const LotteryPanel* panel : panels) {
        if (const Lotto* lotto = panel->lottery(); lotto && IsDrawn(*panel))
            lines << PickLine(*lotto);
    }
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

} // namespace vexa
