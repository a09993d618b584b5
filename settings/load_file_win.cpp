#include "settings/load_file.h"

#include <QDir>

#include <algorithm>

#include <windows.h>

namespace vexa::detail {

namespace {

// Closes a handle when it goes out of scope.
struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

Loaded systemFailure(DWORD error)
{
    return loadFailure(qt_error_string(int(error)));
}

} // namespace

// Every read of a setting comes through here, and the file is read afresh each time. It is
// opened sharing every right, deletion included: a save may replace the file while it is being
// read, and this reader then finishes the old file undisturbed.
Loaded loadFile(const QString& path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    Handle file;
    file.handle = CreateFileW(
        native.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file.handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return systemFailure(error);
    }
    // What it is, is asked of the open handle, so nothing can be swapped in between.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.handle, &info))
        return systemFailure(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return loadFailure(QStringLiteral("it is a folder, not a file"));
    // A pipe or a device could block or never end.
    if (GetFileType(file.handle) != FILE_TYPE_DISK)
        return loadFailure(QStringLiteral("it is not a regular file"));
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > MaxFileBytes)
        return tooLarge();

    // Read until the end rather than trusting the size: the file may change under us. The
    // buffer has one byte more than the size, so a file that did not grow is read whole, and
    // known to be, in one call.
    Loaded loaded{LoadStatus::Ok, {}, {}};
    QByteArray& bytes = loaded.bytes;
    bytes.resize(qsizetype(size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > MaxFileBytes)
                return tooLarge();
            bytes.resize(used + ReadChunkBytes);
        }
        const DWORD room = DWORD(std::min<qsizetype>(bytes.size() - used, 1 << 30));
        DWORD got = 0;
        if (!ReadFile(file.handle, bytes.data() + used, room, &got, nullptr))
            return systemFailure(GetLastError());
        used += qsizetype(got);
        if (got == 0)
            break;
        if (got < room && used < bytes.size())
            break;
    }
    bytes.truncate(used);
    return loaded;
}

} // namespace vexa::detail
