// Saving the settings file from several running copies of the program, and killing them.
//
//   ini_save_bench writers [WRITERS [SAVES]]   (default 4 x 1000)
//       WRITERS processes save back to back into one shared file, then the same processes
//       each into a file of their own (the bare counterpart: the same work without anyone
//       to wait for), in the same run. Prints the failures, the lost updates and the
//       percentiles and maximum of the time one save took. Goal: no failure, no update lost,
//       no save above 250 ms.
//   ini_save_bench kills [KILLS]                (default 1000)
//       A writer saves over and over and is killed at a random moment, KILLS times. After
//       each kill: is the file whole, does it hold the last save the writer reported, does
//       the next save succeed without waiting (at most 250 ms), and is anything left beside
//       the file once it has. Goal: all zero.
#include "settings/ini.h"
#include "settings/ini_detail.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vexa;

namespace {

constexpr qint64 GoalMs = 250;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A settings file of the usual size.
QByteArray typicalSettings()
{
    QByteArray bytes = "[lotteryvisible]\r\n";
    for (int i = 0; i < 31; ++i)
        bytes += "lottery" + QByteArray::number(i) + "=" + QByteArray::number(i % 2) + "\r\n";
    bytes += "[lotteryorder]\r\n";
    for (int i = 0; i < 31; ++i)
        bytes += "lottery" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    return bytes + "[odds]\r\nviewall=0\r\n";
}

// ---------------------------------------------------------------------------------------
// Children

// Saves KEY=1..SAVES and prints the microseconds each save took, then "failed N".
int childTimedSaves(const QString& file, const QString& key, int saves)
{
    int failed = 0;
    std::vector<qint64> micros;
    micros.reserve(size_t(saves));
    for (int i = 1; i <= saves; ++i) {
        QElapsedTimer timer;
        timer.start();
        const IniWriteResult result =
            WriteINI(QStringLiteral("bench"), key, QString::number(i), file);
        micros.push_back(timer.nsecsElapsed() / 1000);
        if (!result) {
            ++failed;
            std::fprintf(stderr, "%s\n", qPrintable(result.errorString));
        }
    }
    for (const qint64 us : micros)
        std::printf("%lld\n", static_cast<long long>(us));
    std::printf("failed %d\n", failed);
    return 0;
}

// Saves k=1, 2, ... until killed, printing each number once it is saved.
int childEndlessSaves(const QString& file)
{
    for (int i = 1;; ++i) {
        if (!WriteINI(QStringLiteral("s"), QStringLiteral("k"), QString::number(i), file))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

// ---------------------------------------------------------------------------------------
// Writers

struct WritersRun {
    std::vector<qint64> micros;
    int failed = 0;
    int lost = 0;
};

WritersRun runWriters(const QString& folder, int writers, int saves, bool shared)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList files;
    for (int w = 0; w < writers; ++w) {
        const QString file = QDir(folder).filePath(shared ? QStringLiteral("VXA.ini")
                                                          : QStringLiteral("VXA-%1.ini").arg(w));
        if (!files.contains(file)) {
            putFile(file, typicalSettings());
            files << file;
        }
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {"child-timed", file, QStringLiteral("w%1").arg(w), QString::number(saves)});
        processes.push_back(std::move(process));
    }
    WritersRun run;
    for (int w = 0; w < writers; ++w) {
        QProcess& process = *processes[size_t(w)];
        process.waitForFinished(-1);
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            if (line.startsWith("failed "))
                run.failed += line.mid(7).toInt();
            else if (!line.isEmpty())
                run.micros.push_back(line.toLongLong());
        }
        const QString file = files.value(shared ? 0 : w);
        if (ReadINI(QStringLiteral("bench"), QStringLiteral("w%1").arg(w), file).toInt() != saves)
            ++run.lost;
    }
    std::sort(run.micros.begin(), run.micros.end());
    return run;
}

double percentileMs(const std::vector<qint64>& sorted, double p)
{
    if (sorted.empty())
        return 0;
    const size_t at = std::min(sorted.size() - 1, size_t(p / 100.0 * double(sorted.size())));
    return double(sorted[at]) / 1000.0;
}

