// Opening the odds window, the league table and the options dialog: each one created, filled
// from a settings file, shown and painted once, against a bare QDialog of the same size with
// the same three buttons, in the same run. The summary at the end gives the medians of the
// time taken and of this program's processor time, each window and its bare dialog opened by
// turns, their ratios to the bare dialog (goal: at most 2.5 for the odds window and the
// options dialog, 3 for the league table) and the share of one 60 Hz frame (goal: under one
// frame).
//
// Run it on a display server, where showing a window costs what it costs a user:
//   xvfb-run -a build/bin/dialogs_bench
// (offscreen, showing a window costs next to nothing, and the ratios say little).
#include "catalogue/catalogue.h"
#include "settings/ini.h"
#include "settings/settings_store.h"
#include "ui/league/frm_league_table.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

using namespace vexa;

namespace {

void ShowAndPaint(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was never exposed");
    QCoreApplication::processEvents();
    window.close();
}

QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A dialog with nothing but its buttons, at the size and places of a real one.
void BareDialog(QSize size, const std::vector<std::pair<const char*, QRect>>& buttons)
{
    QDialog dialog;
    dialog.setFixedSize(size);
    for (const auto& [text, place] : buttons)
        (new QPushButton(QLatin1String(text), &dialog))->setGeometry(place);
    ShowAndPaint(dialog);
}

void BareOdds()
{
    BareDialog(QSize(426, 485), {{"OK", Twips(2400, 6480, 1215, 375)},
                                 {"Cancel", Twips(3720, 6480, 1215, 375)},
                                 {"&Help", Twips(5040, 6480, 1215, 375)}});
}
void BareLeague()
{
    BareDialog(QSize(390, 319), {{"OK", Twips(4440, 480, 1215, 375)},
                                 {"Cancel", Twips(4440, 960, 1215, 375)},
                                 {"&Help", Twips(4440, 1680, 1215, 375)}});
}
void BareOptions()
{
    BareDialog(QSize(440, 281), {{"OK", Twips(2640, 3720, 1215, 375)},
                                 {"Cancel", Twips(3960, 3720, 1215, 375)},
                                 {"&Help", Twips(5280, 3720, 1215, 375)}});
}

struct Timing {
    double wallMs;
    double cpuMs; // this program's own work, without the display server and other programs
};

double ThreadCpuMs()
{
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
#else
    return 0;
#endif
}

Timing Take(const std::function<void()>& run)
{
    QElapsedTimer timer;
    const double cpuStart = ThreadCpuMs();
    timer.start();
    run();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, ThreadCpuMs() - cpuStart};
}

Timing Median(std::vector<Timing> timings)
{
    const auto middle = timings.begin() + timings.size() / 2;
    std::nth_element(timings.begin(), middle, timings.end(),
                     [](const Timing& a, const Timing& b) { return a.wallMs < b.wallMs; });
    const double wall = middle->wallMs;
    std::nth_element(timings.begin(), middle, timings.end(),
                     [](const Timing& a, const Timing& b) { return a.cpuMs < b.cpuMs; });
    return {wall, middle->cpuMs};
}

// The window and its bare counterpart opened by turns, so that whatever else the machine
// does weighs on both alike; the medians of each.
std::pair<Timing, Timing> MediansByTurns(const std::function<void()>& open,
                                         const std::function<void()>& bare, int times = 61)
{
    std::vector<Timing> window;
    std::vector<Timing> baseline;
    for (int i = 0; i < times; ++i) {
        window.push_back(Take(open));
        baseline.push_back(Take(bare));
    }
    return {Median(window), Median(baseline)};
}

} // namespace

class DialogsBench : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    SettingsStore store() const
    {
        return SettingsStore(m_file, m_dir.filePath(QStringLiteral("user/VXA.ini")));
    }
    void includeAll(bool all)
    {
        QVERIFY(WriteINI(ini::SectionOdds, ini::KeyViewAll,
                         all ? QStringLiteral("1") : QStringLiteral("0"), m_file));
    }
    void openOdds()
    {
        frmOdds window(store(), QStringLiteral("USA: Powerball"));
        ShowAndPaint(window);
    }
    void openLeague()
    {
        frmLeagueTable window(store());
        ShowAndPaint(window);
    }
    void openOptions()
    {
        frmOptions window(store());
        ShowAndPaint(window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InitLotteries();
        m_file = m_dir.filePath(QStringLiteral("VXA.ini"));
        QVERIFY(QFile::copy(QStringLiteral(VEXA_TEST_DATA_DIR "/dialogs/five-played.ini"), m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        // Fonts, style and artwork warm, as in a program that has been running a while.
        openOdds();
        openLeague();
        openOptions();
        BareOdds();
    }

    void bareDialog()
    {
        QBENCHMARK
        {
            BareOdds();
        }
    }

    void oddsWindow_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("played lotteries") << false;
        QTest::newRow("all lotteries") << true;
    }
    void oddsWindow()
    {
        QFETCH(bool, all);
        includeAll(all);
        QBENCHMARK
        {
            openOdds();
        }
    }

    void leagueTable_data() { oddsWindow_data(); }
    void leagueTable()
    {
        QFETCH(bool, all);
        includeAll(all);
        QBENCHMARK
        {
            openLeague();
        }
    }

    void optionsDialog()
    {
        QBENCHMARK
        {
            openOptions();
        }
    }

    void cleanupTestCase()
    {
        constexpr double FrameMs = 1000.0 / 60.0;
        const auto report = [&](const char* name, double goal, const std::function<void()>& open,
                                const std::function<void()>& bare) {
            const auto [window, baseline] = MediansByTurns(open, bare);
            qInfo("%-18s wall %6.2f ms (bare %5.2f, ratio %4.1f, goal %3.1f, %3.0f%% of a frame)"
                  "   cpu %5.2f ms (bare %4.2f, ratio %4.1f)",
                  name, window.wallMs, baseline.wallMs, window.wallMs / baseline.wallMs, goal,
                  100.0 * window.wallMs / FrameMs, window.cpuMs, baseline.cpuMs,
                  window.cpuMs / baseline.cpuMs);
        };
        includeAll(false);
        report(
            "odds window", 2.5, [this] { openOdds(); }, BareOdds);
        report(
            "league table", 3, [this] { openLeague(); }, BareLeague);
        report(
            "options dialog", 2.5, [this] { openOptions(); }, BareOptions);
        includeAll(true);
        report(
            "odds window, all", 2.5, [this] { openOdds(); }, BareOdds);
        report(
            "league table, all", 3, [this] { openLeague(); }, BareLeague);
    }
};

QTEST_MAIN(DialogsBench)
#include "dialogs_bench.moc"
