#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vexa {

// Registry value types the about box reads.
inline constexpr quint32 RegistryString = 1; // REG_SZ
inline constexpr quint32 RegistryDword = 4;  // REG_DWORD

// Turns the data of one registry value into text. `data` holds exactly the bytes the query
// returned.
//  - String values (REG_SZ) are text in the ANSI code page. A terminating zero byte is cut,
//    so a value stored without its terminating zero keeps its last character.
//  - Double words (REG_DWORD) read as "&h" and the bytes from the last to the first, two
//    upper-case hex digits each: 261, stored as 05 01 00 00, reads "&h00000105".
//  - Any other type leaves `text` as the caller passed it in.
// A value with no data at all cannot be read: the result is false and `text` is left alone.
bool DecodeRegistryValue(quint32 type, QByteArrayView data, QString& text);

// The outcome of reading one registry value.
enum class RegistryRead {
    Ok,     // the text was read
    Failed, // no such key or value, or no right to read it; the text is empty
    NoData, // the value exists but holds no data at all
};

// Reads one value under HKEY_LOCAL_MACHINE: key path, value name, the text read.
using RegistryReader =
    std::function<RegistryRead(const QString& keyPath, const QString& valueName, QString& text)>;
using FileExists = std::function<bool(const QString& path)>;

// Where the registry says the Windows system information tool is: the "PATH" value of its
// own key, used as it is, or else "MSINFO32.EXE" in the folder of the shared tools' "MSINFO"
// value when that file exists. Nothing when neither gives a path, or a value has no data.
std::optional<QString> FindSystemInfoTool(const RegistryReader& read, const FileExists& exists);

#ifdef Q_OS_WIN
// The Windows registry itself, as a RegistryReader: the key opened for reading only, the
// string in the ANSI code page.
RegistryRead ReadLocalMachineValue(const QString& keyPath, const QString& valueName, QString& text);
#endif

// Desktop tools that show what the computer is made of, tried in this order on systems
// without the Windows registry: the first one found on PATH is started.
QList<QStringList> SystemInfoCommands();

// Starts the system information tool without waiting for it. On Windows, when there is none
// or it cannot be started, shows "System Information Is Unavailable At This Time"; elsewhere
// the program's own System Information window opens instead.
void LaunchSystemInfo(QWidget* parent = nullptr);

} // namespace vexa
