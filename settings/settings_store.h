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
// A portable copy of the program (the build tree, an unpacked folder) uses the "VXA.ini"
// beside it in place when it is writable. Otherwise, and always in an installed program,
// whoever runs it, each user gets a copy in the per-user configuration folder: reads fall
// back to the shipped file until the first write creates the copy. The installed file
// belongs to the package and is never written.
class SettingsStore
{
public:
    enum class Layout { Portable, Installed };

    // Locations worked out from the running program (QCoreApplication must exist).
    static SettingsStore forApplication();
    // Explicit locations, for tests and tools: shippedFile is the file supplied with the
    // program, userFile the per-user copy used when shippedFile is not used in place.
    SettingsStore(const QString& shippedFile, const QString& userFile,
                  Layout layout = Layout::Portable);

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
    // Whether the shipped file is the one read and written.
    bool shippedInPlace() const;

    QString m_shipped;
    QString m_user;
    Layout m_layout;
};

} // namespace vexa
