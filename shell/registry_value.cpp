#include "shell/registry_value.h"

#include "shell/frm_system_info.h"
#include "shell/message_box.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <array>
#endif

namespace vexa {

namespace {

const QString SystemInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SharedToolsKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

#ifdef Q_OS_WIN
void ShowUnavailable(QWidget* parent)
{
    MessageBox::show(parent, QStringLiteral("VXA"),
                     QStringLiteral("System Information Is Unavailable At This Time"),
                     MessageBox::Icon::NoIcon);
}

// Opens the key with read rights only: reading must not depend on being allowed to change
// the machine's part of the registry.
RegistryRead ReadMachineValue(const QString& keyPath, const QString& valueName, QString& text)
{
    HKEY key = nullptr;
    const QByteArray path = keyPath.toLocal8Bit();
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.constData(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        text.clear();
        return RegistryRead::Failed;
    }
    std::array<BYTE, 1024> buffer{};
    DWORD type = 0;
    DWORD length = DWORD(buffer.size());
    const QByteArray name = valueName.toLocal8Bit();
    const LONG status =
        RegQueryValueExA(key, name.constData(), nullptr, &type, buffer.data(), &length);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        text.clear();
        return RegistryRead::Failed;
    }
    const QByteArrayView data(reinterpret_cast<const char*>(buffer.data()), qsizetype(length));
    return DecodeRegistryValue(type, data, text) ? RegistryRead::Ok : RegistryRead::NoData;
}
#endif

} // namespace

bool DecodeRegistryValue(quint32 type, QByteArrayView data, QString& text)
{
    if (data.isEmpty())
        return false;
    switch (type) {
    case RegistryString:
        if (data.back() == '\0')
            data.chop(1);
        text = QString::fromLocal8Bit(data);
        break;
    case RegistryDword: {
        QString hex = QStringLiteral("&h");
        for (qsizetype i = data.size() - 1; i >= 0; --i)
            hex += QStringLiteral("%1").arg(quint8(data[i]), 2, 16, QLatin1Char('0')).toUpper();
        text = hex;
        break;
    }
    default:
        break;
    }
    return true;
}

std::optional<QString> FindSystemInfoTool(const RegistryReader& read, const FileExists& exists)
{
    QString path;
    switch (read(SystemInfoKey, QStringLiteral("PATH"), path)) {
    case RegistryRead::Ok:
        return path;
    case RegistryRead::NoData:
        return std::nullopt;
    case RegistryRead::Failed:
        break;
    }
    QString folder;
    if (read(SharedToolsKey, QStringLiteral("MSINFO"), folder) != RegistryRead::Ok)
        return std::nullopt;
    const QString tool = folder + QStringLiteral("\\MSINFO32.EXE");
    if (!exists(tool))
        return std::nullopt;
    return tool;
}

QList<QStringList> SystemInfoCommands()
{
    return {
        {QStringLiteral("kinfocenter")}, // KDE Info Center
        {QStringLiteral("hardinfo2")},   // System Information and Benchmark
        {QStringLiteral("hardinfo")},    // its older release
        {QStringLiteral("cpu-x")},       // CPU-X
    };
}

void LaunchSystemInfo(QWidget* parent)
{
#ifdef Q_OS_WIN
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    if (const auto tool = FindSystemInfoTool(ReadMachineValue, exists)) {
        if (QProcess::startDetached(*tool, {}))
            return;
    }
    ShowUnavailable(parent);
#else
    for (const QStringList& command : SystemInfoCommands()) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty())
            continue;
        // Started directly, not through a shell, and left to run on its own.
        if (QProcess::startDetached(program, command.mid(1)))
            return;
        break;
    }
    // No tool to start: the program shows what it knows itself.
    frmSystemInfo window(parent);
    window.exec();
#endif
}

} // namespace vexa
