#include "settings/save_file.h"
#include "settings/save_file_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>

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

// Another program reading the settings file (an editor, a virus scanner) may hold it open
// without letting it be replaced; that passes within moments, so the replacement is tried
// again for a while before it counts as failed.
constexpr int ReplaceRetryMs = 3000;

bool renameOver(const QString& from, const QString& to, QString& reason)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplaceRetryMs);
    for (;;) {
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_LOCK_VIOLATION;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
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
