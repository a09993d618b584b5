// Games a rules file defines, in the windows: a drawn panel in whichever slot such a game is
// played, its numbers, copied text and spoken names, its place in the options dialog, the odds
// window and the league table; and a game the settings play that is no longer defined.
#include "catalogue/catalogue.h"
#include "settings/ini.h"
#include "settings/settings_store.h"
#include "ui/common/sorted_lists.h"
#include "ui/common/twips.h"
#include "ui/league/frm_league_table.h"
#include "ui/main/lottery_panel.h"
#include "ui/main/panel_table.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include "dialogs_fixture.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString GameKey = QStringLiteral("eurojackpot");
const QString GameTitle = QStringLiteral("Europe: Eurojackpot");

// The game as a user's rules.ini defines it.
const QByteArray EurojackpotRules = "[eurojackpot]\n"
                                    "title=Europe: Eurojackpot\n"
                                    "mainballs=5\n"
                                    "mainlower=1\n"
                                    "mainupper=50\n"
                                    "extraballs=2\n"
                                    "extralower=1\n"
                                    "extraupper=12\n"
                                    "extraname=Euro Number\n"
                                    "colour=#c46a00\n"
                                    "match1=5 Main Balls + 2 Euro Numbers\n"
                                    "structure1=5+2\n"
                                    "match2=5 Main Balls + 1 Euro Number\n"
                                    "structure2=5+1\n"
                                    "match3=5 Main Balls\n"
                                    "structure3=5+0\n"
                                    "match4=4 Main Balls + 2 Euro Numbers\n"
                                    "structure4=4+2\n"
                                    "match5=4 Main Balls + 1 Euro Number\n"
                                    "structure5=4+1\n"
                                    "match6=3 Main Balls + 2 Euro Numbers\n"
                                    "structure6=3+2\n"
                                    "match7=4 Main Balls\n"
                                    "structure7=4+0\n"
                                    "match8=2 Main Balls + 2 Euro Numbers\n"
                                    "structure8=2+2\n"
                                    "match9=3 Main Balls + 1 Euro Number\n"
                                    "structure9=3+1\n"
                                    "match10=3 Main Balls\n"
                                    "structure10=3+0\n"
                                    "match11=1 Main Ball + 2 Euro Numbers\n"
                                    "structure11=1+2\n"
                                    "match12=2 Main Balls + 1 Euro Number\n"
                                    "structure12=2+1\n"
                                    "odds1=1 in 139,838,160\n"
                                    "oddsoverall=1 in 32\n"
                                    "since=2022-03-25\n"
                                    "source=https://www.eurojackpot.example/rules\n";

// A game as a rules file defines it: no picture or logo of its own, an extra ball's name.
std::unique_ptr<Lotto> MakeGame(int mainBalls = 5, int extraBalls = 2, int tiers = 12)
{
    auto game = std::make_unique<Lotto>();
    game->setKey(GameKey);
    game->setTitle(GameTitle);
    game->setCountry(QStringLiteral("Europe"));
    game->setName(QStringLiteral("Eurojackpot"));
    game->setColour(QStringLiteral("#c89b1a"));
    game->setExtraName(QStringLiteral("Euro Number"));
    game->setMainBalls(qint16(mainBalls));
    game->setMainLower(1);
    game->setMainUpper(50);
    game->setExtraBalls(qint16(extraBalls));
    game->setExtraLower(1);
    game->setExtraUpper(12);
    game->setSortBalls(true);
    game->setDescription(QStringLiteral("Europe's second big draw."));
    game->setRules(QStringLiteral("Pick 5 numbers from 50 and 2 Euro Numbers from 12."));
    for (int n = 1; n <= tiers; ++n) {
        game->setMatch(n, QStringLiteral("Tier %1 of the game").arg(n));
        game->setOdds(n, QStringLiteral("1 in %L1").arg(1000 * (tiers + 1 - n)));
    }
    game->setOddsOverall(QStringLiteral("1 in 32"));
    return game;
}

