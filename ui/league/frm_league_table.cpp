#include "ui/league/frm_league_table.h"

#include "catalogue/catalogue.h"
#include "catalogue/league_order.h"
#include "catalogue/rules.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "shell/open_url.h"
#include "ui/common/dialog_support.h"
#include "ui/common/kept_cells.h"
#include "ui/common/kept_labels.h"
#include "ui/common/sorted_lists.h"
#include "ui/common/twips_layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

namespace vexa {

namespace {

// Client area, in twips.
constexpr int ClientWidth = 5850;
constexpr int ClientHeight = 4785;
constexpr int OddsColumnWidth = 1530;

enum SortBy { ByOdds = 0, ByLottery = 1 };

// The syndicate's own row, always the first under the header.
const QString SyndicateOdds = QStringLiteral("1 in 4");

} // namespace

const frmLeagueTable::Order& frmLeagueTable::LotteryOrder()
{
    static const Order order{"649",          "bc49",       "quebec",      "euromillions",
                             "dailyplay",    "uklotto",    "thunderball", "pick",
                             "superlotto",   "colorado",   "connecticut", "fantasy5",
                             "floridalotto", "megamoney",  "play4",       "hotlotto",
                             "illinois",     "indiana",    "louisiana",   "massachusetts",
                             "megamillions", "michigan",   "missouri",    "newjersey",
                             "newyork",      "oregon",     "powerball",   "texaslotto",
                             "megabucks",    "washington", "wisconsin"};
    return order;
}

frmLeagueTable::frmLeagueTable(const SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    SetUpFixedDialog(this, tr("League Table"));
    setObjectName(QStringLiteral("frmLeagueTable"));

    TwipsLayout layout;
    createTable(layout);
    createButtons(layout);
    createChoices(layout);
    layout.apply(this, ClientWidth, ClientHeight);
    grdTable->setColumnWidth(1, layout.x(OddsColumnWidth));
    // The keyboard goes through the table and its choices before the buttons.
    setTabOrder(grdTable, optSortBy[ByLottery]);
    setTabOrder(optSortBy[ByLottery], optSortBy[ByOdds]);
    setTabOrder(optSortBy[ByOdds], chkViewAll);
    setTabOrder(chkViewAll, cmdOK);
    for (QLabel* label : findChildren<QLabel*>())
        KeepPainted(label);

    Form_Load();
}

frmLeagueTable::~frmLeagueTable() = default;

void frmLeagueTable::createTable(TwipsLayout& layout)
{
    layout.place(
        NewLabel(this, QStringLiteral("lblTitle"), tr("Lottery League Table"), DialogFont()), 120,
        240, 2175, 255, TwipsLayout::Fit::Text);

    grdTable = new QTableWidget(0, 2, this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setItemDelegate(new KeptCellsDelegate(grdTable));
    grdTable->setHorizontalHeaderLabels({tr("Lottery"), tr("Overall Odds")});
    grdTable->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdTable->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    grdTable->horizontalHeader()->setSectionsClickable(false);
    grdTable->horizontalHeader()->setHighlightSections(false);
    // The title column takes what the odds column and a scroll bar leave.
    grdTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    grdTable->verticalHeader()->hide();
    grdTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdTable->verticalHeader()->setDefaultSectionSize(grdTable->fontMetrics().height() + 5);
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control, not from cell to cell; the arrow keys move in the table.
    grdTable->setTabKeyNavigation(false);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->setAlternatingRowColors(true);
    grdTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdTable->setWordWrap(false);
    layout.place(grdTable, 120, 480, 4125, 3855);
    // Room for the widest title beside the odds column and a scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdTable);
    layout.require(4125 - OddsColumnWidth,
                   WidestLotteryTitle(DialogFont()) + scrollBar + 2 * grdTable->frameWidth() + 12);
}

void frmLeagueTable::createButtons(TwipsLayout& layout)
{
    const auto button = [&](const char* name, const QString& text, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        layout.place(b, 4440, top, 1215, 375, TwipsLayout::Fit::Text);
        return b;
    };
    cmdOK = button("cmdOK", tr("OK"), 480);
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", tr("Cancel"), 960);
    cmdHelp = button("cmdHelp", tr("&Help"), 1680);
    connect(cmdOK, &QPushButton::clicked, this, &frmLeagueTable::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLeagueTable::cmdHelp_Click);

    layout.place(NewCompanyLink(this), 3840, 4440, 1770, 195, TwipsLayout::Fit::Text);
}

void frmLeagueTable::createChoices(TwipsLayout& layout)
{
    auto* frame = new QGroupBox(tr("Sort By..."), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    layout.place(frame, 4440, 2520, 1215, 1815);

    optSortBy[ByLottery] = new QRadioButton(tr("Lottery"), frame);
    optSortBy[ByLottery]->setObjectName(QStringLiteral("optSortBy_1"));
    layout.place(optSortBy[ByLottery], 120, 480, 855, 255, TwipsLayout::Fit::Text);
    optSortBy[ByOdds] = new QRadioButton(tr("Odds"), frame);
    optSortBy[ByOdds]->setObjectName(QStringLiteral("optSortBy_0"));
    layout.place(optSortBy[ByOdds], 120, 840, 735, 255, TwipsLayout::Fit::Text);
    for (int index : {ByOdds, ByLottery}) {
        // toggled, unlike clicked, also reports a choice the window makes.
        connect(optSortBy[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSortBy_Click(index);
        });
    }

    chkViewAll = new QCheckBox(tr("Include ALL Lotteries"), this);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout.place(chkViewAll, 120, 4440, 1935, 255, TwipsLayout::Fit::Text);
    connect(chkViewAll, &QCheckBox::toggled, this, &frmLeagueTable::chkViewAll_Click);
}

void frmLeagueTable::Form_Load()
{
    bViewAll = ToTruthValue(m_store.read(ini::SectionOdds, ini::KeyViewAll)).value_or(false);
    chkViewAll->setChecked(bViewAll);

    // A missing or unreadable order reads as 0, and so does any number the window never
    // writes: the table then opens in the odds order rather than with no order at all.
    // Neither option is selected yet, so selecting one always runs its click handler, which
    // fills the table in that order; filling once more here would only repeat it.
    const double sortBy = ToLeadingNumber(m_store.read(ini::SectionLeague, ini::KeySortBy));
    optSortBy[sortBy == 1.0 ? ByLottery : ByOdds]->setChecked(true);
}

void frmLeagueTable::FillTableByOdds()
{
    FillTable(OddsOrderOf(colLotteries, TierStructuresInForce));
}

void frmLeagueTable::FillTableByLottery()
{
    QStringList order;
    for (const char* key : LotteryOrder())
        order.append(QLatin1String(key));
    // A game the list does not hold (one a rules file defines) takes its place by its title,
    // as in the other windows' lists.
    for (const Lotto* lottery : colLotteries) {
        if (order.contains(lottery->Key()))
            continue;
        const int place = SortedPlace(
            int(order.size()),
            [&order](int i) {
                const Lotto* listed = colLotteries.Find(order[i]);
                return listed ? listed->Title() : QString();
            },
            lottery->Title());
        order.insert(place, lottery->Key());
    }
    FillTable(order);
}

void frmLeagueTable::FillTable(const QStringList& order)
{
    grdTable->setRowCount(0);
    AppendRow(SyndicateEntry, SyndicateOdds);
    for (const QString& key : order) {
        if (const Lotto* lottery = colLotteries.Find(key))
            AddTableRow(*lottery);
    }
}

void frmLeagueTable::AddTableRow(const Lotto& lottery)
{
    if (!lottery_settings::PlayedAsNumberOrNot(m_store, lottery.Key()) && !bViewAll)
        return;
    // An ended game has no odds to rank by: it is listed last, marked with its year.
    AppendRow(lottery.Title(), lottery.EndedOn().isValid()
                                   ? QStringLiteral("ended %1").arg(lottery.EndedOn().year())
                                   : lottery.OddsOverall());
    const int row = grdTable->rowCount() - 1;
    for (int column = 0; column < 2; ++column)
        grdTable->item(row, column)->setToolTip(RulesStatus(lottery));
}

void frmLeagueTable::AppendRow(const QString& title, const QString& odds)
{
    const int row = grdTable->rowCount();
    grdTable->insertRow(row);
    grdTable->setItem(row, 0, new QTableWidgetItem(title));
    auto* oddsItem = new QTableWidgetItem(odds);
    oddsItem->setTextAlignment(Qt::AlignCenter);
    grdTable->setItem(row, 1, oddsItem);
}

void frmLeagueTable::chkViewAll_Click(bool ticked)
{
    bViewAll = ticked;
    // While the window loads no order is chosen yet; choosing one fills the table.
    if (!optSortBy[ByOdds]->isChecked() && !optSortBy[ByLottery]->isChecked())
        return;
    if (optSortBy[ByOdds]->isChecked())
        FillTableByOdds();
    else
        FillTableByLottery();
}

void frmLeagueTable::optSortBy_Click(int index)
{
    if (index == ByOdds)
        FillTableByOdds();
    else
        FillTableByLottery();
}

void frmLeagueTable::cmdOK_Click()
{
    const auto digit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    if (SaveSettings(
            this, m_store,
            {{ini::SectionOdds, ini::KeyViewAll, digit(chkViewAll->isChecked())},
             {ini::SectionLeague, ini::KeySortBy, digit(!optSortBy[ByOdds]->isChecked())}}))
        accept();
}

void frmLeagueTable::cmdHelp_Click()
{
    OpenPage(this, QStringLiteral("league.html"));
}

void frmLeagueTable::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

} // namespace vexa
