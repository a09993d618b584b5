#include "ui/odds/frm_odds.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "shell/open_url.h"
#include "ui/common/dialog_support.h"
#include "ui/common/game_artwork.h"
#include "ui/common/kept_labels.h"
#include "ui/common/label_size.h"
#include "ui/common/sorted_lists.h"
#include "ui/common/twips_layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace vexa {

namespace {

// Client area, in twips.
constexpr int ClientWidth = 6390;
constexpr int ClientHeight = 7275;

// The tier table: rows 240 twips apart from 480; the odds column at 3600.
constexpr int TierTop = 480;
constexpr int TierPitch = 240;
constexpr int OddsLeft = 3600;
constexpr int LeaderWidth = 3345;
constexpr int TierLeaderStops = 74;
// Pixels between the end of a leader and the odds after it.
constexpr int OddsGap = 4;
// Height of a row of 12 point type, in twips.
constexpr int OverallRowHeight = 285;

constexpr int LeaderLeft(int row)
{
    if (row == 1)
        return 840;
    if (row >= 8)
        return 480;
    return 600;
}

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// What the page says above the tiers: the game and how it is played, or when it ended; then,
// for rules other than the catalogue's, whose rules they are.
QString PageText(const Lotto& lottery)
{
    if (lottery.EndedOn().isValid())
        return QStringLiteral("%1 ended on %2: there are no more draws. The odds below are those "
                              "it was last played by.")
            .arg(lottery.Name(), RulesDateText(lottery.EndedOn()));
    QString text = lottery.Description() + QLatin1Char(' ') + lottery.Rules();
    if (QString status = RulesStatus(lottery); status != QLatin1String("catalogue rules")) {
        status[0] = status[0].toUpper();
        text += QLatin1Char(' ') + status + QLatin1Char('.');
    }
    return text;
}

} // namespace

frmOdds::frmOdds(const SettingsStore& store, QWidget* parent)
    : frmOdds(store, SyndicateEntry, parent)
{}

frmOdds::frmOdds(const SettingsStore& store, const QString& selected, QWidget* parent)
    : QDialog(parent), m_store(store), strSelectedLottery(selected)
{
    SetUpFixedDialog(this, tr("Odds Of Winning"));
    setObjectName(QStringLiteral("frmOdds"));

    TwipsLayout layout;
    createSelector(layout);
    createSyndicatePage(layout);
    createLotteryPage(layout);
    createButtons(layout);
    layout.apply(this, ClientWidth, ClientHeight);

    // Every tier's odds label reaches at least to the end of its leader, so no full stop
    // shows after a short odds text.
    for (int i = 0; i < TierRows; ++i)
        lblOdds[i]->setMinimumWidth(lblLine[i]->geometry().right() + 1 - lblOdds[i]->x());
    for (QLabel* label : findChildren<QLabel*>())
        KeepPainted(label);

    Form_Load();
}

frmOdds::~frmOdds() = default;

void frmOdds::createSelector(TwipsLayout& layout)
{
    QLabel* caption =
        NewLabel(this, QStringLiteral("lblSelect"), tr("Select a Lottery"), DialogFont());
    layout.place(caption, 120, 240, 2175, 255, TwipsLayout::Fit::Text);

    cboSelect = new SortedComboBox(this);
    cboSelect->setObjectName(QStringLiteral("cboSelect"));
    cboSelect->setEditable(false);
    cboSelect->setMaxVisibleItems(16);
    caption->setBuddy(cboSelect);
    layout.place(cboSelect, 120, 480, 3975, 315, TwipsLayout::Fit::Height);
    // currentIndexChanged, unlike activated, also reports a selection the window makes.
    connect(cboSelect, &QComboBox::currentIndexChanged, this, &frmOdds::cboSelect_Click);

    chkViewAll = new QCheckBox(tr("Include ALL Lotteries"), this);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout.place(chkViewAll, 4320, 600, 1935, 255, TwipsLayout::Fit::Text);
    // toggled, unlike clicked, also reports a change the window makes.
    connect(chkViewAll, &QCheckBox::toggled, this, &frmOdds::chkViewAll_Click);
}