// Adds the game to the catalogue the window loaded, as a rules file in force would have.
void AddGame(std::unique_ptr<Lotto> game = MakeGame())
{
    QVERIFY(colLotteries.Add(std::move(game)));
}

void Play(const QString& settingsPath, const QString& key, const QString& slot)
{
    QVERIFY(WriteINI(ini::SectionVisible, key, QStringLiteral("1"), settingsPath));
    QVERIFY(WriteINI(ini::SectionOrder, key, slot, settingsPath));
}

// A copy of slots_1_to_4.ini in `dir`, which leaves slot 0 free; empty when it cannot be made.
QString FreeSlotSettings(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("VXA.ini"));
    if (!QFile::copy(MainFixture("slots_1_to_4.ini"), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Accessible(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class TestRulesGames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { VerifyNoWindowsLeft(); }

    void gameComesAndGoesWithItsRulesFile();
    void gameShowsInTheSlotItIsPlayedIn_data();
    void gameShowsInTheSlotItIsPlayedIn();
    void clickDrawsTheGameAlone();
    void copiedTextAndScreenReadersNameItsExtraBalls();
    void optionsPlayItInAnySlot();
    void oddsWindowListsAndDrawsIt();
    void leagueTableRanksIt();
    void missingGameLeavesItsSlotEmpty();
    void savingOptionsGivesUpAMissingGame();
    void rulesTabSaysWhatTheShippedFileAdds();
};

void TestRulesGames::gameComesAndGoesWithItsRulesFile()
{
    // Played in the free slot 0 and defined by the rules.ini beside the settings.
    QTemporaryDir dir;
    const QString fixture = FreeSlotSettings(dir);
    QVERIFY(!fixture.isEmpty());
    Play(fixture, GameKey, QStringLiteral("0"));
    MessageRecorder messages;
    MainWindowUnderTest main;
    PutRules(main.folder(), EurojackpotRules);
    QVERIFY(main.open(fixture));
    QApplication::processEvents();
    QCOMPARE(messages.texts, QStringList());
    auto* panel = main.control<LotteryPanel>(QStringLiteral("picGameSlot0"));
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(Accessible(panel), QStringLiteral("Eurojackpot"));
    QCOMPARE(panel->labels().size(), 7);
    QVERIFY(main.control(QStringLiteral("lblOptions"))->isHidden());
    main.window()->ThinkLucky();
    QCOMPARE(Accessible(panel->labels()[6]),
             QStringLiteral("Euro Number %1").arg(colLotteries.Find(GameKey)->ExtraBall(2)));

    // Its file removed while the program runs: once the options have closed, the game is
    // gone, its slot empty, and the message says so.
    QVERIFY(QFile::remove(QDir(main.folder()).filePath(QStringLiteral("rules.ini"))));
    ModalSeen seen;
    CloseNextModal(main.window(), &seen);
    main.window()->openOptions();
    QCOMPARE(seen.window, QStringLiteral("frmOptions"));
    QApplication::processEvents();
    QVERIFY(!colLotteries.Find(GameKey));
    QVERIFY(panel->isHidden());
    QVERIFY(main.control(QStringLiteral("lblOptions"))->isVisible());
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts[0].contains(QStringLiteral("\u2022 eurojackpot")),
             qPrintable(messages.texts[0]));
    main.close();
}

void TestRulesGames::gameShowsInTheSlotItIsPlayedIn_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("mainBalls");
    QTest::addColumn<int>("extraBalls");
    // slots_1_to_4.ini leaves slot 0 free; a game in a taken slot lies over the other.
    QTest::newRow("5+2 in the free slot 0") << 0 << 5 << 2;
    QTest::newRow("6+1 in slot 2") << 2 << 6 << 1;
    QTest::newRow("7+2 in slot 4") << 4 << 7 << 2;
    QTest::newRow("4 in slot 3") << 3 << 4 << 0;
}

