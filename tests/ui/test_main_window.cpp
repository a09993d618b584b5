// The main window: where the panels stand, the numbers they show, and what a click does.

#include "main_window_fixture.h"

#include "catalogue/pick_text.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace vexa;
using vexa::test::CloseNextModal;
using vexa::test::MainWindowUnderTest;
using vexa::test::ModalSeen;

namespace {

int Px(int twips)
{
    return qRound(twips / 15.0);
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void startState();
    void panelPlacing_data();
    void panelPlacing();
    void optionsHint_data();
    void optionsHint();
    void thinkLuckyFillsEveryLottery();
    void panelClickRedrawsThatLotteryAlone_data();
    void panelClickRedrawsThatLotteryAlone();
    void rightClickOpensLotteryMenu_data();
    void rightClickOpensLotteryMenu();
    void enterKey_data();
    void enterKey();
    void panelToolTips_data();
    void panelToolTips();
    void everyControlHasAnAccessibleName();
    void panelsPaintTheirWholeArea();
    void numbersAreDrawnInTheMiddleOfTheirBalls();
    void preparedArtworkCoversTheFirstFrame_data();
    void preparedArtworkCoversTheFirstFrame();
    void controlsMadeAheadLoadFromTheSettingsOfTheLoad();

private:
    MainWindowUnderTest m_main;
};

void MainWindowTest::cleanup()
{
    m_main.close();
    QTRY_COMPARE(vexa::test::VisibleTopLevels(), 0);
}

void MainWindowTest::startState()
{
    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    frmVavozOzivi* window = m_main.window();

    QCOMPARE(window->windowTitle(), QStringLiteral("Vexa"));
    QCOMPARE(window->centralWidget()->size(), QSize(Px(8910), Px(5505)));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->SelectedLottery(), QStringLiteral("r-Ederovo"));

    // Every lottery has its panel and exactly one label per ball, and no number shows.
    for (const Lotto* lotto : colLotteries) {
        LotteryPanel* panel = m_main.panel(*lotto);
        QVERIFY2(panel, qPrintable(lotto->Picture()));
        QCOMPARE(m_main.window()->FindControl(lotto->Picture()), panel);
        QCOMPARE(panel->geometry().left(), Px(120));
        QCOMPARE(panel->size(), QSize(Px(5670), Px(810)));
        const QList<BallLabel*> balls = m_main.balls(*lotto);
        QCOMPARE(balls.size(), lotto->MainBalls() + lotto->ExtraBalls());
        for (const BallLabel* ball : balls)
            QVERIFY2(ball->isHidden(), qPrintable(ball->objectName()));
    }
    QVERIFY(!window->FindControl(QStringLiteral("piclotto")));
    QVERIFY(!window->FindControl(QStringLiteral("picNowhere")));

    // The five lotteries the shipped file plays, in its slots.
    QStringList shown;
    for (const Lotto* lotto : colLotteries) {
        if (m_main.panel(*lotto)->isVisible())
            shown << QStringLiteral("%1@%2").arg(lotto->Key()).arg(m_main.panel(*lotto)->y());
    }
    QCOMPARE(shown, QStringList({"uklotto@24", "euromillions@80", "megamillions@192", "649@248",
                                 "powerball@136"}));
}

void MainWindowTest::panelPlacing_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("topTwips");

    // Rows follow tests/data/main/layout.ini.
    QTest::newRow("1 in slot 0") << "picLotto" << true << 360;
    QTest::newRow("True, slot 3x reads 3") << "picEuroMillions" << true << 2880;
    QTest::newRow("False, hidden panel still placed") << "picThunderBall" << false << 1200;
    QTest::newRow("yes is no truth value") << "picFloridaLotto" << false << 2040;
    QTest::newRow("second panel in slot 0") << "picDailyPlay" << true << 360;
    QTest::newRow("visibility missing") << "picMegaMoney" << false << 3720;
    QTest::newRow("0.5 is non-zero, empty slot is 0") << "picFantasy5" << true << 360;
    QTest::newRow("slot 2.5 keeps design Top") << "picTexasLotto" << true << 360;
    QTest::newRow("slot -1 keeps design Top") << "picMegamillions" << true << 360;
    QTest::newRow("slot 7 keeps design Top") << "picPlay4" << false << 360;
    QTest::newRow("hidden, slot 4 over design 1200") << "picSuperlotto" << false << 3720;
    QTest::newRow("slot 3.0 is 3") << "picPick" << true << 2880;
    QTest::newRow("-1 is non-zero") << "picBC49" << true << 1200;
    QTest::newRow("TRUE in capitals") << "pic649" << true << 1200;
    QTest::newRow("empty visibility, missing slot is 0") << "picColorado" << false << 360;
    QTest::newRow("3x is no truth value") << "picConnecticut" << false << 2040;
    QTest::newRow("slot -1 keeps design 3720") << "picWisconsin" << true << 3720;
    QTest::newRow("unplayed keeps design 2880") << "picPowerball" << false << 2880;
}