void frmOdds::createSyndicatePage(TwipsLayout& layout)
{
    fraElottery = new QGroupBox(tr("r-Ederovo Advantage"), this);
    fraElottery->setObjectName(QStringLiteral("fraElottery"));
    layout.place(fraElottery, 120, 960, 6135, 5415);

    auto* logo = new QLabel(fraElottery);
    logo->setObjectName(QStringLiteral("Picture12"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(imgLottery(1));
    layout.place(logo, 240, 360, 1050, 810);

    const auto paragraph = [&](const char* name, const QString& text, QRect box) {
        QLabel* label = NewLabel(fraElottery, QLatin1String(name), text, DialogFont());
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout.place(label, box.x(), box.y(), box.width(), box.height());
    };
    const auto heading = [&](const char* name, const QString& text, int top) {
        layout.placeAt(
            NewLabel(fraElottery, QLatin1String(name), text, DialogFont(8.25, true, true)), 240,
            top);
    };

    paragraph("lblSyndicate",
              tr("An online syndicate based on the UK National Lotto & EuroMillions that "
                 "greatly improves your chances of winning more cash prizes, more often due "
                 "to their unique multi-win system."),
              QRect(1440, 360, 4575, 1095));
    heading("lblSyndicateLotto", tr("UK National Lotto"), 1560);
    paragraph("lblSyndicateLottoText",
              tr("The r-ederovo syndicate system gives you a huge 702% greater chance of "
                 "scooping the jackpot over playing the normal way. What this means is your "
                 "chances of winning a cash prize jump from 1 in 54, to an amazing 1 in 13."),
              QRect(240, 1800, 5655, 855));
    createOverallRow(fraElottery, layout, {QStringLiteral("Lotto"), 2640, 240, 1095, 55, 4080},
                     tr("1 in 13"));
    heading("lblSyndicateEuro", tr("EuroMillions"), 3240);
    paragraph("lblSyndicateEuroText",
              tr("The r-ederovo syndicate system works in a similar way with the EuroMillions "
                 "but with an even greater advantage - a whopping 3,600% greater chance of "
                 "scooping the jackpot over playing the normal way. This means your chances "
                 "of winning a cash prize jump from 1 in 24, to a truly staggering 1 in 4."),
              QRect(240, 3480, 5655, 975));
    createOverallRow(fraElottery, layout, {QStringLiteral("Euro"), 4560, 240, 1185, 52, 4080},
                     tr("1 in 4"));
}

// A row "Overall odds of a prize ........ 1 in n". The leader runs up to the odds; the
// texts, drawn over it on the page's own background, interrupt it.
QLabel* frmOdds::createOverallRow(QWidget* page, TwipsLayout& layout, const OverallRow& row,
                                  const QString& odds)
{
    const QFont big = DialogFont(12, true);
    QLabel* leader =
        NewLeader(page, QStringLiteral("lblLine") + row.suffix, row.leaderStops, DialogFont(9.75));
    layout.place(leader, row.leaderLeft, row.top, row.oddsLeft - row.leaderLeft, OverallRowHeight);

    QLabel* match =
        NewLabel(page, QStringLiteral("lblMatch") + row.suffix, tr("Overall odds of a prize"), big);
    match->setAutoFillBackground(true);
    layout.placeAt(match, row.matchLeft, row.top);

    QLabel* value = NewLabel(page, QStringLiteral("lblOdds") + row.suffix, odds, big);
    value->setAutoFillBackground(true);
    value->setContentsMargins(OddsGap, 0, 0, 0);
    layout.setOffset({-OddsGap, 0});
    layout.placeAt(value, row.oddsLeft, row.top);
    layout.setOffset({});
    return value;
}

void frmOdds::createLotteryPage(TwipsLayout& layout)
{
    fraLottery = new QGroupBox(this);
    fraLottery->setObjectName(QStringLiteral("fraLottery"));
    layout.place(fraLottery, 120, 960, 6135, 5415);

    picLottery = new QLabel(fraLottery);
    picLottery->setObjectName(QStringLiteral("picLottery"));
    picLottery->setAlignment(Qt::AlignCenter);
    layout.place(picLottery, 240, 360, 1050, 810);

    lblDescription =
        NewLabel(fraLottery, QStringLiteral("lblDescription"), QString(), DialogFont());
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.place(lblDescription, 1440, 360, 4575, 1095);

    // The tier table, on a white card.
    auto* table = new QFrame(fraLottery);
    table->setObjectName(QStringLiteral("Picture4"));
    table->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QPalette white = table->palette();
    white.setColor(QPalette::Window, white.color(QPalette::Base));
    table->setPalette(white);
    table->setAutoFillBackground(true);
    layout.place(table, 600, 1320, 5175, 3975);

    const QFont heading = DialogFont(8.25, true, true);
    layout.placeAt(NewLabel(table, QStringLiteral("lblMatchHeading"), tr("Match"), heading), 120,
                   120);
    layout.placeAt(NewLabel(table, QStringLiteral("lblOddsHeading"), tr("Odds"), heading), OddsLeft,
                   120);

    const QFont tier = DialogFont(9.75);
    for (int i = 0; i < TierRows; ++i) {
        const int top = TierTop + TierPitch * i;
        lblLine[i] = NewLeader(table, Indexed("lblLine", i), TierLeaderStops, tier);
        layout.place(lblLine[i], LeaderLeft(i), top, LeaderWidth, TierPitch);
        lblMatch[i] = NewLabel(table, Indexed("lblMatch", i), QString(), tier);
        lblMatch[i]->setAutoFillBackground(true);
        lblMatch[i]->setContentsMargins(0, 0, 3, 0);
        layout.placeAt(lblMatch[i], 120, top);
        // A little room between the leader and the odds, the text staying in its column.
        lblOdds[i] = NewLabel(table, Indexed("lblOdds", i), QString(), tier);
        lblOdds[i]->setAutoFillBackground(true);
        lblOdds[i]->setContentsMargins(OddsGap, 0, 0, 0);
        layout.setOffset({-OddsGap, 0});
        layout.placeAt(lblOdds[i], OddsLeft, top);
        layout.setOffset({});
    }
    lblOddsOverall = createOverallRow(
        table, layout, {QStringLiteral("Overall"), 3600, 120, 675, 53, OddsLeft}, QString());
}

void frmOdds::createButtons(TwipsLayout& layout)
{
    const auto button = [&](const char* name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        layout.place(b, left, 6480, 1215, 375, TwipsLayout::Fit::Text);
        return b;
    };
    cmdOK = button("cmdOK", tr("OK"), 2400);
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", tr("Cancel"), 3720);
    cmdHelp = button("cmdHelp", tr("&Help"), 5040);
    connect(cmdOK, &QPushButton::clicked, this, &frmOdds::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmOdds::cmdHelp_Click);

    QLabel* more = NewLabel(this, QStringLiteral("lblMoreInfo"),
                            tr("For more information about the r-ederovo advantage, just visit:"),
                            DialogFont());
    more->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.place(more, 0, 6960, 4335, 255, TwipsLayout::Fit::Text);

    QLabel* company = NewCompanyLink(this);
    layout.place(company, 4440, 6960, 1770, 195, TwipsLayout::Fit::Text);
}

void frmOdds::Form_Load()
{
    const bool viewAll =
        ToTruthValue(m_store.read(ini::SectionOdds, ini::KeyViewAll)).value_or(false);
    FillSelector(viewAll);
    // The list already holds what the box asks for: ticking it as the window opens would
    // only fill it once more, ending on the same entry.
    const QSignalBlocker quiet(chkViewAll);
    chkViewAll->setChecked(viewAll);
}

void frmOdds::FillSelector(bool includeAll)
{
    {
        // Emptying the list is not a choice of entry.
        const QSignalBlocker quiet(cboSelect);
        cboSelect->clear();
    }
    cboSelect->addSorted(SyndicateEntry);
    for (Lotto* lottery : colLotteries) {
        if (!AddSelectorEntry(*lottery, includeAll))
            SelectEntry(SyndicateEntry);
    }
    if (cboSelect->findText(strSelectedLottery, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        SelectEntry(SyndicateEntry);
    else
        SelectEntry(strSelectedLottery);
}

bool frmOdds::AddSelectorEntry(const Lotto& lottery, bool includeAll)
{
    std::optional<bool> played = lottery_settings::PlayedAsNumber(m_store, lottery.Key());
    // A game a rules file adds has no setting until the options dialog saves one: it is not
    // played yet, which is not the unreadable value that leaves a lottery out.
    if (!played && IsNewGame(lottery))
        played = false;
    if (!played)
        return false;
    if (*played || includeAll)
        cboSelect->addSorted(lottery.Title(), lottery.Key());
    return true;
}

void frmOdds::SelectEntry(const QString& text)
{
    cboSelect->setCurrentIndex(
        cboSelect->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void frmOdds::cboSelect_Click(int index)
{
    if (index < 0)
        return;
    // The syndicate's entry stands for no lottery.
    const QString key = cboSelect->itemData(index, LotteryKeyRole).toString();
    if (key.isEmpty()) {
        ShowSyndicatePage();
        return;
    }
    if (const Lotto* lottery = colLotteries.Find(key))
        ShowLotteryPage(*lottery);
}

void frmOdds::chkViewAll_Click(bool ticked)
{
    FillSelector(ticked);
}

void frmOdds::ShowSyndicatePage()
{
    BringToFront(fraElottery);
    strSelectedLottery = SyndicateEntry;
}

void frmOdds::ShowLotteryPage(const Lotto& lottery)
{
    fraLottery->setTitle(lottery.Title());
    BringToFront(fraLottery);
    // A game without a logo of its own (one a rules file defines) has one drawn for it.
    picLottery->setPixmap(lottery.Logo().isEmpty() ? DrawnLogo(lottery)
                                                   : imgLottery(lottery.Logo().toInt()));
    lblDescription->setText(PageText(lottery));
    lblOddsOverall->setText(lottery.OddsOverall());
    FitToContents(lblOddsOverall);
    for (int i = 0; i < TierRows; ++i) {
        lblMatch[i]->setText(lottery.Match(i + 1));
        FitToContents(lblMatch[i]);
        lblOdds[i]->setText(lottery.Odds(i + 1));
        FitToContents(lblOdds[i]);
    }
    for (int i = 0; i < TierRows; ++i)
        lblLine[i]->setVisible(!lblMatch[i]->text().isEmpty());
    strSelectedLottery = lottery.Title();
}

void frmOdds::BringToFront(QGroupBox* page)
{
    QGroupBox* other = page == fraLottery ? fraElottery : fraLottery;
    page->show();
    page->raise();
    other->hide();
}

void frmOdds::cmdOK_Click()
{
    const QString value = chkViewAll->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (SaveSettings(this, m_store, {{ini::SectionOdds, ini::KeyViewAll, value}}))
        accept();
}

void frmOdds::cmdHelp_Click()
{
    OpenPage(this, QStringLiteral("odds.html"));
}

QString frmOdds::imgLotteryResource(int position)
{
    if (position < 1 || position > LogoCount)
        return {};
    return QStringLiteral(":/logos/lottery-%1.svg").arg(position, 2, 10, QLatin1Char('0'));
}

QPixmap frmOdds::DrawnLogo(const Lotto& lottery) const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap logo(QSize(LogoWidth, LogoHeight) * ratio);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    DrawGameBadge(painter, QRectF(QPointF(0, 0), QSizeF(logo.size())), LookOf(lottery));
    painter.end();
    logo.setDevicePixelRatio(ratio);
    return logo;
}

QPixmap frmOdds::imgLottery(int position) const
{
    const QString resource = imgLotteryResource(position);
    if (resource.isEmpty())
        return {};
    return SvgPicture(resource, QSize(LogoWidth, LogoHeight), this);
}

void frmOdds::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

} // namespace vexa