void TestRulesGames::gameShowsInTheSlotItIsPlayedIn()
{
    QFETCH(int, slot);
    QFETCH(int, mainBalls);
    QFETCH(int, extraBalls);
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    const auto shownControls = [&main] {
        QStringList shown;
        for (const QWidget* control : main.window()->findChildren<QWidget*>()) {
            if (control->isVisible())
                shown << QStringLiteral("%1 at %2,%3")
                             .arg(control->objectName())
                             .arg(control->x())
                             .arg(control->y());
        }
        return shown;
    };
    const QStringList before = shownControls();
    QStringList shownBefore;
    for (const Lotto* lotto : colLotteries) {
        if (main.panel(*lotto)->isVisible())
            shownBefore << lotto->Key();
    }
    // Not played, the game changes nothing in the window.
    AddGame(MakeGame(mainBalls, extraBalls));
    QVERIFY(WriteINI(ini::SectionVisible, GameKey, QStringLiteral("0"), main.settingsPath()));
    QVERIFY(WriteINI(ini::SectionOrder, GameKey, QStringLiteral("-1"), main.settingsPath()));
    main.window()->ApplyPanelLayout();
    QCOMPARE(shownControls(), before);

    // Played, it is on the panel of its slot, and the built-in panels are as they were.
    Play(main.settingsPath(), GameKey, QString::number(slot));
    main.window()->ApplyPanelLayout();
    QStringList shownAfter;
    for (const Lotto* lotto : colLotteries) {
        if (!lotto->Picture().isEmpty() && main.panel(*lotto)->isVisible())
            shownAfter << lotto->Key();
    }
    QCOMPARE(shownAfter, shownBefore);
    auto* panel = main.control<LotteryPanel>(QStringLiteral("picGameSlot%1").arg(slot));
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->y(), FromTwips(panel::SlotTops[size_t(slot)]));
    QCOMPARE(Accessible(panel), QStringLiteral("Eurojackpot"));
    for (int other = 0; other < panel::SlotCount; ++other) {
        const QWidget* empty = main.control(QStringLiteral("picGameSlot%1").arg(other));
        QVERIFY(empty && (other == slot || empty->isHidden()));
    }

    // A label for each ball, the extra ones last, each ball on the panel clear of the others,
    // and nothing shown before the first draw.
    const QList<BallLabel*> balls = panel->labels();
    QCOMPARE(balls.size(), mainBalls + extraBalls);
    for (int i = 0; i < balls.size(); ++i) {
        QCOMPARE(balls[i]->objectName(), QStringLiteral("lblGameSlot%1").arg(slot));
        QCOMPARE(balls[i]->index(), i);
        QCOMPARE(balls[i]->isExtra(), i >= mainBalls);
        QVERIFY(balls[i]->isHidden());
        QVERIFY(panel->rect().contains(balls[i]->ballRect()));
        if (i > 0)
            QVERIFY(balls[i]->ballRect().left() >= balls[i - 1]->ballRect().right());
    }

    // "Think Lucky" draws it with every other game.
    const Lotto& game = *colLotteries.Find(GameKey);
    main.window()->ThinkLucky();
    for (int i = 0; i < balls.size(); ++i) {
        QVERIFY(balls[i]->isVisible());
        const int number = balls[i]->text().toInt();
        const int upper = balls[i]->isExtra() ? 12 : 50;
        QVERIFY2(number >= 1 && number <= upper, qPrintable(balls[i]->text()));
        const qint16 drawn =
            balls[i]->isExtra() ? game.ExtraBall(i - mainBalls + 1) : game.MainBall(i + 1);
        QCOMPARE(balls[i]->text(), QString::number(drawn));
    }
    main.close();
    QVERIFY(colLotteries.Find(GameKey)); // left for the next test's window to make afresh
}

