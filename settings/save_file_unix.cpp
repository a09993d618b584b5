#include "settings/save_file.h"
#include "settings/save_file_platform.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::detail {

namespace {

QString systemReason(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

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

// ---------------------------------------------------------------------------------------
// Replacing the file

bool flushToDisk(QFile& file, QString& reason)
{
#ifdef Q_OS_LINUX
    if (::fdatasync(file.handle()) == 0)
        return true;
#else
    if (::fsync(file.handle()) == 0)
        return true;
#endif
    reason = QString::fromStdString(std::generic_category().message(errno));
    return false;
}

bool renameOver(const QString& from, const QString& to, QString& reason)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (!error)
        return true;
    reason = QString::fromStdString(error.message());
    return false;
}

bool isOwnFile(const QFileInfo& file)
{
    return file.ownerId() == ::geteuid();
}

} // namespace vexa::detail
