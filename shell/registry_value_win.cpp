#include "shell/registry_value.h"

#include <qt_windows.h>

#include <array>

namespace vexa {

// Opens the key with read rights only: reading must not depend on being allowed to change the
// machine's part of the registry.
RegistryRead ReadLocalMachineValue(const QString& keyPath, const QString& valueName, QString& text)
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

} // namespace vexa
