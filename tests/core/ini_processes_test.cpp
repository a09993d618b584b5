// Running copies of the program sharing one settings file, played by a helper program.

#include "ini_test_support.h"
#include "settings/ini.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace vexa {
namespace {

using test::fileBytes;
using test::IniFileTest;

void startWriter(QProcess& process, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VEXA_INI_WRITER), arguments);
    ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
}

void expectFinishedWell(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        ASSERT_TRUE(process.waitForFinished(120'000));
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// While another process rewrites the file over and over, every read sees either the old
// file or the new one, whole.
TEST_F(IniFileTest, ReadersNeverSeeAHalfWrittenFile)
{
    // Big enough that writing it in place would take a while.
    QByteArray filler = "; other settings\r\n[filler]\r\n";
    for (int i = 0; filler.size() < (2 << 20); ++i)
        filler += "key" + QByteArray::number(i) + "=a value of some length\r\n";
    const QByteArray withA = filler + "[s]\r\nk=A\r\n";
    const QByteArray withB = filler + "[s]\r\nk=B\r\n";
    const QString file = fileWith(withA);

    QProcess writer;
    startWriter(writer, {"toggle", file, "s", "k", "200", "B", "A"});
    int reads = 0;
    int torn = 0;
    int wrongValues = 0;
    while (!writer.waitForFinished(0)) {
        const QByteArray seen = fileBytes(file);
        torn += seen != withA && seen != withB;
        const QString value = ReadINI("s", "k", file);
        wrongValues += value != "A" && value != "B";
        ++reads;
    }
    expectFinishedWell(writer);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(wrongValues, 0) << "of " << reads << " reads";
    EXPECT_GE(reads, 10) << "the reads hardly overlapped the writes";
    EXPECT_EQ(fileBytes(file), withA);
}

// Two processes writing different keys at the same time lose none of them.
TEST_F(IniFileTest, ConcurrentWritersKeepEachOthersKeys)
{
    const QByteArray before = "; shared by two writers\r\n[other]\r\nx=1\r\n";
    const QString file = fileWith(before);
    constexpr int keysEach = 150;

    QProcess first;
    QProcess second;
    startWriter(first, {"keys", file, "s", "a", QString::number(keysEach)});
    startWriter(second, {"keys", file, "S", "b", QString::number(keysEach)});
    expectFinishedWell(first);
    expectFinishedWell(second);

    QStringList missing;
    for (int i = 0; i < keysEach; ++i) {
        for (const QString prefix : {"a", "b"}) {
            const QString key = prefix + QString::number(i);
            if (ReadINI("s", key, file) != QString::number(i))
                missing << key;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
    EXPECT_TRUE(fileBytes(file).startsWith(before));
    EXPECT_EQ(fileBytes(file).count("[s]") + fileBytes(file).count("[S]"), 1);
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}

} // namespace
} // namespace vexa
