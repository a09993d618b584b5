// The windows under game rules other than the built-in ones: a rules.ini beside the settings
// file changes what a panel draws and says, what the odds window shows, and a bad one is
// reported once when the program comes up.
#include "dialogs_fixture.h"
#include "main_window_fixture.h"
#include "support/desktop_look.h"
#include "support/readability.h"

#include "catalogue/rules.h"
#include "ui/league/frm_league_table.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

using namespace vexa;
using namespace vexa::test;

namespace {

const QByteArray PowerballToday = "[powerball]\n"
                                  "mainupper=69\n"
                                  "extraupper=26\n"
                                  "since=2015-10-07\n"
                                  "source=https://www.powerball.example/prizes\n";

const QString ShippedUpdatedRules = QFileInfo(QStringLiteral(VEXA_SHIPPED_INI)).absolutePath() +
                                    QStringLiteral("/rules/updated.ini");

// Puts the shipped updated rules where the program in `folder` looks for them.
void InstallUpdatedRules(const QString& folder)
{
    QVERIFY(QDir(folder).mkpath(QStringLiteral("rules")));
    QVERIFY(QFile::copy(ShippedUpdatedRules,
                        QDir(folder).filePath(QStringLiteral("rules/updated.ini"))));
}

// A copy of a main-window fixture in `dir` with these settings written over it.
QString FixtureWith(const QTemporaryDir& dir, const char* name,
                    const QList<std::array<QString, 3>>& settings)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile::remove(path);
    if (!QFile::copy(MainFixture(name), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    for (const auto& [section, key, value] : settings)
        WriteINI(section, key, value, path);
    return path;
}

const std::array<QString, 3> UpdatedRulesTicked{QStringLiteral("rules"), QStringLiteral("updated"),
                                                QStringLiteral("1")};

QString OddsPageText(const QString& settingsPath, const Lotto& lottery)
{
    WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), settingsPath);
    frmOdds odds(SettingsStore(settingsPath, QString()), lottery.Title());
    odds.show();
    return odds.findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
}

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { VerifyNoWindowsLeft(); }

private:
    QTemporaryDir m_dir;