void MainWindowTest::panelPlacing()
{
    QFETCH(QString, picture);
    QFETCH(bool, visible);
    QFETCH(int, topTwips);

    QVERIFY(m_main.open(vexa::test::MainFixture("layout.ini")));
    QWidget* panel = m_main.window()->FindControl(picture);
    QVERIFY(panel);
    QCOMPARE(panel->isVisible(), visible);
    QCOMPARE(panel->y(), Px(topTwips));
}

void MainWindowTest::optionsHint_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("readable");

    QTest::newRow("no lottery played") << vexa::test::MainFixture("none.ini") << true;
    QTest::newRow("slots 1 to 4 only") << vexa::test::MainFixture("slots_1_to_4.ini") << true;
    QTest::newRow("a panel in slot 0") << vexa::test::ShippedSettings() << false;
}

void MainWindowTest::optionsHint()
{
    QFETCH(QString, settings);
    QFETCH(bool, readable);

    QVERIFY(m_main.open(settings));
    auto* results = m_main.control<QGroupBox>(QStringLiteral("fraResults"));
    auto* hint = m_main.control<QLabel>(QStringLiteral("lblOptions"));
    QVERIFY(results && hint);
    QCOMPARE(
        hint->text(),
        QStringLiteral("To view your lottery, select 'Tools' then 'Options...' from the menu."));
    // What lies on top at the middle of the hint: the hint itself, or a panel over it.
    QCOMPARE(results->childAt(hint->geometry().center()) == hint, readable);
    // Screen readers read the hint only while it can be seen.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(hint);
    QVERIFY(face);
    QCOMPARE(!face->state().invisible, readable);
}

void MainWindowTest::thinkLuckyFillsEveryLottery()
{
    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    m_main.control<QPushButton>(QStringLiteral("cmdGenerate"))->click();

    for (const Lotto* lotto : colLotteries) {
        const QList<BallLabel*> balls = m_main.balls(*lotto);
        const int mains = lotto->MainBalls();
        QCOMPARE(balls.size(), mains + lotto->ExtraBalls());
        QList<int> drawnMains;
        for (const BallLabel* ball : balls) {
            const QString where =
                QStringLiteral("%1(%2)").arg(ball->objectName()).arg(ball->index());
            QVERIFY2(!ball->isHidden(), qPrintable(where));
            QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)$"))
                         .match(ball->text())
                         .hasMatch(),
                     qPrintable(where + " shows " + ball->text()));
            const int value = ball->text().toInt();
            const bool extra = ball->index() >= mains;
            QVERIFY2(extra ? value >= lotto->ExtraLower() && value <= lotto->ExtraUpper()
                           : value >= lotto->MainLower() && value <= lotto->MainUpper(),
                     qPrintable(where + " shows " + ball->text()));
            const int expected = extra ? lotto->ExtraBall(ball->index() - mains + 1)
                                       : lotto->MainBall(ball->index() + 1);
            QCOMPARE(value, expected);
            // An extra ball says which ball it is: "Power Ball 5".
            QCOMPARE(AccessibleName(const_cast<BallLabel*>(ball)),
                     extra ? SpokenExtraBall(*lotto, qint16(value)) : ball->text());
            if (!extra)
                drawnMains << value;
        }
        if (lotto->SortBalls())
            QVERIFY2(std::is_sorted(drawnMains.begin(), drawnMains.end()),
                     qPrintable(lotto->Key()));
    }

    // The extra balls stand to the right of the main balls.
    const QList<BallLabel*> euro = m_main.balls(*colLotteries.Find(QStringLiteral("euromillions")));
    QVERIFY(euro[5]->x() > euro[4]->x() && euro[6]->x() > euro[5]->x());
    QVERIFY(euro[5]->text().toInt() < euro[6]->text().toInt());
    QCOMPARE(euro[5]->x(), Px(4290));
    QCOMPARE(euro[6]->x(), Px(5030));
    QCOMPARE(m_main.balls(*colLotteries.Find(QStringLiteral("powerball")))[5]->x(), Px(4620));
}

