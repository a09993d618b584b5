#include "settings/save_file.h"
#include "settings/save_file_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <io.h>
#include <windows.h>

namespace vexa::detail {

bool FileLock::acquire(int timeoutMs, QString& reason)
{
    // The lock file goes when its last handle closes, a dead writer's included. While it is
    // going it cannot be opened; that passes within moments, so it counts as busy.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::wstring path = QDir::toNativeSeparators(m_path).toStdWString();
    for (;;) {
        HANDLE handle = CreateFileW(
            path.c_str(), GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
                reason = lockNotCreated(m_path, qt_error_string(int(error)));
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                reason = lockedTooLong(m_path, timeoutMs);
                return false;
            }
            QThread::msleep(1);
            continue;
        }
        // The system queues waiting writers and hands the lock on in turn.
        OVERLAPPED overlapped{};
        overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        bool locked = LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &overlapped);
        if (!locked && GetLastError() == ERROR_IO_PENDING) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (WaitForSingleObject(overlapped.hEvent, DWORD(std::max<qint64>(0, left.count()))) !=
                WAIT_OBJECT_0)
                CancelIoEx(handle, &overlapped);
            DWORD unused = 0;
            locked = GetOverlappedResult(handle, &overlapped, &unused, TRUE);
        }
        CloseHandle(overlapped.hEvent);
        if (locked) {
            m_handle = handle;
            return true;
        }
        CloseHandle(handle);
        reason = lockedTooLong(m_path, timeoutMs);
        return false;
    }
}

void FileLock::release()
{
    if (m_handle) {
        CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Replacing the file

bool flushToDisk(QFile& file, QString& reason)
{
    if (FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))))
        return true;
    reason = qt_error_string(int(GetLastError()));
    return false;
}

// Renames `source` over `target` by handle with POSIX semantics: the target is replaced in one
// step even while readers have it open sharing deletion, as the program's own reader opens it.
// Windows 10 (1809) and later on NTFS; elsewhere the call is refused and false returned.
bool replaceByHandle(const std::wstring& source, const std::wstring& target)
{
    const HANDLE file = CreateFileW(source.c_str(), DELETE | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    constexpr DWORD ReplaceIfExists = 0x1; // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
    constexpr DWORD PosixSemantics = 0x2;  // FILE_RENAME_FLAG_POSIX_SEMANTICS
    constexpr auto RenameInfoEx = FILE_INFO_BY_HANDLE_CLASS(22); // FileRenameInfoEx
    const DWORD nameBytes = DWORD(target.size() * sizeof(wchar_t));
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes + sizeof(wchar_t), '\0');
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    DWORD flags = ReplaceIfExists | PosixSemantics;
    std::memcpy(&info->ReplaceIfExists, &flags, sizeof flags); // the Flags member of the union
    info->RootDirectory = nullptr;
    info->FileNameLength = nameBytes;
    std::memcpy(info->FileName, target.c_str(), nameBytes);
    const bool renamed = SetFileInformationByHandle(file, RenameInfoEx, info, DWORD(buffer.size()));
    CloseHandle(file);
    return renamed;
}

bool isBusy(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// A reader that does not share deletion (an editor, a virus scanner) blocks any replacement
// while it has the file open; that passes within moments, so the replacement is tried again
// for a while before it counts as failed.
constexpr int ReplaceRetryMs = 3000;

bool renameOver(const QString& from, const QString& to, QString& reason)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (replaceByHandle(source, target))
        return true;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplaceRetryMs);
    for (;;) {
        // In one step, with the change on the disk on return; refused while the file is open.
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        DWORD error = GetLastError();
        // Readers that share deletion let the old file be moved aside for the new one; they
        // go on reading the old one. The file keeps its attributes and security settings.
        if (isBusy(error)) {
            if (ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
                return true;
            error = GetLastError();
        }
        if (!isBusy(error) || std::chrono::steady_clock::now() >= deadline) {
            reason = qt_error_string(int(error));
            return false;
        }
        QThread::msleep(10);
    }
}

// The copies are made in the settings file's own folder, which is the user's; who owns a file
// there is no question on Windows.
bool isOwnFile(const QFileInfo&)
{
    return true;
}

} // namespace vexa::detail
