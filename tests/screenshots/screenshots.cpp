// Makes the pictures of every window that the README shows. Run by scripts/screenshots.sh
// under Xvfb; writes one PNG per window into the folder given as its argument. With --dark
// the windows wear a dark desktop theme, with --font-pt N the desktop font is N points; with
// --artwork it also draws every badge and panel emblem on one sheet, artwork.png; with
// --odds-of TITLE the odds window shows that lottery rather than Powerball.
#include "catalogue/catalogue.h"
#include "shell/frm_about.h"
#include "shell/frm_splash.h"
#include "ui/common/game_artwork.h"
#include "ui/league/frm_league_table.h"
#include "ui/main/frm_vavoz_ozivi.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include "support/desktop_look.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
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

// Games a rules file might define, drawn as such a game's badge and panel are: long and short
// names and regions, with and without a colour of their own.
const std::array<vexa::GameLook, 8> SampleLooks{{
    {QStringLiteral("eurojackpot"), QStringLiteral("Europe"), QStringLiteral("Eurojackpot"),
     QColor(0xc8, 0x9b, 0x1a)},
    {QStringLiteral("lottomax"), QStringLiteral("Canada"), QStringLiteral("Lotto Max"), QColor()},
    {QStringLiteral("setforlife"), QStringLiteral("UK"), QStringLiteral("Set For Life"),
     QColor(0x0f, 0x76, 0x6e)},
    {QStringLiteral("dailygrand"), QStringLiteral("Canada"), QStringLiteral("Daily Grand"),
     QColor(0x1f, 0x6f, 0xb2)},
    {QStringLiteral("lotto6aus49"), QStringLiteral("Germany"), QStringLiteral("Lotto 6aus49"),
     QColor(0xe3, 0x00, 0x0f)},
    {QStringLiteral("x"), QStringLiteral("USA"), QStringLiteral("X"), QColor(0x55, 0x55, 0x55)},
    {QStringLiteral("longest"), QStringLiteral("United Kingdom and Ireland"),
     QStringLiteral("Superlative Thunderstruck Megamillions"), QColor()},
    {QStringLiteral("oneword"), QStringLiteral("Switzerland"),
     QStringLiteral("Schweizerzahlenlottospiel"), QColor(0x7c, 0x3a, 0xed)},
}};

// Every badge of the odds window and the left end of every panel, at the screen's scale,
// then the badges and panels of a few games a rules file might define.
bool SaveArtwork(const QDir& dir)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QStringList logos = QDir(QStringLiteral(":/logos")).entryList({QStringLiteral("*.svg")});
    const QStringList panels =
        QDir(QStringLiteral(":/panels")).entryList({QStringLiteral("*.svg")});
    constexpr QSize Logo(66, 50);
    constexpr QSize Panel(378, 54);
    constexpr int LogoColumns = 8;
    constexpr int PanelColumns = 4;
    constexpr int PanelShown = 200;
    const int logoRows = int((logos.size() + LogoColumns - 1) / LogoColumns);
    const int panelRows = int((panels.size() + PanelColumns - 1) / PanelColumns);
    const int sampleRows = int((SampleLooks.size() + PanelColumns - 1) / PanelColumns);
    const int sampleTop = logoRows * (Logo.height() + 4) + 8 + panelRows * (Panel.height() + 4) + 8;
    const QSize sheet(std::max(LogoColumns * (Logo.width() + 4), PanelColumns * (PanelShown + 4)),
                      sampleTop + (Logo.height() + 4) + sampleRows * (Panel.height() + 4));
    QImage image(sheet * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < logos.size(); ++i) {
        QSvgRenderer logo(QStringLiteral(":/logos/") + logos.at(i));
        logo.render(&painter, QRectF(QPointF((i % LogoColumns) * (Logo.width() + 4),
                                             (i / LogoColumns) * (Logo.height() + 4)),
                                     Logo));
    }
    const int panelTop = logoRows * (Logo.height() + 4) + 8;
    for (int i = 0; i < panels.size(); ++i) {
        QSvgRenderer panel(QStringLiteral(":/panels/") + panels.at(i));
        const QPointF at((i % PanelColumns) * (PanelShown + 4),
                         panelTop + (i / PanelColumns) * (Panel.height() + 4));
        painter.save();
        painter.setClipRect(QRectF(at, QSizeF(PanelShown, Panel.height())));
        panel.render(&painter, QRectF(at, Panel));
        painter.restore();
    }
    for (int i = 0; i < int(SampleLooks.size()); ++i) {
        vexa::DrawGameBadge(painter,
                            QRectF(QPointF(i * (Logo.width() + 4), sampleTop), QSizeF(Logo)),
                            SampleLooks[size_t(i)]);
        const QPointF at((i % PanelColumns) * (PanelShown + 4),
                         sampleTop + Logo.height() + 4 + (i / PanelColumns) * (Panel.height() + 4));
        painter.save();
        painter.setClipRect(QRectF(at, QSizeF(PanelShown, Panel.height())));
        vexa::DrawGamePanel(painter, QRectF(at, QSizeF(Panel)), SampleLooks[size_t(i)]);
        painter.restore();
    }
    painter.end();
    const QString path = dir.filePath(QStringLiteral("artwork.png"));
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString program = args.takeFirst();
    bool understood = true;
    const bool artwork = args.removeAll(QStringLiteral("--artwork")) > 0;
    if (args.removeAll(QStringLiteral("--dark")) > 0)
        vexa::test::UseDarkDesktop();
    if (const qsizetype at = args.indexOf(QStringLiteral("--font-pt")); at >= 0) {
        const double points = args.value(at + 1).toDouble(&understood);
        if (understood)
            vexa::test::UseDesktopFont(points);
        args.remove(at, 2);
    }
    QString oddsOf = QStringLiteral("USA: Powerball");
    if (const qsizetype at = args.indexOf(QStringLiteral("--odds-of")); at >= 0) {
        understood = at + 1 < args.size();
        oddsOf = args.value(at + 1);
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
    }
    if (!understood || args.size() != 1) {
        std::fprintf(stderr,
                     "usage: %s [--dark] [--font-pt POINTS] [--artwork] [--odds-of TITLE] "
                     "OUTPUT_FOLDER\n",
                     qPrintable(program));
        return 2;
    }
    QDir dir(args.at(0));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }
    bool ok = true;
    if (artwork)
        ok &= SaveArtwork(dir);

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
        vexa::frmOdds odds;
        ok &= Save(&odds, dir, QStringLiteral("odds-syndicate"));
    }
    {
        vexa::frmOdds odds(vexa::SettingsStore::forApplication(), oddsOf);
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