void MainWindowTest::panelClickRedrawsThatLotteryAlone_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onNumber");

    QTest::newRow("left on the panel") << Qt::LeftButton << false;
    QTest::newRow("middle on the panel") << Qt::MiddleButton << false;
    QTest::newRow("left on a number") << Qt::LeftButton << true;
    QTest::newRow("middle on a number") << Qt::MiddleButton << true;
}

void MainWindowTest::panelClickRedrawsThatLotteryAlone()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onNumber);

    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    const auto click = [&] {
        if (onNumber)
            QTest::mouseClick(m_main.balls(*colLotteries.Find(QStringLiteral("powerball")))[2],
                              button);
        else
            QTest::mouseClick(m_main.panel(*colLotteries.Find(QStringLiteral("powerball"))), button,
                              {}, QPoint(40, 10));
    };
    const auto powerballMatchesItsDraw = [&] {
        const QList<BallLabel*> balls =
            m_main.balls(*colLotteries.Find(QStringLiteral("powerball")));
        for (int i = 0; i < 5; ++i) {
            if (balls[i]->isHidden() ||
                balls[i]->text().toInt() !=
                    colLotteries.Find(QStringLiteral("powerball"))->MainBall(i + 1))
                return false;
        }
        return !balls[5]->isHidden() &&
               balls[5]->text().toInt() ==
                   colLotteries.Find(QStringLiteral("powerball"))->ExtraBall_1();
    };
    // Before any draw: the clicked lottery gets numbers, every other one stays empty, and
    // the message stays.
    const qint16 promo = m_main.window()->promoIndex();
    const QStringList empty = m_main.numbers(colLotteries.Find(QStringLiteral("powerball")));
    click();
    QVERIFY(powerballMatchesItsDraw());
    QCOMPARE(m_main.numbers(colLotteries.Find(QStringLiteral("powerball"))), empty);
    QCOMPARE(m_main.window()->promoIndex(), promo);

    // After "Think Lucky": only Powerball's numbers change.
    m_main.control<QPushButton>(QStringLiteral("cmdGenerate"))->click();
    const qint16 promoAfterThinkLucky = m_main.window()->promoIndex();
    const QStringList others = m_main.numbers(colLotteries.Find(QStringLiteral("powerball")));
    click();
    QVERIFY(powerballMatchesItsDraw());
    QCOMPARE(m_main.numbers(colLotteries.Find(QStringLiteral("powerball"))), others);
    QCOMPARE(m_main.window()->promoIndex(), promoAfterThinkLucky);
}

void MainWindowTest::rightClickOpensLotteryMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("dismissed without a choice") << int(Qt::Key_Escape) << QString();
    QTest::newRow("Odds of Winning chosen") << int(Qt::Key_O) << QStringLiteral("frmOdds");
    QTest::newRow("League Table chosen") << int(Qt::Key_L) << QStringLiteral("frmLeagueTable");
}

void MainWindowTest::rightClickOpensLotteryMenu()
{
    QFETCH(int, key);
    QFETCH(QString, chosen);

    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    auto* lotteryMenu = m_main.control<QMenu>(QStringLiteral("mnuLottery"));
    QVERIFY(lotteryMenu);

    // The window a command opens from the menu starts on the clicked lottery; whatever it
    // selects meanwhile does not outlive the menu.
    ModalSeen seen;
    if (!chosen.isEmpty())
        CloseNextModal(this, &seen);

    QWidget* popup = nullptr;
    QString selectedWhileOpen;
    QTimer::singleShot(0, this, [&] {
        popup = QApplication::activePopupWidget();
        selectedWhileOpen = m_main.window()->SelectedLottery();
        if (popup)
            QTest::keyClick(popup, Qt::Key(key));
    });
    const QStringList numbers = m_main.numbers();
    QTest::mouseClick(m_main.panel(*colLotteries.Find(QStringLiteral("powerball"))),
                      Qt::RightButton, {}, QPoint(40, 10));

    QCOMPARE(popup, lotteryMenu);
    QCOMPARE(selectedWhileOpen, QStringLiteral("USA: Powerball"));
    QCOMPARE(seen.window, chosen);
    QCOMPARE(seen.selectedLottery, chosen.isEmpty() ? QString() : QStringLiteral("USA: Powerball"));
    if (chosen == QStringLiteral("frmOdds"))
        QCOMPARE(seen.selection, QStringLiteral("USA: Powerball"));
    QCOMPARE(m_main.window()->SelectedLottery(), QStringLiteral("r-Ederovo"));
    QVERIFY(!lotteryMenu->isVisible());
    QCOMPARE(m_main.numbers(), numbers); // nothing drawn
}

