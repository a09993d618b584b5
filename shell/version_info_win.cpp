#include "shell/version_info.h"

#include <qt_windows.h>

#include <vector>

namespace vexa {

namespace {

// One string of the resource's first language, or nothing when it has none.
QString stringField(const std::vector<char>& block, WORD language, WORD codePage,
                    const wchar_t* name)
{
    wchar_t path[128];
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", language, codePage, name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path, &value, &length) || !value || length == 0)
        return {};
    return QString::fromWCharArray(static_cast<const wchar_t*>(value)).trimmed();
}

} // namespace

VersionInfo VersionInfo::current()
{
    VersionInfo info = built();
    wchar_t program[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, program, DWORD(std::size(program)));
    if (length == 0 || length >= std::size(program))
        return info;
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(program, &unused);
    if (size == 0)
        return info; // a program without a resource, such as a test
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(program, 0, size, block.data()))
        return info;

    void* value = nullptr;
    UINT valueLength = 0;
    if (VerQueryValueW(block.data(), L"\\", &value, &valueLength) &&
        valueLength >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        info.versionMajor = HIWORD(fixed->dwFileVersionMS);
        info.versionMinor = LOWORD(fixed->dwFileVersionMS);
        info.versionBuild = LOWORD(fixed->dwFileVersionLS); // the revision
    }
    struct Translation {
        WORD language;
        WORD codePage;
    };
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &valueLength) &&
        valueLength >= sizeof(Translation)) {
        const auto* first = static_cast<const Translation*>(value);
        const auto take = [&](QString& field, const wchar_t* name) {
            const QString text = stringField(block, first->language, first->codePage, name);
            if (!text.isEmpty())
                field = text;
        };
        take(info.productName, L"ProductName");
        take(info.comments, L"Comments");
        take(info.companyName, L"CompanyName");
    }
    return info;
}

} // namespace vexa
