#include "shell/registry_value.h"

namespace vexa {

namespace {

const QString SystemInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SharedToolsKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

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

} // namespace vexa
