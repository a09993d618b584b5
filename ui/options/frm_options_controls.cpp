// How the options dialog builds itself: its tabs, lists, arrows and buttons, laid out in twips.
#include "ui/options/frm_options.h"

#include "catalogue/lottery_table.h"
#include "catalogue/rules.h"
#include "ui/common/dialog_support.h"
#include "ui/common/kept_cells.h"
#include "ui/common/sorted_lists.h"
#include "ui/common/twips_layout.h"
#include "ui/options/list_painting.h"

#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace vexa {

namespace {

// Client area and the tabbed container, in twips.
constexpr int ClientWidth = 6600;
constexpr int ClientHeight = 4215;
constexpr QRect TabBox(120, 240, 6375, 3255);

// Where the page of a tabbed container starts, seen from the container's top left corner.
QPoint PageOrigin(QTabWidget* tabs, QSize size)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(QPoint(0, 0), size);
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.tabBarSize = tabs->tabBar()->sizeHint();
    option.tabBarRect = QRect(QPoint(0, 0), option.tabBarSize);
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).topLeft();
}

// "1 game", "4 games".
QString games(int n)
{
    return n == 1 ? QStringLiteral("1 game") : QStringLiteral("%1 games").arg(n);
}

} // namespace

frmOptions::frmOptions(const SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    SetUpFixedDialog(this, tr("Options"));
    setObjectName(QStringLiteral("frmOptions"));

    TwipsLayout layout;
    createViewTab(layout);
    createRulesTab(layout);
    createButtons(layout);
    layout.apply(this, ClientWidth, ClientHeight);

    Form_Load();
}

frmOptions::~frmOptions() = default;

void frmOptions::createViewTab(TwipsLayout& layout)
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabView"));
    SSTab1->addTab(page, tr("View"));
    layout.place(SSTab1, TabBox.x(), TabBox.y(), TabBox.width(), TabBox.height());

    // The controls of the tab are placed from the container's corner, tab strip included.
    layout.setOffset(
        -PageOrigin(SSTab1, layout.rect(0, 0, TabBox.width(), TabBox.height()).size()));

    lblPlayed = NewLabel(page, QStringLiteral("lblPlayed"), tr("Played (5 max.)"), DialogFont());
    layout.placeAt(lblPlayed, 120, 600);
    lstPlayed = new ListBox(page);
    lstPlayed->setObjectName(QStringLiteral("lstPlayed"));
    lblPlayed->setBuddy(lstPlayed);
    layout.place(lstPlayed, 120, 840, 2775, 1620);

    QLabel* notPlayed = NewLabel(page, QStringLiteral("Label2"), tr("Not Played"), DialogFont());
    layout.placeAt(notPlayed, 3480, 600);
    lstNotPlayed = new SortedListWidget(page);
    lstNotPlayed->setObjectName(QStringLiteral("lstNotPlayed"));
    notPlayed->setBuddy(lstNotPlayed);
    layout.place(lstNotPlayed, 3480, 840, 2775, 2205);

    // Both lists are wide enough for every title beside a scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstNotPlayed);
    layout.require(2775, WidestLotteryTitle(DialogFont()) + scrollBar +
                             2 * lstNotPlayed->frameWidth() + 10);
    for (QListWidget* list : {lstPlayed, static_cast<QListWidget*>(lstNotPlayed)}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true); // one line of text each: no need to measure them all
        // itemSelectionChanged, unlike itemClicked, also reports a selection the dialog makes.
        connect(list, &QListWidget::itemSelectionChanged, this, &frmOptions::CheckButtons);
        list->setItemDelegate(new KeptCellsDelegate(list));
        new SelectionRepaintOnActivation(list);
    }

    cmdAdd = createArrowButton(page, layout, "cmdAdd", "left", tr("Play the selected lottery"),
                               3000, 1080);
    cmdRemove = createArrowButton(page, layout, "cmdRemove", "right",
                                  tr("Stop playing the selected lottery"), 3000, 1560);
    cmdUp = createArrowButton(page, layout, "cmdUp", "up", tr("Move up"), 2040, 2640);
    cmdDown = createArrowButton(page, layout, "cmdDown", "down", tr("Move down"), 2520, 2640);
    connect(cmdAdd, &QPushButton::clicked, this, &frmOptions::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmOptions::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmOptions::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmOptions::cmdDown_Click);
    // A double click on an entry moves it across, as its arrow button would when it can.
    const auto moveWith = [](QPushButton* arrow) {
        return [arrow] {
            if (arrow->isEnabled())
                arrow->click();
        };
    };
    connect(lstNotPlayed, &QListWidget::itemDoubleClicked, this, moveWith(cmdAdd));
    connect(lstPlayed, &QListWidget::itemDoubleClicked, this, moveWith(cmdRemove));

    // Right-aligned so that it ends where it was meant to, beside the Up button, in any type.
    QLabel* orderBy = NewLabel(page, QStringLiteral("Label3"), tr("Order by..."), DialogFont());
    orderBy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.place(orderBy, 120, 2760, 1815, 255);

    layout.setOffset({});
}