void TestRulesGames::clickDrawsTheGameAlone()
{
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    AddGame();
    Play(main.settingsPath(), GameKey, QStringLiteral("0"));
    main.window()->ApplyPanelLayout();
    main.window()->ThinkLucky();
    auto* panel = main.control<LotteryPanel>(QStringLiteral("picGameSlot0"));
    QVERIFY(panel && panel->isVisible());

    // A click on one of its numbers draws it again, and no other game.
    const QStringList others = main.numbers(colLotteries.Find(GameKey));
    QStringList before;
    for (const BallLabel* ball : panel->labels())
        before << ball->text();
    QStringList after = before;
    for (int attempt = 0; attempt < 20 && after == before; ++attempt) {
        QTest::mouseClick(panel->labels().first(), Qt::LeftButton);
        after.clear();
        for (const BallLabel* ball : panel->labels())
            after << ball->text();
    }
    QVERIFY(after != before);
    QCOMPARE(main.numbers(colLotteries.Find(GameKey)), others);

    // A right click opens the odds window on it, from the Lottery menu, and draws nothing.
    ModalSeen seen;
    CloseNextModal(main.window(), &seen);
    QTimer::singleShot(0, main.window(), [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_O);
    });
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(40, 10));
    QCOMPARE(seen.window, QStringLiteral("frmOdds"));
    QCOMPARE(seen.selection, GameTitle);
    QStringList unchanged;
    for (const BallLabel* ball : panel->labels())
        unchanged << ball->text();
    QCOMPARE(unchanged, after);

    // Moved to another slot by the options, it shows its numbers there at once.
    Play(main.settingsPath(), GameKey, QStringLiteral("2"));
    QVERIFY(WriteINI(ini::SectionVisible, QStringLiteral("powerball"), QStringLiteral("0"),
                     main.settingsPath()));
    main.window()->ApplyPanelLayout();
    QVERIFY(panel->isHidden());
    auto* moved = main.control<LotteryPanel>(QStringLiteral("picGameSlot2"));
    QVERIFY(moved->isVisible());
    QStringList shown;
    for (const BallLabel* ball : moved->labels()) {
        QVERIFY(ball->isVisible());
        shown << ball->text();
    }
    QCOMPARE(shown, after);
    main.close();
}

void TestRulesGames::copiedTextAndScreenReadersNameItsExtraBalls()
{
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    AddGame();
    Play(main.settingsPath(), GameKey, QStringLiteral("0"));
    main.window()->ApplyPanelLayout();
    main.window()->ThinkLucky();
    const Lotto& game = *colLotteries.Find(GameKey);
    auto* panel = main.control<LotteryPanel>(QStringLiteral("picGameSlot0"));
    QVERIFY(panel);

    // Screen readers hear each extra ball by the name the rules give it.
    const QList<BallLabel*> balls = panel->labels();
    QCOMPARE(Accessible(balls[5]), QStringLiteral("Euro Number %1").arg(game.ExtraBall(1)));
    QCOMPARE(Accessible(balls[6]), QStringLiteral("Euro Number %1").arg(game.ExtraBall(2)));
    QCOMPARE(Accessible(balls[0]), QString::number(game.MainBall(1)));

    // Copied with the focus on its panel, it reads as it would on a slip.
    panel->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->clear();
    main.window()->CopyPicks();
    QStringList mains;
    for (int k = 1; k <= 5; ++k)
        mains << QString::number(game.MainBall(k));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Europe: Eurojackpot: %1, Euro Numbers %2 %3")
                 .arg(mains.join(QLatin1Char(' ')))
                 .arg(game.ExtraBall(1))
                 .arg(game.ExtraBall(2)));
    main.close();
}

