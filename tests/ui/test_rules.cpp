// The windows under game rules other than the built-in ones: a rules.ini beside the settings
// file changes what a panel draws and says, what the odds window shows, and a bad one is
// reported once when the program comes up.
#include "dialogs_fixture.h"
#include "main_window_fixture.h"

#include "ui/odds/frm_odds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace vexa;
using namespace vexa::test;

namespace {

const QByteArray PowerballToday = "[powerball]\n"
                                  "mainupper=69\n"
                                  "extraupper=26\n"
                                  "since=2015-10-07\n"
                                  "source=https://www.powerball.example/prizes\n";

void PutRules(const QString& folder, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(QStringLiteral("rules.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { VerifyNoWindowsLeft(); }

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
        Lotto& powerball = *objPowerball;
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
        QCOMPARE(main.panel(*objMegaMillions)->toolTip(), QStringLiteral("Mega Millions"));

        // The odds window shows the odds of the rules in force, worked out from the game.
        QVERIFY(
            WriteINI(ini::SectionOdds, ini::KeyViewAll, QStringLiteral("1"), main.settingsPath()));
        strSelectedLottery = powerball.Title();
        {
            frmOdds odds(SettingsStore(main.settingsPath(), QString()));
            odds.show();
            QCOMPARE(odds.findChild<QComboBox*>(QStringLiteral("cboSelect"))->currentText(),
                     QStringLiteral("USA: Powerball"));
            QCOMPARE(odds.findChild<QLabel*>(QStringLiteral("lblOdds_0"))->text(),
                     QStringLiteral("1 in 292,201,338"));
            QCOMPARE(odds.findChild<QLabel*>(QStringLiteral("lblOddsOverall"))->text(),
                     QStringLiteral("1 in 25"));
        }
        strSelectedLottery = SyndicateEntry;
        main.close();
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
        QCOMPARE(objPowerball->MainUpper(), qint16(55));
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
        QCOMPARE(objPowerball->MainUpper(), qint16(69));
        QCOMPARE(objUKLotto->MainUpper(), qint16(59));
        for (const BallLabel* label : main.balls(*objPowerball))
            QVERIFY(label->isHidden());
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
        QCOMPARE(objPowerball->MainUpper(), qint16(55));
        QCOMPARE(objMegaMillions->MainUpper(), qint16(56));
        QCOMPARE(objThunderball->MainUpper(), qint16(39)); // a sound section still applies

        // Only once: later windows and clicks say nothing more.
        main.window()->ThinkLucky();
        QApplication::processEvents();
        QCOMPARE(messages.texts.size(), 1);
        main.close();
    }
};

QTEST_MAIN(TestRules)
#include "test_rules.moc"
