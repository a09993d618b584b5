#pragma once

#include <QString>

class QFile;
class QFileInfo;

// What saving a file asks of the platform; each has its own file (save_file_*.cpp).
namespace vexa::detail {

// Texts for the lock's failures, naming the lock file.
QString lockedTooLong(const QString& lockPath, int timeoutMs);
QString lockNotCreated(const QString& lockPath, const QString& why);

// Pushes what was written to file on to the disk. On failure, gives the reason.
bool flushToDisk(QFile& file, QString& reason);

// Puts the file `from` in the place of `to` in one step: `to` is the old file or the new one,
// never anything in between, and the change is on the disk when this returns. On failure,
// gives the reason and leaves both as they were.
bool renameOver(const QString& from, const QString& to, QString& reason);

// Whether the file belongs to the user running the program.
bool isOwnFile(const QFileInfo& file);

} // namespace vexa::detail