void TestRulesGames::optionsPlayItInAnySlot()
{
    // Four lotteries played: the game, added as the fifth, takes the last slot.
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    AddGame();
    {
        frmOptions options(SettingsStore(main.settingsPath(), QString()));
        options.show();
        auto* notPlayed = options.findChild<QListWidget*>(QStringLiteral("lstNotPlayed"));
        auto* played = options.findChild<QListWidget*>(QStringLiteral("lstPlayed"));
        // In its alphabetical place, before EuroMillions, with its key.
        const QStringList titles = Texts(notPlayed);
        const qsizetype at = titles.indexOf(GameTitle);
        QVERIFY(at >= 0);
        QCOMPARE(titles.value(at + 1), QStringLiteral("Europe: EuroMillions"));
        QCOMPARE(notPlayed->item(int(at))->data(LotteryKeyRole).toString(), GameKey);
        notPlayed->setCurrentRow(int(at));
        options.findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        QCOMPARE(played->count(), 5);
        QCOMPARE(played->item(4)->text(), GameTitle);
        options.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    const SettingsStore store(main.settingsPath(), QString());
    QCOMPARE(store.read(ini::SectionVisible, GameKey), QStringLiteral("1"));
    QCOMPARE(store.read(ini::SectionOrder, GameKey), QStringLiteral("4"));
    main.window()->ApplyPanelLayout();
    auto* panel = main.control<LotteryPanel>(QStringLiteral("picGameSlot4"));
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->y(), FromTwips(panel::SlotTops[4]));
    main.close();
}

void TestRulesGames::oddsWindowListsAndDrawsIt()
{
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    AddGame(MakeGame(5, 2, Lotto::TierCount));
    QVERIFY(WriteINI(ini::SectionVisible, GameKey, QStringLiteral("0"), main.settingsPath()));
    QVERIFY(WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), main.settingsPath()));
    frmOdds odds(SettingsStore(main.settingsPath(), QString()), GameTitle);
    odds.show();
    auto* select = odds.findChild<QComboBox*>(QStringLiteral("cboSelect"));
    QCOMPARE(select->currentText(), GameTitle);
    QCOMPARE(select->itemText(select->currentIndex() + 1), QStringLiteral("Europe: EuroMillions"));
    QCOMPARE(select->currentData(LotteryKeyRole).toString(), GameKey);

    // A logo drawn for it, as large as the others; every tier filled.
    const QPixmap logo = odds.findChild<QLabel*>(QStringLiteral("picLottery"))->pixmap();
    QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(frmOdds::LogoWidth, frmOdds::LogoHeight));
    const QImage picture = logo.toImage();
    QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha() == 255);
    for (int i = 0; i < Lotto::TierCount; ++i) {
        const auto* match = odds.findChild<QLabel*>(QStringLiteral("lblMatch_%1").arg(i));
        QCOMPARE(match->text(), QStringLiteral("Tier %1 of the game").arg(i + 1));
        QVERIFY(match->isVisible());
    }
    // Not played and the box unticked, it is not listed.
    odds.findChild<QCheckBox*>(QStringLiteral("chkViewAll"))->setChecked(false);
    QCOMPARE(select->findText(GameTitle), -1);
    odds.close();
    main.close();
}

void TestRulesGames::leagueTableRanksIt()
{
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    AddGame();
    QVERIFY(WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), main.settingsPath()));
    frmLeagueTable league(SettingsStore(main.settingsPath(), QString()));
    league.show();
    auto* table = league.findChild<QTableWidget*>(QStringLiteral("grdTable"));
    const auto rows = [table] {
        QStringList titles;
        for (int row = 0; row < table->rowCount(); ++row)
            titles << table->item(row, 0)->text();
        return titles;
    };
    // By title: in its alphabetical place among the others.
    league.findChild<QRadioButton*>(QStringLiteral("optSortBy_1"))->click();
    QStringList byTitle = rows();
    QCOMPARE(byTitle.size(), 1 + colLotteries.Count());
    const qsizetype at = byTitle.indexOf(GameTitle);
    QVERIFY(at > 0);
    QCOMPARE(byTitle.value(at + 1), QStringLiteral("Europe: EuroMillions"));
    QCOMPARE(table->item(int(at), 1)->text(), QStringLiteral("1 in 32"));
    // By odds: listed too.
    league.findChild<QRadioButton*>(QStringLiteral("optSortBy_0"))->click();
    QVERIFY(rows().contains(GameTitle));
    QCOMPARE(rows().size(), 1 + colLotteries.Count());
    league.close();
    main.close();
}

