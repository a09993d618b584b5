// Reading one setting from the settings file the program ships with, as the windows do (a
// fresh read of the file each time: it is never kept between reads), against the floor of
// any such read: opening the same file, reading its bytes and closing it, nothing else.
// Goal: a read costs at most three times that floor.
#include "settings/ini.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace vexa;

namespace {

struct Files {
    QTemporaryDir dir;
    QString shipped = dir.filePath(QStringLiteral("VXA.ini"));
    // The per-user copy of an installed program, in a folder of its own.
    QString user = dir.filePath(QStringLiteral("user/VXA.ini"));
    Files()
    {
        QFile::copy(QStringLiteral(VEXA_SHIPPED_SETTINGS), shipped);
        QFile::setPermissions(shipped, QFile::ReadOwner | QFile::WriteOwner);
    }
};

const Files& files()
{
    static const Files instance;
    return instance;
}

// The last key of the last per-lottery section: the whole file is looked through.
const QString Section = QStringLiteral("lotteryorder");
const QString Key = QStringLiteral("wisconsin");

void BareFileRead(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(files().shipped);
    char buffer[64 * 1024];
    for (auto _ : state) {
#ifdef Q_OS_UNIX
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        benchmark::DoNotOptimize(got);
#else
        QFile file(files().shipped);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.read(buffer, sizeof buffer));
#endif
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareFileRead);

void ReadOneKey(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadINI(Section, Key, files().shipped));
}
BENCHMARK(ReadOneKey);

// A portable copy of the program: the shipped file is read in place.
void StoreReadPortable(benchmark::State& state)
{
    const SettingsStore store(files().shipped, files().user, SettingsStore::Layout::Portable);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.read(Section, Key));
}
BENCHMARK(StoreReadPortable);

// An installed program whose user has saved once: the per-user copy is read.
void StoreReadInstalled(benchmark::State& state)
{
    const SettingsStore store(files().shipped, files().user, SettingsStore::Layout::Installed);
    if (!store.write(QStringLiteral("odds"), QStringLiteral("viewall"), QStringLiteral("0"))) {
        state.SkipWithError("the per-user copy could not be made");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(store.read(Section, Key));
}
BENCHMARK(StoreReadInstalled);

// Each read's time over the bare read's, measured in the same run.
class FloorReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_name.function_name == "BareFileRead")
                m_floor = run.GetAdjustedRealTime();
            else if (m_floor > 0)
                m_lines.push_back(run.run_name.function_name + " / BareFileRead = " +
                                  std::to_string(run.GetAdjustedRealTime() / m_floor));
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const std::string& line : m_lines)
            std::printf("%s (goal: at most 3)\n", line.c_str());
    }

private:
    double m_floor = 0;
    std::vector<std::string> m_lines;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
