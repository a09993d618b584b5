#pragma once

#include <QByteArray>
#include <QString>

namespace vexa::detail {

// A settings file is a few kilobytes. A file above this size is not one of ours: it reads
// as if absent and a write to it is refused, so a stray huge file costs neither the memory
// to hold it twice nor its content.
inline constexpr qsizetype MaxFileBytes = qsizetype(256) * 1024 * 1024;

enum class LoadStatus { Ok, Missing, Failed };

// A file's bytes, or why there are none: a missing file is no error; one that cannot be
// read, a folder, a pipe or a device is, and error says why.
struct Loaded {
    LoadStatus status = LoadStatus::Missing;
    QByteArray bytes;
    QString error;
};

// The whole of a file as it is now, read afresh on every call.
Loaded loadFile(const QString& path);

// For the platforms' loadFile(): the file is read in pieces of this size past its size.
inline constexpr qsizetype ReadChunkBytes = 64 * 1024;
// A failure with its reason, and the one for a file above MaxFileBytes.
Loaded loadFailure(QString error);
Loaded tooLarge();

} // namespace vexa::detail
