#include "settings/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexa::detail {

namespace {

QString systemReason(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

QString lockedTooLong(const QString& lockPath, int timeoutMs)
{
    return QStringLiteral("another program kept it locked (lock file \"%1\") for %2 s")
        .arg(QDir::toNativeSeparators(lockPath), QString::number(timeoutMs / 1000.0));
}

QString lockNotCreated(const QString& lockPath, const QString& why)
{
    return QStringLiteral("the lock file \"%1\" cannot be created: %2")
        .arg(QDir::toNativeSeparators(lockPath), why);
}

// The copies replaceFile() writes: "<name>.vexa-save-" and six random letters or digits.
const QString CopyMarker = QStringLiteral(".vexa-save-");
constexpr int CopyRandomChars = 6;

// The file a save replaces: the final target of a symbolic link, else the file itself.
QString replacedPath(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString resolved = info.canonicalFilePath(); // empty when the target is missing
    return resolved.isEmpty() ? info.symLinkTarget() : resolved;
}

QString newCopyPath(const QString& target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + CopyMarker;
    for (int i = 0; i < CopyRandomChars; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

bool flushToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#elif defined(Q_OS_LINUX)
    return ::fdatasync(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

// ---------------------------------------------------------------------------------------
// The lock

FileLock::FileLock(QString lockPath) : m_path(std::move(lockPath)) {}

FileLock::~FileLock()
{
    release();
}

#ifdef Q_OS_WIN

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

#else

namespace {

// Waits for flock() on fd for up to timeoutMs. The kernel wakes a waiting writer the moment
// the lock is free; a waiter given up on goes on waiting on a duplicate of fd in the
// background and lets the lock go at once if it ever gets it.
bool lockWithin(int fd, int timeoutMs)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK || timeoutMs <= 0)
        return false;
    const int waitFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waitFd < 0)
        return false;

    struct Wait {
        std::mutex mutex;
        std::condition_variable changed;
        bool finished = false;
        bool locked = false;
        bool abandoned = false;
    };
    const auto wait = std::make_shared<Wait>();
    std::thread([wait, waitFd] {
        int result;
        do
            result = ::flock(waitFd, LOCK_EX);
        while (result != 0 && errno == EINTR);
        // Closing the duplicate keeps the lock with fd, which shares the open file; if the
        // waiter has given up, fd is closed already and this lets the lock go.
        const std::lock_guard<std::mutex> guard(wait->mutex);
        ::close(waitFd);
        wait->finished = true;
        wait->locked = result == 0 && !wait->abandoned;
        wait->changed.notify_one();
    }).detach();

    std::unique_lock<std::mutex> guard(wait->mutex);
    wait->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                           [&] { return wait->finished; });
    wait->abandoned = !wait->finished;
    return wait->locked;
}

} // namespace

// Every writer holding the lock or waiting for it also holds a shared lock on one byte of the
// lock file, its interest. A writer letting go removes the lock file only when no one else is
// interested: while writers queue, they all wait on the same file, and the kernel hands the
// lock on to one of them rather than to a newcomer that would create a fresh file.
#ifdef F_OFD_SETLK
constexpr off_t InterestByte = 1;

bool setInterest(int fd, short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = InterestByte;
    range.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}
#endif

bool FileLock::acquire(int timeoutMs, QString& reason)
{
    const QByteArray path = QFile::encodeName(m_path);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto msLeft = [&] {
        return int(std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                           deadline - std::chrono::steady_clock::now())
                                           .count()));
    };
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            reason = lockNotCreated(m_path, errno == EACCES ? QStringLiteral("permission denied")
                                                            : systemReason(errno));
            return false;
        }
#ifdef F_OFD_SETLK
        // Refused only for the moment a writer checks whether it may remove the file.
        while (!setInterest(fd, F_RDLCK)) {
            if (msLeft() == 0) {
                ::close(fd);
                reason = lockedTooLong(m_path, timeoutMs);
                return false;
            }
            QThread::usleep(200);
        }
#endif
        if (!lockWithin(fd, msLeft())) {
            ::close(fd);
            reason = lockedTooLong(m_path, timeoutMs);
            return false;
        }
        // The writer before may have removed the lock file as it let go, after this one
        // opened it: then the lock taken is on a file no one else sees, so start again.
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
}

void FileLock::release()
{
    if (m_fd < 0)
        return;
#ifdef F_OFD_SETLK
    // Removed while still held, so that no one locks the file on its way out; left in place
    // for the writers waiting on it.
    if (setInterest(m_fd, F_WRLCK))
        ::unlink(QFile::encodeName(m_path).constData());
#endif
    ::close(m_fd);
    m_fd = -1;
}

#endif

// ---------------------------------------------------------------------------------------
// Replacing the file

bool replaceFile(const QString& file, QByteArrayView bytes, QString& reason)
{
    const QString target = replacedPath(file);
    const QFileInfo old(target);
    QFile copy;
    for (int attempt = 0; !copy.isOpen(); ++attempt) {
        copy.setFileName(newCopyPath(target));
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (attempt == 10 || !copy.exists()) {
            reason = copy.errorString();
            return false;
        }
    }
    const auto fail = [&](const QString& why) {
        reason = why;
        copy.remove();
        return false;
    };
    if (old.exists() && !copy.setPermissions(old.permissions()))
        return fail(copy.errorString());

    // Written unbuffered and checked to the last byte: a write cut short by a full disk or
    // a size limit is caught here, and the rest retried to learn why.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 n = copy.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return fail(n < 0 ? copy.errorString() : systemReason(ENOSPC));
        written += qsizetype(n);
    }
    // Some filesystems only find out at this point that there is no room.
    if (!flushToDisk(copy))
        return fail(systemReason(errno));
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return fail(copy.errorString());

    std::error_code error;
    std::filesystem::rename(nativePath(copy.fileName()), nativePath(target), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    return true;
}

void removeLeftOverCopies(const QString& file)
{
    const QFileInfo target(replacedPath(file));
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QRegularExpression::escape(CopyMarker) +
        QStringLiteral("[a-z0-9]{%1}").arg(CopyRandomChars)));
    const QDir folder = target.absoluteDir();
    const QFileInfoList candidates = folder.entryInfoList(
        {target.fileName() + CopyMarker + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (!ours.match(candidate.fileName()).hasMatch() || candidate.isSymLink() ||
            !candidate.isFile())
            continue;
#ifndef Q_OS_WIN
        if (candidate.ownerId() != ::geteuid())
            continue;
#endif
        QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace vexa::detail
