#include "settings/load_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::detail {

namespace {

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

// Every read of a setting comes through here, and the file is read afresh each time, so it
// costs one open, one fstat and, for a file of the usual size, one read.
Loaded loadFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Opened without waiting (a pipe would wait for a writer) and without ever becoming the
    // controlling terminal; what it is, is asked of the open file itself, so nothing can be
    // swapped in between the question and the read.
    Descriptor file;
    do
        file.fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (file.fd < 0 && errno == EINTR);
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return loadFailure(qt_error_string(errno));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return loadFailure(qt_error_string(errno));
    if (S_ISDIR(info.st_mode))
        return loadFailure(QStringLiteral("it is a folder, not a file"));
    // A device could never end.
    if (!S_ISREG(info.st_mode))
        return loadFailure(QStringLiteral("it is not a regular file"));
    if (info.st_size > MaxFileBytes)
        return tooLarge();

    // Read until the end rather than trusting the size: the file may change under us, and
    // some files (under /proc) report no size at all. The buffer has one byte more than the
    // size, and a regular file reads short only at its end, so a file that did not grow is
    // read whole, and known to be, in one call.
    Loaded loaded{LoadStatus::Ok, {}, {}};
    QByteArray& bytes = loaded.bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > MaxFileBytes)
                return tooLarge();
            bytes.resize(used + ReadChunkBytes);
        }
        const qsizetype room = bytes.size() - used;
        const ssize_t got = ::read(file.fd, bytes.data() + used, size_t(room));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return loadFailure(qt_error_string(errno));
        }
        used += qsizetype(got);
        if (got < room)
            break;
    }
    bytes.truncate(used);
    return loaded;
}

} // namespace vexa::detail
