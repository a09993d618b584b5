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

namespace {

// Client area of the window, in twips.
constexpr int ClientWidth = 8910;
constexpr int ClientHeight = 5505;

} // namespace

frmVavozOzivi::frmVavozOzivi(SettingsStore settings, QWidget* parent)
    : frmVavozOzivi(std::move(settings), ControlsOnly{}, parent)
{
    load();
}

frmVavozOzivi::frmVavozOzivi(SettingsStore settings, ControlsOnly, QWidget* parent)
    : QMainWindow(parent), m_settings(std::move(settings)), m_artwork(ArtworkCache::shared())
{
    setObjectName(QStringLiteral("frmVavozOzivi"));
    // The window opens on the screen the splash was centred on. Naming it before the controls
    // are made also spares each control a search for its window's screen when it sizes its
    // font (some 500 searches, a tenth of the window's load).
    if (QScreen* primary = QGuiApplication::primaryScreen())
        setScreen(primary);
    setWindowTitle(QStringLiteral("Vexa"));
    // A fixed frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());

    createControls();
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmVavozOzivi::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    strSelectedLottery = SyndicateEntry;
    const RulesReport rules = InitLotteriesInForce(m_settings);
    InitPromos();
    bindPanels();
    InitMainWindow();
    ReportRulesProblems(this, rules, MissingGames());
    qCInfo(lcStartup, "main window loaded");
}

frmVavozOzivi::~frmVavozOzivi() = default;

void frmVavozOzivi::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(vexa::FromTwips(ClientWidth), vexa::FromTwips(ClientHeight));
    // The layout was drawn for an 8.25 point font.
    client->setFont(SizedFont(font(), LayoutPoints));
    setCentralWidget(client);

    fraResults = new QGroupBox(ResultsCaption, client);
    fraResults->setObjectName(QStringLiteral("fraResults"));
    fraResults->setGeometry(FromTwips(120, 120, 5895, 4695));

    lblOptions =
        MakeLabel(fraResults, OptionsHint, FromTwips(120, 720, 5655, 195), Qt::AlignHCenter);
    lblOptions->setObjectName(QStringLiteral("lblOptions"));
    // The panels lie over the hint; it shows only where none covers it.
    lblOptions->setProperty("vexaUnderlay", true);
    FitLabelToText(lblOptions);

    createPanels();
    createPromoBox(client);

    cmdGenerate = new QPushButton(GenerateCaption, client);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdGenerate->setGeometry(FromTwips(6120, 4920, 2655, 495));
    cmdGenerate->setFont(SizedFont(client->font(), ButtonPoints, true));
    cmdGenerate->setDefault(true);
    cmdGenerate->setAutoDefault(true);
    connect(cmdGenerate, &QPushButton::clicked, this, &frmVavozOzivi::ThinkLucky);

    lblThinkLucky =
        MakeLabel(client, FreePrizeLine, FromTwips(840, 4920, 5055, 255), Qt::AlignRight);
    lblThinkLucky->setObjectName(QStringLiteral("lblThinkLucky"));
    FitLabelToText(lblThinkLucky);

    // The company link follows "To find out how, just visit..." on the same line; the
    // lead-in ends where the link begins.
    lblCompany = MakeLinkLabel(client, CompanyHost(), FromTwips(3840, 5160, 2010, 195));
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setAccessibleDescription(QStringLiteral("Opens the r-Ederovo guest page"));
    FitLabelToText(lblCompany);
    connect(lblCompany, &LinkLabel::clicked, this, [this] { OpenCompanyPage(this); });

    Label1 = MakeLabel(client, VisitLine,
                       QRect(vexa::FromTwips(1320), vexa::FromTwips(5160),
                             lblCompany->x() - vexa::FromTwips(1320) - 3, vexa::FromTwips(255)),
                       Qt::AlignRight);
    Label1->setObjectName(QStringLiteral("Label1"));
    FitLabelToText(Label1);

    cmdGenerate->setFocus();

    // Ctrl+C copies the numbers on show; it has no menu item of its own.
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("actCopyPicks"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &frmVavozOzivi::CopyPicks);
    addAction(copy);
}

void frmVavozOzivi::InitMainWindow()
{
    ShowPromo(PromoMode::Random);
    ShowAllBalls(false);
    ApplyPanelLayout();
}

QWidget* frmVavozOzivi::FindControl(const QString& name) const
{
    // An empty name would match any control: a game without artwork has no panel of its own.
    return name.isEmpty() ? nullptr : findChild<QWidget*>(name);
}

void frmVavozOzivi::placeInTabOrder()
{
    // The keyboard follows the eye: the panels from top to bottom (hidden ones are passed
    // over), then the message box's link and buttons, "Think Lucky", and the company link below.
    std::vector<QWidget*> chain(m_panels.begin(), m_panels.end());
    std::stable_sort(chain.begin(), chain.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    chain.insert(chain.end(), {lblMoreInfo, cmdPrevious, cmdNext, cmdGenerate, lblCompany});
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void frmVavozOzivi::ThinkLucky()
{
    // The numbers go and come back with new values; nothing is painted in between, so
    // hiding them first would change nothing on the screen and only queue repaints.
    ShowPromo(PromoMode::Random);
    ReleaseAllBalls();
    for (const Lotto* lotto : colLotteries)
        DisplayLotteryBalls(*lotto);
    ShowAllBalls(true);
}

void frmVavozOzivi::keyPressEvent(QKeyEvent* event)
{
    // Enter presses "Think Lucky" unless a button with the focus took it first.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        cmdGenerate->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmVavozOzivi::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* here = screen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            here->availableGeometry()));
    }
    QMainWindow::showEvent(event);
}

void frmVavozOzivi::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // A drawing off-screen before the window is shown is no frame of it.
    if (!m_painted && isVisible()) {
        m_painted = true;
        // Reported once the whole first frame, children included, is on the screen.
        QMetaObject::invokeMethod(
            this, [] { qCInfo(lcStartup, "first paint"); }, Qt::QueuedConnection);
    }
}

} // namespace vexa
