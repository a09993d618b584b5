#include "ui/options/frm_options.h"

#include "catalogue/catalogue.h"
#include "catalogue/lottery_table.h"
#include "catalogue/rules.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "shell/open_url.h"
#include "ui/common/dialog_support.h"
#include "ui/common/kept_cells.h"
#include "ui/common/sorted_lists.h"
#include "ui/common/twips_layout.h"
#include "ui/options/list_painting.h"

#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <optional>
#include <vector>

namespace vexa {

namespace {

// Client area and the tabbed container, in twips.
constexpr int ClientWidth = 6600;
constexpr int ClientHeight = 4215;
constexpr QRect TabBox(120, 240, 6375, 3255);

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