void printRun(const char* name, const WritersRun& run)
{
    std::printf("%-28s saves %zu  failed %d  lost %d  ms: p50 %.2f  p90 %.2f  p99 %.2f  "
                "p99.9 %.2f  max %.2f\n",
                name, run.micros.size(), run.failed, run.lost, percentileMs(run.micros, 50),
                percentileMs(run.micros, 90), percentileMs(run.micros, 99),
                percentileMs(run.micros, 99.9), percentileMs(run.micros, 100));
}

int benchWriters(int writers, int saves)
{
    QTemporaryDir shared;
    QTemporaryDir separate;
    const WritersRun together = runWriters(shared.path(), writers, saves, true);
    const WritersRun alone = runWriters(separate.path(), writers, saves, false);
    std::printf("%d writers x %d saves\n", writers, saves);
    printRun("one shared file:", together);
    printRun("bare (a file each):", alone);
    const bool met = together.failed == 0 && together.lost == 0 &&
                     percentileMs(together.micros, 100) <= double(GoalMs);
    std::printf("goal (no failure, nothing lost, no save above %lld ms): %s\n",
                static_cast<long long>(GoalMs), met ? "met" : "MISSED");
    return met ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Kills

int benchKills(int kills)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VXA.ini"));
    const QByteArray head = typicalSettings() + "[s]\r\nk=";
    putFile(file, head + "0\r\n");
    QRandomGenerator random(QRandomGenerator::global()->generate());

    int torn = 0, lost = 0, nextFailed = 0, nextSlow = 0, leftBehind = 0, copiesAfterKill = 0;
    qint64 slowestNextUs = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {"child-endless", file});
        writer.waitForStarted();
        writer.waitForReadyRead(10'000);
        QThread::usleep(random.bounded(3000));
        writer.kill();
        writer.waitForFinished(-1);
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        const int lastSaved = lines.value(lines.size() - 2).toInt();

        const QByteArray seen = fileBytes(file);
        if (!seen.startsWith(head) || !seen.endsWith("\r\n"))
            ++torn;
        if (ReadINI(QStringLiteral("s"), QStringLiteral("k"), file).toInt() < lastSaved)
            ++lost;
        copiesAfterKill += int(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;

        detail::IniWriteOptions options;
        options.lockTimeoutMs = int(GoalMs);
        QElapsedTimer timer;
        timer.start();
        const bool ok = detail::WriteINI(QStringLiteral("s"), QStringLiteral("k"),
                                         QStringLiteral("0"), file, options)
                            .ok;
        const qint64 us = timer.nsecsElapsed() / 1000;
        slowestNextUs = std::max(slowestNextUs, us);
        nextFailed += !ok;
        nextSlow += us > GoalMs * 1000;
        leftBehind += int(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
    }
    std::printf("%d kills at random moments of a save\n", kills);
    std::printf("torn files %d  acknowledged saves lost %d  next saves failed %d  next saves "
                "above %lld ms %d (slowest %.2f ms)  files left beside it after the next save "
                "%d (just after the kills, lock files and half-written copies: %d)\n",
                torn, lost, nextFailed, static_cast<long long>(GoalMs), nextSlow,
                double(slowestNextUs) / 1000.0, leftBehind, copiesAfterKill);
    const bool met = torn + lost + nextFailed + nextSlow + leftBehind == 0;
    std::printf("goal (all zero): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.value(0);
    if (mode == u"child-timed" && args.size() == 4)
        return childTimedSaves(args[1], args[2], args[3].toInt());
    if (mode == u"child-endless" && args.size() == 2)
        return childEndlessSaves(args[1]);
    if (mode == u"writers")
        return benchWriters(args.value(1, QStringLiteral("4")).toInt(),
                            args.value(2, QStringLiteral("1000")).toInt());
    if (mode == u"kills")
        return benchKills(args.value(1, QStringLiteral("1000")).toInt());
    std::fprintf(stderr, "usage: ini_save_bench writers [WRITERS [SAVES]] | kills [KILLS]\n");
    return 2;
}
