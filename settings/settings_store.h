#pragma once

#include "settings/ini.h"

#include <QString>

namespace vexa {

// Section and key names of the settings file.
namespace ini {
inline const QString SectionVisible = QStringLiteral("lotteryvisible");
inline const QString SectionOrder = QStringLiteral("lotteryorder");
inline const QString SectionOdds = QStringLiteral("odds");
inline const QString SectionLeague = QStringLiteral("league");
inline const QString KeyViewAll = QStringLiteral("viewall");
inline const QString KeySortBy = QStringLiteral("sortby");
} // namespace ini

// Where the settings file lives.
//
// The shipped "VXA.ini" beside the program is used in place when it is writable (a portable
// copy, the build tree). Otherwise each user gets a copy in the per-user configuration
// folder: reads fall back to the shipped file until the first write creates the copy.
class SettingsStore
{
public:
    // Locations worked out from the running program (QCoreApplication must exist).
    static SettingsStore forApplication();
    // Explicit locations, for tests and tools: shippedFile is the file supplied with the
    // program, userFile the per-user copy used when shippedFile cannot be written.
    SettingsStore(const QString& shippedFile, const QString& userFile);

    // The settings file supplied with the program.
    QString shippedPath() const { return m_shipped; }
    // The file the next read goes to.
    QString readPath() const;
    // The file the next write goes to.
    QString writePath() const;

    QString read(const QString& section, const QString& key) const;
    IniWriteResult write(const QString& section, const QString& key, const QString& value) const;
    // Several keys in one replace of the file: all are saved, or none.
    IniWriteResult write(const QList<IniEntry>& entries) const;

private:
    bool shippedIsWritable() const;

    QString m_shipped;
    QString m_user;
};

} // namespace vexa
