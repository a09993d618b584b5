// Makes the pictures of every window that the README shows. Run by scripts/screenshots.sh
// under Xvfb; writes one PNG per window into the folder given as its argument.
#include "catalogue/catalogue.h"
#include "shell/frm_about.h"
#include "shell/frm_splash.h"
#include "ui/league/frm_league_table.h"
#include "ui/main/frm_vavoz_ozivi.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool Save(QWidget* window, const QDir& dir, const QString& name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QTest::qWait(300); // let pictures and fonts settle
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // VEXA_SCREENSHOT_DARK=1: the windows in a dark palette, as on a desktop set to dark.
    if (qEnvironmentVariableIntValue("VEXA_SCREENSHOT_DARK") == 1) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 64));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
        dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
        QApplication::setPalette(dark);
    }
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", qPrintable(args.value(0)));
        return 2;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }
    bool ok = true;

    {
        auto* splash = new vexa::frmSplash([] { return nullptr; });
        ok &= Save(splash, dir, QStringLiteral("splash"));
        delete splash;
    }
    {
        vexa::frmAbout about;
        ok &= Save(&about, dir, QStringLiteral("about"));
    }

    // The windows read the settings file beside this program, the build's own copy. The main
    // window loads the catalogue the dialogs use too.
    vexa::frmVavozOzivi mainWindow;
    mainWindow.show();
    if (auto* thinkLucky = mainWindow.findChild<QPushButton*>(QStringLiteral("cmdGenerate")))
        thinkLucky->click();
    ok &= Save(&mainWindow, dir, QStringLiteral("main-window"));
    {
        vexa::strSelectedLottery = QStringLiteral("r-Ederovo");
        vexa::frmOdds odds;
        ok &= Save(&odds, dir, QStringLiteral("odds-syndicate"));
    }
    {
        vexa::strSelectedLottery = QStringLiteral("USA: Powerball");
        vexa::frmOdds odds;
        ok &= Save(&odds, dir, QStringLiteral("odds"));
    }
    {
        vexa::frmLeagueTable league;
        ok &= Save(&league, dir, QStringLiteral("league"));
    }
    {
        vexa::frmOptions options;
        ok &= Save(&options, dir, QStringLiteral("options"));
        if (auto* tabs = options.findChild<QTabWidget*>(QStringLiteral("SSTab1")))
            tabs->setCurrentIndex(1);
        ok &= Save(&options, dir, QStringLiteral("options-rules"));
    }
    return ok ? 0 : 1;
}
