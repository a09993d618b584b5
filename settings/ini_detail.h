#pragma once

#include "settings/ini.h"

#include <QFileInfo>
#include <QString>

#include <optional>

namespace vexa::detail {

// How long a write waits for another writer of the same file before giving up.
inline constexpr int DefaultIniLockTimeoutMs = 5000;

struct IniWriteOptions {
    // The content a missing file starts from, copied as it is before the change is made
    // (the settings supplied with the program when the per-user copy is first written).
    // Empty: a missing file starts empty.
    QString seedFile;
    int lockTimeoutMs = DefaultIniLockTimeoutMs;
};

// Whether an existing file may be replaced: the user may write it and it is not marked
// read-only (no write permission for anyone), which is honoured even for an administrator.
bool isWritableFile(const QFileInfo& file);

// ReadINI, telling a missing file (no value) from one that lacks the key (""), so that a
// caller can fall back to another file at the cost of a single open.
std::optional<QString> ReadINIIfPresent(const QString& section, const QString& key,
                                        const QString& file);

// WriteINI with its knobs exposed; WriteINI itself uses the defaults.
IniWriteResult WriteINI(const QString& section, const QString& key, const QString& value,
                        const QString& file, const IniWriteOptions& options);
IniWriteResult WriteINI(const QList<IniEntry>& entries, const QString& file,
                        const IniWriteOptions& options);

} // namespace vexa::detail