void frmOptions::createRulesTab(TwipsLayout& layout)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabRules"));
    SSTab1->addTab(page, tr("Rules"));
    layout.setOffset(
        -PageOrigin(SSTab1, layout.rect(0, 0, TabBox.width(), TabBox.height()).size()));

    const QString updated = UpdatedRulesFile(m_store);
    const UpdatedRulesSummary shipped = SummariseUpdatedRules(updated);
    const bool installed = shipped.asOf.isValid();
    chkUpdatedRules = new QCheckBox(installed ? tr("Use &updated game rules where available")
                                              : tr("Use &updated game rules (none are installed)"),
                                    page);
    chkUpdatedRules->setObjectName(QStringLiteral("chkUpdatedRules"));
    chkUpdatedRules->setFont(DialogFont());
    chkUpdatedRules->setEnabled(installed);
    layout.place(chkUpdatedRules, 120, 480, 6015, 375, TwipsLayout::Fit::Text);

    // What the shipped file holds, and what it does not: games it leaves alone were not
    // checked, whatever its date.
    QString holds;
    if (installed) {
        const int unchecked = LotteryCount - shipped.changed - shipped.ended - shipped.confirmed;
        holds = tr("The shipped file, checked on %1, changes %2 and marks %3 as ended")
                    .arg(RulesDateText(shipped.asOf), games(shipped.changed))
                    .arg(shipped.ended);
        if (shipped.added > 0)
            holds += tr(", adds %1, not played until you choose them")
                         .arg(shipped.added == 1 ? tr("1 new game")
                                                 : tr("%1 new games").arg(shipped.added));
        if (shipped.confirmed > 0)
            holds += tr(", and confirm %1 unchanged").arg(shipped.confirmed);
        holds += tr("; the other %1 keep the catalogue's rules, not checked since. ")
                     .arg(games(unchecked));
    }
    QLabel* what = NewLabel(
        page, QStringLiteral("lblRulesNote"),
        holds + tr("Ticked, those games draw and show their odds by the updated rules in every "
                   "window and in vexa-pick.\n\nYour own rules.ini beside the settings applies on "
                   "top either way; it is read again when you press OK. Help tells where both "
                   "files are and how to write your own."),
        DialogFont());
    what->setWordWrap(true);
    what->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    what->setToolTip(tr("Shipped rules: %1\nYour rules: %2")
                         .arg(QDir::toNativeSeparators(updated),
                              QDir::toNativeSeparators(UserRulesFile(m_store))));
    layout.place(what, 420, 900, 5715, 2040);
    layout.setOffset({});
}

QPushButton* frmOptions::createArrowButton(QWidget* page, TwipsLayout& layout, const char* name,
                                           const char* picture, const QString& toolTip, int left,
                                           int top)
{
    auto* button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(SvgPicture(QStringLiteral(":/arrows/%1.svg").arg(QLatin1String(picture)),
                                     QSize(16, 16), this)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    layout.place(button, left, top, 375, 375);
    return button;
}

void frmOptions::createButtons(TwipsLayout& layout)
{
    const auto button = [&](const char* name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        layout.place(b, left, 3720, 1215, 375, TwipsLayout::Fit::Text);
        return b;
    };
    cmdOK = button("cmdOK", tr("OK"), 2640);
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", tr("Cancel"), 3960);
    cmdHelp = button("cmdHelp", tr("&Help"), 5280);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmOptions::cmdHelp_Click);
}

} // namespace vexa