void TestRulesGames::missingGameLeavesItsSlotEmpty()
{
    // The settings play a game in the free slot 0 that no rules file defines now.
    QTemporaryDir dir;
    const QString fixture = FreeSlotSettings(dir);
    QVERIFY(!fixture.isEmpty());
    Play(fixture, GameKey, QStringLiteral("0"));
    const QByteArray bytes = Bytes(fixture);

    MessageRecorder messages;
    MainWindowUnderTest main;
    QVERIFY(main.open(fixture));
    QApplication::processEvents();
    // Its slot stays empty, and the hint under it shows; the others keep theirs.
    for (int slot = 0; slot < panel::SlotCount; ++slot) {
        const QWidget* panel = main.control(QStringLiteral("picGameSlot%1").arg(slot));
        QVERIFY(panel && panel->isHidden());
    }
    QVERIFY(main.control(QStringLiteral("lblOptions"))->isVisible());
    const struct {
        const char* key;
        int slot;
    } kept[] = {{"thunderball", 1}, {"powerball", 2}, {"649", 3}, {"wisconsin", 4}};
    for (const auto& [key, slot] : kept) {
        const LotteryPanel* panel = main.panel(*colLotteries.Find(QLatin1String(key)));
        QVERIFY2(panel->isVisible(), key);
        QCOMPARE(panel->y(), FromTwips(panel::SlotTops[size_t(slot)]));
    }
    // Said once, by its key.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts[0].contains(QStringLiteral("no longer defined")) &&
                 messages.texts[0].contains(QStringLiteral("\u2022 eurojackpot")),
             qPrintable(messages.texts[0]));
    // The file is as it was, after start-up and after the window has closed.
    QCOMPARE(Bytes(main.settingsPath()), bytes);
    main.close();
    QCOMPARE(Bytes(main.settingsPath()), bytes);
}

void TestRulesGames::savingOptionsGivesUpAMissingGame()
{
    MainWindowUnderTest main;
    QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
    Play(main.settingsPath(), GameKey, QStringLiteral("0"));
    const SettingsStore store(main.settingsPath(), QString());
    {
        // Cancel keeps it.
        frmOptions options(store);
        options.show();
        options.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    }
    QCOMPARE(store.read(ini::SectionVisible, GameKey), QStringLiteral("1"));
    {
        // OK writes every game the dialog lists, and gives the missing one's slot up.
        frmOptions options(store);
        options.show();
        QCOMPARE(options.findChild<QListWidget*>(QStringLiteral("lstPlayed"))->count(), 4);
        options.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    QCOMPARE(store.read(ini::SectionVisible, GameKey), QStringLiteral("0"));
    QCOMPARE(store.read(ini::SectionOrder, GameKey), QStringLiteral("-1"));
    QCOMPARE(store.read(ini::SectionVisible, QStringLiteral("powerball")), QStringLiteral("1"));
    main.close();
}

void TestRulesGames::rulesTabSaysWhatTheShippedFileAdds()
{
    // Shipped updated rules that add a game and change none.
    QTemporaryDir dir;
    const QString settings = FreeSlotSettings(dir);
    QVERIFY(!settings.isEmpty());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("rules")));
    PutRules(dir.filePath(QStringLiteral("rules")),
             "[about]\nasof=2026-12-01\n" + EurojackpotRules);
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("rules/rules.ini")),
                          dir.filePath(QStringLiteral("rules/updated.ini"))));
    frmOptions options(SettingsStore(settings, QString()));
    const QString note = options.findChild<QLabel*>(QStringLiteral("lblRulesNote"))->text();
    QVERIFY2(note.contains(QStringLiteral("changes 0 games and marks 0 as ended, adds 1 new game, "
                                          "not played until you choose them; the other 31 games")),
             qPrintable(note));
}

QTEST_MAIN(TestRulesGames)
#include "test_rules_games.moc"
