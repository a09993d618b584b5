// "Think Lucky" as the user sees it: the handler, then the repaint of the window with all
// its visible panels. Goal: at most 2 ms, an eighth of a frame at 60 Hz.
//
//   build/bin/main_window_bench                      (offscreen unless a display is set)
//   xvfb-run -a build/bin/main_window_bench          (painting through an X server)

#include "catalogue/catalogue.h"
#include "settings/settings_store.h"
#include "ui/main/frm_vavoz_ozivi.h"

#include <QPushButton>
#include <QTest>

class MainWindowBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thinkLucky()
    {
        vexa::frmVavozOzivi window(
            vexa::SettingsStore(QStringLiteral(VEXA_SHIPPED_INI), QString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdGenerate"));
        QVERIFY(button);
        button->click(); // the first press draws the balls' pictures once
        window.repaint();

        // What a press changes: every visible panel and the message box.
        QRegion changed;
        for (const vexa::Lotto* lotto : vexa::colLotteries) {
            QWidget* panel = window.FindControl(lotto->Picture());
            if (panel->isVisible())
                changed += QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size());
        }
        QWidget* box = window.FindControl(QStringLiteral("fraDYK"));
        changed += QRect(box->mapTo(&window, QPoint(0, 0)), box->size());

        QBENCHMARK
        {
            button->click();
            window.repaint(changed);
        }
    }

    // The two halves of the above, for finding where the time goes.
    void thinkLuckyHandlerOnly()
    {
        vexa::frmVavozOzivi window(
            vexa::SettingsStore(QStringLiteral(VEXA_SHIPPED_INI), QString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBENCHMARK
        {
            window.ThinkLucky();
        }
    }

    void repaintWholeWindow()
    {
        vexa::frmVavozOzivi window(
            vexa::SettingsStore(QStringLiteral(VEXA_SHIPPED_INI), QString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ThinkLucky();
        window.repaint();
        QBENCHMARK
        {
            window.repaint();
        }
    }

    // Placing the 31 panels from the settings file, as at start and after the options.
    void applyPanelLayout()
    {
        vexa::frmVavozOzivi window(
            vexa::SettingsStore(QStringLiteral(VEXA_SHIPPED_INI), QString()));
        QBENCHMARK
        {
            window.ApplyPanelLayout();
        }
    }

    void startUpWindow()
    {
        // Building the window: catalogue, messages, controls, settings read, first layout.
        QBENCHMARK
        {
            vexa::frmVavozOzivi window(
                vexa::SettingsStore(QStringLiteral(VEXA_SHIPPED_INI), QString()));
        }
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindowBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "main_window_bench.moc"