void MainWindowTest::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("thinksLucky");

    QTest::newRow("Return, Think Lucky focused") << "cmdGenerate" << int(Qt::Key_Return) << true;
    QTest::newRow("Return, nothing focused") << "" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter, nothing focused") << "" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return, >> focused") << "cmdNext" << int(Qt::Key_Return) << false;
}

void MainWindowTest::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, thinksLucky);

    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    frmVavozOzivi* window = m_main.window();
    QWidget* target = window;
    if (focus.isEmpty()) {
        if (QWidget* focused = window->focusWidget())
            focused->clearFocus();
    } else {
        target = m_main.control(focus);
        target->setFocus();
    }
    const qint16 promo = window->promoIndex();

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(!m_main.balls(*colLotteries.Find(QStringLiteral("uklotto")))[0]->isHidden(),
             thinksLucky);
    if (!thinksLucky)
        QCOMPARE(window->promoIndex(), promo == 27 ? 1 : promo + 1);
}

void MainWindowTest::panelToolTips_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");

    QTest::newRow("EuroMillions") << "picEuroMillions"
                                  << "EuroMillions";
    QTest::newRow("National Lotto") << "picLotto"
                                    << "National Lotto";
    QTest::newRow("Powerball") << "picPowerball"
                               << "Powerball";
}

void MainWindowTest::panelToolTips()
{
    QFETCH(QString, picture);
    QFETCH(QString, name);

    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    QWidget* panel = m_main.control(picture);
    panel->setToolTip(QString());
    QTest::mouseMove(panel, QPoint(30, 20));
    // The name, and whose rules the panel draws by.
    QTRY_COMPARE(panel->toolTip(), name + QStringLiteral("\ncatalogue rules"));
    QCOMPARE(AccessibleName(panel), name);
}

void MainWindowTest::everyControlHasAnAccessibleName()
{
    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    const QRegularExpression control(QStringLiteral("^(fra|lbl|pic|cmd|Label)"));
    for (QWidget* widget : m_main.window()->findChildren<QWidget*>()) {
        if (!control.match(widget->objectName()).hasMatch() || qobject_cast<BallLabel*>(widget))
            continue;
        QVERIFY2(!AccessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
    }
    for (const Lotto* lotto : colLotteries)
        QCOMPARE(AccessibleName(m_main.panel(*lotto)), lotto->Name());
}

void MainWindowTest::panelsPaintTheirWholeArea()
{
    // A panel paints every pixel itself, nothing behind it: its rounded corners must show
    // the window's colour, never what was left in the buffer.
    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    m_main.control<QPushButton>(QStringLiteral("cmdGenerate"))->click();
    frmVavozOzivi* window = m_main.window();
    const QImage shot = window->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QColor background = window->palette().color(QPalette::Window);
    for (const Lotto* lotto : colLotteries) {
        const LotteryPanel* panel = m_main.panel(*lotto);
        if (!panel->isVisible())
            continue;
        const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
        for (const QPoint corner :
             {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            QCOMPARE(shot.pixelColor((QPointF(corner) * ratio).toPoint()), background);
        }
        // Inside: the artwork, not the window's colour.
        QVERIFY(shot.pixelColor((QPointF(area.topLeft() + QPoint(20, 40)) * ratio).toPoint()) !=
                background);
    }
}

void MainWindowTest::numbersAreDrawnInTheMiddleOfTheirBalls()
{
    // Each shown number is on the screen, dark on its ball and centred on it, the second
    // press's numbers as well as the first's.
    QVERIFY(m_main.open(vexa::test::ShippedSettings()));
    auto* generate = m_main.control<QPushButton>(QStringLiteral("cmdGenerate"));
    for (int press = 1; press <= 2; ++press) {
        generate->click();
        frmVavozOzivi* window = m_main.window();
        const QImage shot = window->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (const Lotto* lotto : colLotteries) {
            if (!m_main.panel(*lotto)->isVisible())
                continue;
            for (BallLabel* ball : m_main.balls(*lotto)) {
                const QString where = QStringLiteral("press %1, %2(%3) showing %4")
                                          .arg(press)
                                          .arg(ball->objectName())
                                          .arg(ball->index())
                                          .arg(ball->text());
                const QRect area(ball->mapTo(window, QPoint(0, 0)), ball->size());
                QRect ink;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const QPoint pixel = (QPointF(x, y) * ratio).toPoint();
                        if (shot.pixelColor(pixel).lightness() < 40)
                            ink |= QRect(x, y, 1, 1);
                    }
                }
                QVERIFY2(!ink.isEmpty(), qPrintable(where + ": nothing drawn"));
                const QPoint off = ink.center() - area.center();
                QVERIFY2(
                    qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                    qPrintable(where +
                               QStringLiteral(": %1,%2 off centre").arg(off.x()).arg(off.y())));
            }
        }
    }
}

