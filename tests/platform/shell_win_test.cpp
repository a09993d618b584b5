// The shell's Windows parts that need no window, against the real system under test: the
// registry look-up of the system information tool, the shell's "open" and the version resource.

#include "shell/open_url_platform.h"
#include "shell/registry_value.h"
#include "shell/version_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace vexa {
namespace {

const QString InfoKey = QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Shared Tools Location");
const QString InfoKeyPath = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

// The system's own reg.exe, as an administrator sets up the machine.
bool reg(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("reg"), arguments);
    if (!process.waitForFinished(60'000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void setString(const QString& key, const QString& name, const QString& value)
{
    ASSERT_TRUE(reg({"add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f"}));
}

std::optional<QString> findTool()
{
    return FindSystemInfoTool(ReadLocalMachineValue,
                              [](const QString& path) { return QFileInfo::exists(path); });
}

class SystemInfoRegistry : public ::testing::Test
{
protected:
    void SetUp() override { removeValues(); }
    void TearDown() override { removeValues(); }
    static void removeValues()
    {
        reg({"delete", InfoKey, "/v", "PATH", "/f"});
        reg({"delete", LocationKey, "/v", "MSINFO", "/f"});
    }
    QTemporaryDir m_dir;
};

TEST_F(SystemInfoRegistry, ToolPathValueIsUsedAsItIs)
{
    setString(InfoKey, "PATH", "C:\\Tools\\Info\\MSINFO32.EXE");
    EXPECT_EQ(findTool(), QStringLiteral("C:\\Tools\\Info\\MSINFO32.EXE"));
}

TEST_F(SystemInfoRegistry, SharedToolsFolderWithTheTool)
{
    const QString folder = QDir::toNativeSeparators(m_dir.path());
    QFile tool(m_dir.filePath("MSINFO32.EXE"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    setString(LocationKey, "MSINFO", folder);
    EXPECT_EQ(findTool(), folder + "\\MSINFO32.EXE");
}

TEST_F(SystemInfoRegistry, NoToolWithoutTheFileOrTheValues)
{
    EXPECT_EQ(findTool(), std::nullopt) << "neither value";
    setString(LocationKey, "MSINFO", QDir::toNativeSeparators(m_dir.path()));
    EXPECT_EQ(findTool(), std::nullopt) << "a folder without the tool";
}

TEST_F(SystemInfoRegistry, ValuesReadAsText)
{
    ASSERT_TRUE(reg({"add", InfoKey, "/v", "PATH", "/t", "REG_DWORD", "/d", "261", "/f"}));
    QString text;
    EXPECT_EQ(ReadLocalMachineValue(InfoKeyPath, "PATH", text), RegistryRead::Ok);
    EXPECT_EQ(text, "&h00000105");
    EXPECT_EQ(ReadLocalMachineValue(InfoKeyPath, "NoSuchValue", text), RegistryRead::Failed);
    EXPECT_EQ(text, QString());
}

// The shell tells at once when it cannot open a page; the caller then names it to the user.
TEST(ShellOpen, MissingPageIsRefused)
{
    QTemporaryDir dir;
    EXPECT_FALSE(OpenWithShell(QUrl::fromLocalFile(dir.filePath("missing.html")), 1));
}

// This program carries a version resource made from the build's values, while its compiled-in
// values differ: what the about box and the splash show comes from the resource.
TEST(VersionResource, ReadFromTheRunningProgram)
{
    const VersionInfo info = VersionInfo::current();
    EXPECT_EQ(info.versionMajor, VEXA_EXPECTED_MAJOR);
    EXPECT_EQ(info.versionMinor, VEXA_EXPECTED_MINOR);
    EXPECT_EQ(info.versionBuild, VEXA_EXPECTED_BUILD);
    EXPECT_EQ(info.productName, VEXA_EXPECTED_PRODUCT);
    EXPECT_EQ(info.comments, VEXA_EXPECTED_COMMENTS);
    EXPECT_EQ(info.companyName, VEXA_EXPECTED_COMPANY);
    EXPECT_NE(VersionInfo::built().versionText(), info.versionText());
}

} // namespace
} // namespace vexa
