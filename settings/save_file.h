#pragma once

#include <QByteArrayView>
#include <QString>

namespace vexa::detail {

// The right to change a file, shared by every running copy of the program through a lock file
// beside it ("<file>.lock"). The operating system holds the lock for the process and drops it
// the moment the process ends, however it ends: a writer that dies never holds up the next.
// The lock file itself is removed on release; one left behind by a dead writer is reused.
class FileLock
{
public:
    explicit FileLock(QString lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMs for the lock, with no wait at all when it is free. On failure,
    // gives the reason, naming the lock file.
    bool acquire(int timeoutMs, QString& reason);

private:
    void release();

    QString m_path;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// Replaces file with bytes: they are written in full to a copy beside it, flushed to the disk,
// and only then renamed over it, so the file is the old one or the new one, never anything
// in between. A copy that cannot be written completely (no room left, a size limit) is
// removed and the old file stays as it was. The new file keeps the old one's permissions; a
// symbolic link is followed and its target replaced. On failure, gives the reason.
bool replaceFile(const QString& file, QByteArrayView bytes, QString& reason);

// Removes the copies of file that writers killed half way through replaceFile() left beside
// it. Call it only while holding the file's lock: every copy is made under the lock, so any
// found then belongs to a writer that is gone. Only regular files of this user named exactly
// as replaceFile() names its copies are touched.
void removeLeftOverCopies(const QString& file);

} // namespace vexa::detail