private Q_SLOTS:

    void panelAndOddsWindowFollowAnUpdatedRule()
    {
        MainWindowUnderTest main;
        PutRules(main.folder(), PowerballToday);
        MessageRecorder messages;
        QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
        QApplication::processEvents();
        QCOMPARE(messages.texts, QStringList());

        // The panel draws from the rules in force: over 200 clicks some main number lies
        // above the built-in 55, and no Power Ball above the new 26.
        Lotto& powerball = *colLotteries.Find(QStringLiteral("powerball"));
        QCOMPARE(powerball.MainUpper(), qint16(69));
        int highestMain = 0, highestExtra = 0;
        for (int click = 0; click < 200; ++click) {
            main.window()->PanelClicked(powerball, Qt::LeftButton);
            for (const BallLabel* label : main.balls(powerball)) {
                int& highest = label->isExtra() ? highestExtra : highestMain;
                highest = std::max(highest, label->text().toInt());
            }
        }
        QVERIFY2(highestMain > 55 && highestMain <= 69, qPrintable(QString::number(highestMain)));
        QVERIFY2(highestExtra >= 1 && highestExtra <= 26,
                 qPrintable(QString::number(highestExtra)));
        QCOMPARE(main.panel(powerball)->toolTip(),
                 QStringLiteral("Powerball\nrules of 7 October 2015 (www.powerball.example)"));
        QCOMPARE(main.panel(*colLotteries.Find(QStringLiteral("megamillions")))->toolTip(),
                 QStringLiteral("Mega Millions\ncatalogue rules"));

        // The odds window shows the odds of the rules in force, worked out from the game.
        QVERIFY(
            WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), main.settingsPath()));
        {
            frmOdds odds(SettingsStore(main.settingsPath(), QString()), powerball.Title());
            odds.show();
            QCOMPARE(odds.findChild<QComboBox*>(QStringLiteral("cboSelect"))->currentText(),
                     QStringLiteral("USA: Powerball"));
            QCOMPARE(odds.findChild<QLabel*>(QStringLiteral("lblOdds_0"))->text(),
                     QStringLiteral("1 in 292,201,338"));
            QCOMPARE(odds.findChild<QLabel*>(QStringLiteral("lblOddsOverall"))->text(),
                     QStringLiteral("1 in 25"));
            // The text follows the new shape, and says whose rules these are.
            const QString text = odds.findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
            QVERIFY2(text.contains(QStringLiteral("5 numbers from a set of 69, and 1 'Power ball' "
                                                  "number from a set of 26.")),
                     qPrintable(text));
            QVERIFY2(
                text.contains(QStringLiteral("Rules of 7 October 2015 (www.powerball.example).")),
                qPrintable(text));
        }
        main.close();
    }

    // Today's EuroMillions pays thirteen prizes. The odds window shows every one, each in a
    // row of its own between the twelfth and the overall odds, readable at the desktop's
    // font sizes.
    void oddsWindowShowsAThirteenthTier_data()
    {
        QTest::addColumn<double>("points");
        for (const double points : {9.0, 11.0, 14.0})
            QTest::addRow("%g pt", points) << points;
    }
    void oddsWindowShowsAThirteenthTier()
    {
        QFETCH(double, points);
        const QFont desktopFont = QApplication::font();
        test::UseDesktopFont(points);
        InitLotteries({ShippedUpdatedRules});
        const QString settings = FixtureWith(m_dir, "slots_1_to_4.ini", {});
        QVERIFY(WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), settings));
        {
            frmOdds odds(SettingsStore(settings, QString()),
                         QStringLiteral("Europe: EuroMillions"));
            odds.show();
            QVERIFY(QTest::qWaitForWindowExposed(&odds));
            const auto row = [&odds](const char* column, int i) {
                return odds.findChild<QLabel*>(
                    QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(i));
            };
            QCOMPARE(row("lblMatch", 0)->text(), QStringLiteral("5 Main Balls + 2 Lucky Stars"));
            QCOMPARE(row("lblMatch", 12)->text(), QStringLiteral("2 Main Balls"));
            QCOMPARE(row("lblOdds", 12)->text(), QStringLiteral("1 in 22"));
            const QLabel* overall = odds.findChild<QLabel*>(QStringLiteral("lblOddsOverall"));
            QCOMPARE(overall->text(), QStringLiteral("1 in 13"));
            for (int i = 0; i < 13; ++i) {
                QVERIFY(row("lblLine", i)->isVisible());
                const int below = i < 12 ? row("lblMatch", i + 1)->y() : overall->y();
                QVERIFY2(row("lblMatch", i)->geometry().bottom() < below &&
                             row("lblOdds", i)->geometry().bottom() < below,
                         qPrintable(QStringLiteral("row %1 runs into the next").arg(i + 1)));
            }
            const QStringList faults = test::FitFaults(&odds);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        }
        InitLotteries();
        QApplication::setFont(desktopFont);
    }

    // Ticking the updated rules in the options applies them as the dialog closes, and the
    // numbers drawn under the old rules are cleared.
    void choosingUpdatedRulesAppliesThemAtOnce()
    {
        MainWindowUnderTest main;
        QVERIFY(QDir(main.folder()).mkpath(QStringLiteral("rules")));
        QVERIFY(QFile::copy(QFileInfo(QStringLiteral(VEXA_SHIPPED_INI)).absolutePath() +
                                QStringLiteral("/rules/updated.ini"),
                            QDir(main.folder()).filePath(QStringLiteral("rules/updated.ini"))));
        QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(55));
        main.window()->ThinkLucky();

        QTimer::singleShot(0, main.window(), [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QCheckBox*>(QStringLiteral("chkUpdatedRules"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        main.window()->openOptions();
        QCOMPARE(ReadINI(QStringLiteral("rules"), QStringLiteral("updated"), main.settingsPath()),
                 QStringLiteral("1"));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(69));
        QCOMPARE(colLotteries.Find(QStringLiteral("uklotto"))->MainUpper(), qint16(59));
        for (const BallLabel* label : main.balls(*colLotteries.Find(QStringLiteral("powerball"))))
            QVERIFY(label->isHidden());
        main.close();
    }

    // A slip in the user's own file leaves the updated rules below it in force, and the
    // message says so and names the key to change.
    void aMistakeInTheUsersFileKeepsTheUpdatedRules()
    {
        MainWindowUnderTest main;
        InstallUpdatedRules(main.folder());
        PutRules(main.folder(), "[powerball]\nmainuper=69\n");
        MessageRecorder messages;
        QVERIFY(main.open(FixtureWith(m_dir, "slots_1_to_4.ini", {UpdatedRulesTicked})));
        QTRY_COMPARE(messages.texts.size(), 1);
        const QString text = messages.texts.first();
        QVERIFY2(text.contains(QStringLiteral("line 2, [powerball] key mainuper: unknown key; did "
                                              "you mean mainupper?")),
                 qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("USA: Powerball keeps the updated rules shipped with Vexa.")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("built-in")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("vexa-pick")), qPrintable(text));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->ExtraUpper(), qint16(26));
        main.close();
    }

    // Daily Play ended in 2011: under the updated rules its panel draws nothing and says so,
    // the odds window says when it ended, and the league table puts it last, marked.
    void anEndedGameLooksEnded()
    {
        MainWindowUnderTest main;
        InstallUpdatedRules(main.folder());
        const QString settings = FixtureWith(
            m_dir, "slots_1_to_4.ini",
            {UpdatedRulesTicked,
             {QStringLiteral("lotteryvisible"), QStringLiteral("dailyplay"), QStringLiteral("1")},
             {QStringLiteral("lotteryorder"), QStringLiteral("dailyplay"), QStringLiteral("0")}});
        QVERIFY(main.open(settings));
        LotteryPanel* panel = main.panel(*colLotteries.Find(QStringLiteral("dailyplay")));
        QVERIFY(panel->isVisible());
        main.window()->ThinkLucky();
        main.window()->PanelClicked(*colLotteries.Find(QStringLiteral("dailyplay")),
                                    Qt::LeftButton);
        for (const BallLabel* label : main.balls(*colLotteries.Find(QStringLiteral("dailyplay"))))
            QVERIFY(label->isHidden());
        for (const BallLabel* label : main.balls(*colLotteries.Find(QStringLiteral("powerball"))))
            QVERIFY(!label->isHidden());
        QCOMPARE(panel->notice(), QStringLiteral("Ended on 6 May 2011"));
        QVERIFY(QAccessible::queryAccessibleInterface(panel)
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Ended on 6 May 2011: no numbers are drawn.")));
        QVERIFY(main.panel(*colLotteries.Find(QStringLiteral("powerball")))->notice().isEmpty());
        QVERIFY2(panel->toolTip().contains(QStringLiteral("ended on 6 May 2011")),
                 qPrintable(panel->toolTip()));

        const QString odds =
            OddsPageText(main.settingsPath(), *colLotteries.Find(QStringLiteral("dailyplay")));
        QVERIFY2(odds.contains(QStringLiteral("Daily Play ended on 6 May 2011")), qPrintable(odds));
        QVERIFY2(!odds.contains(QStringLiteral("every evening")), qPrintable(odds));

        frmLeagueTable league(SettingsStore(main.settingsPath(), QString()));
        const auto* grid = league.findChild<QTableWidget*>(QStringLiteral("grdTable"));
        const int last = grid->rowCount() - 1;
        QCOMPARE(grid->item(last - 2, 0)->text(), QStringLiteral("UK: Daily Play"));
        QCOMPARE(grid->item(last - 2, 1)->text(), QStringLiteral("ended 2011"));
        QCOMPARE(grid->item(last - 1, 0)->text(), QStringLiteral("USA: Florida Mega Money"));
        QCOMPARE(grid->item(last - 1, 1)->text(), QStringLiteral("ended 2014"));
        QCOMPARE(grid->item(last, 0)->text(), QStringLiteral("USA: Hot Lotto"));
        QCOMPARE(grid->item(last, 1)->text(), QStringLiteral("ended 2017"));
        main.close();
    }

    // Under the updated rules the league table puts each changed game where its exact odds
    // belong, by their exact odds: Thunderball's 12.38 before EuroMillions' 12.97, both shown
    // as "1 in 13", and no "1 in 13" above a "1 in 12".
    void leagueTableRanksChangedGamesExactly()
    {
        InitLotteries();
        InitLotteries({ShippedUpdatedRules});
        const QString settings = FixtureWith(m_dir, "slots_1_to_4.ini", {});
        WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), settings);
        frmLeagueTable league(SettingsStore(settings, QString()));
        const auto* grid = league.findChild<QTableWidget*>(QStringLiteral("grdTable"));
        QStringList titles;
        for (int r = 0; r < grid->rowCount(); ++r)
            titles << grid->item(r, 0)->text();
        QVERIFY(titles.indexOf(QStringLiteral("UK: Thunderball")) <
                titles.indexOf(QStringLiteral("Europe: EuroMillions")));
        // Where the rules come from is a tool tip away.
        const int powerball = titles.indexOf(QStringLiteral("USA: Powerball"));
        QVERIFY2(grid->item(powerball, 0)
                     ->toolTip()
                     .startsWith(QStringLiteral("rules of 7 October 2015 (")),
                 qPrintable(grid->item(powerball, 0)->toolTip()));
        const int texas = titles.indexOf(QStringLiteral("USA: Texas Lotto"));
        QCOMPARE(grid->item(texas, 0)->toolTip(), QStringLiteral("catalogue rules"));
        InitLotteries();
    }

    // With the built-in rules in force, a game the shipped file has a newer form of says so
    // and where to choose it; the Rules tab says how many games the file changes.
    void newerRulesAreAnnouncedWhereTheBuiltInOnesAreInForce()
    {
        MainWindowUnderTest main;
        InstallUpdatedRules(main.folder());
        QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(55));
        const QString tip = main.panel(*colLotteries.Find(QStringLiteral("powerball")))->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("newer rules of 7 October 2015")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Tools > Options > Rules")), qPrintable(tip));
        QCOMPARE(main.panel(*colLotteries.Find(QStringLiteral("texaslotto")))->toolTip(),
                 QStringLiteral("Texas Lotto\ncatalogue rules"));
        const QString odds =
            OddsPageText(main.settingsPath(), *colLotteries.Find(QStringLiteral("powerball")));
        QVERIFY2(odds.contains(QStringLiteral("Tools > Options > Rules")), qPrintable(odds));

        frmOptions options(SettingsStore(main.settingsPath(), QString()));
        const QString tab = options.findChild<QLabel*>(QStringLiteral("lblRulesNote"))->text();
        QVERIFY2(tab.contains(QStringLiteral("changes 10 games and marks 3 as ended")),
                 qPrintable(tab));
        QVERIFY2(tab.contains(QStringLiteral("18 games")), qPrintable(tab));
        main.close();
    }

    // rules.ini edited while the program runs is read again when the options are accepted,
    // and its problems are reported then.
    void editedRulesAreReadAgainOnOk()
    {
        MainWindowUnderTest main;
        QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(55));
        PutRules(main.folder(), PowerballToday + "[megamillions]\nmainupper=lots\n");
        MessageRecorder messages;
        QTimer::singleShot(0, main.window(), [] {
            QApplication::activeModalWidget()
                ->findChild<QPushButton*>(QStringLiteral("cmdOK"))
                ->click();
        });
        main.window()->openOptions();
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(69));
        QTRY_COMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(QStringLiteral("key mainupper")),
                 qPrintable(messages.texts.first()));
        main.close();
    }

    void badRulesAreReportedOnceAndKeepTheBuiltInRules()
    {
        MainWindowUnderTest main;
        PutRules(main.folder(), "[powerball]\nmainupper=lots\n"
                                "[thunderball]\nmainupper=39\n"
                                "[megamillions]\ncolour=gold\n");
        MessageRecorder messages;
        QVERIFY(main.open(MainFixture("slots_1_to_4.ini")));
        QTRY_COMPARE(messages.texts.size(), 1);
        const QString text = messages.texts.first();
        const QString file = QDir::toNativeSeparators(QDir(main.folder()).filePath("rules.ini"));
        QVERIFY2(text.contains(QStringLiteral("In %1:\n").arg(file)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n\u2022 line 2, [powerball] key mainupper: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n\u2022 line 6, [megamillions] key colour: ")),
                 qPrintable(text));
        QCOMPARE(colLotteries.Find(QStringLiteral("powerball"))->MainUpper(), qint16(55));
        QCOMPARE(colLotteries.Find(QStringLiteral("megamillions"))->MainUpper(), qint16(56));
        QCOMPARE(colLotteries.Find(QStringLiteral("thunderball"))->MainUpper(),
                 qint16(39)); // a sound section still applies

        // Only once: later windows and clicks say nothing more.
        main.window()->ThinkLucky();
        QApplication::processEvents();
        QCOMPARE(messages.texts.size(), 1);
        main.close();
    }
};

QTEST_MAIN(TestRules)
#include "test_rules.moc"