void MainWindowTest::preparedArtworkCoversTheFirstFrame_data()
{
    QTest::addColumn<QString>("settings");
    QTest::newRow("shipped settings") << vexa::test::ShippedSettings();
    QTest::newRow("slots 1 to 4 only") << vexa::test::MainFixture("slots_1_to_4.ini");
    QTest::newRow("no lottery played") << vexa::test::MainFixture("none.ini");
}

void MainWindowTest::preparedArtworkCoversTheFirstFrame()
{
    // What is drawn ahead while the splash waits is what the window's first frame shows:
    // building, showing and painting the window then draws no picture of its own but the
    // message's, which its load picks.
    QFETCH(QString, settings);
    ArtworkCache& artwork = ArtworkCache::shared();
    artwork.clear();
    frmVavozOzivi::prepare(SettingsStore(settings, QString()));
    const qsizetype prepared = artwork.drawnCount();
    QVERIFY(prepared > 0);
    QVERIFY(m_main.open(settings));
    m_main.window()->grab();
    QCOMPARE(artwork.drawnCount(), prepared + 1);
}

void MainWindowTest::controlsMadeAheadLoadFromTheSettingsOfTheLoad()
{
    // The program makes the window's controls while the splash waits and loads the window
    // two seconds later: the load, not the making of the controls, builds the catalogue and
    // reads the settings, so the window follows the file as it is at the hand-over.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VXA.ini"));
    QVERIFY(QFile::copy(vexa::test::ShippedSettings(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    frmVavozOzivi window(SettingsStore(path, QString()), frmVavozOzivi::ControlsOnly{});
    // One panel for each built-in lottery, and one for each slot for the games a rules file
    // defines.
    QCOMPARE(window.findChildren<LotteryPanel*>().size(),
             qsizetype(PanelTable.size() + panel::SlotCount));

    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(vexa::test::MainFixture("slots_1_to_4.ini"), path));
    window.load();
    QCOMPARE(window.SelectedLottery(), QStringLiteral("r-Ederovo"));
    QVERIFY(window.promoIndex() >= 1 && window.promoIndex() <= 27);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // As a window made and loaded in one go on the same file.
    QVERIFY(m_main.open(vexa::test::MainFixture("slots_1_to_4.ini")));
    for (const Lotto* lotto : colLotteries) {
        const auto* ahead = window.findChild<LotteryPanel*>(lotto->Picture());
        const LotteryPanel* atOnce = m_main.panel(*lotto);
        QVERIFY2(ahead && atOnce, qPrintable(lotto->Picture()));
        QCOMPARE(ahead->isVisible(), atOnce->isVisible());
        QCOMPARE(ahead->geometry(), atOnce->geometry());
        QCOMPARE(AccessibleName(const_cast<LotteryPanel*>(ahead)), lotto->Name());
        QCOMPARE(ahead->toolTip(), atOnce->toolTip());
        for (const BallLabel* ball : ahead->labels())
            QVERIFY2(ball->isHidden(), qPrintable(ball->objectName()));
    }
    QCOMPARE(window.FindControl(QStringLiteral("lblOptions"))->isHidden(),
             m_main.control(QStringLiteral("lblOptions"))->isHidden());

    // The load runs once: a second call builds nothing again.
    const Lotto* made = colLotteries.Find(QStringLiteral("powerball"));
    window.load();
    QCOMPARE(colLotteries.Find(QStringLiteral("powerball")), made);
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
