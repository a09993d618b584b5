#include "settings/settings_store.h"

#include "settings/app_paths.h"
#include "settings/ini_detail.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexa {

SettingsStore SettingsStore::forApplication()
{
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Without a per-user folder there is nowhere to put the copy; writes then say so.
    const QString userFile =
        userFolder.isEmpty() ? QString() : QDir(userFolder).filePath(QStringLiteral("VXA.ini"));
    return SettingsStore(AppPaths::shippedSettingsFile(), userFile,
                         AppPaths::isPortable() ? Layout::Portable : Layout::Installed);
}

SettingsStore::SettingsStore(const QString& shippedFile, const QString& userFile, Layout layout)
    : m_shipped(shippedFile), m_user(userFile), m_layout(layout)
{}

QString SettingsStore::readPath() const
{
    // Cheapest test first: without a per-user copy there is nothing else to read.
    if (m_user.isEmpty() || !QFileInfo::exists(m_user) || shippedInPlace())
        return m_shipped;
    return m_user;
}

QString SettingsStore::writePath() const
{
    return shippedInPlace() ? m_shipped : m_user;
}

QString SettingsStore::read(const QString& section, const QString& key) const
{
    // An installed program reads the per-user copy once there is one: trying it straight away
    // spares asking first whether it is there.
    if (m_layout == Layout::Installed && !m_user.isEmpty()) {
        if (std::optional<QString> value = detail::ReadINIIfPresent(section, key, m_user))
            return *std::move(value);
        return ReadINI(section, key, m_shipped);
    }
    return ReadINI(section, key, readPath());
}

IniWriteResult SettingsStore::write(const QString& section, const QString& key,
                                    const QString& value) const
{
    return write(QList<IniEntry>{{section, key, value}});
}

IniWriteResult SettingsStore::write(const QList<IniEntry>& entries) const
{
    if (shippedInPlace())
        return WriteINI(entries, m_shipped);
    if (m_user.isEmpty())
        return {false, QStringLiteral("Could not save the settings: \"%1\" cannot be written "
                                      "and there is no per-user settings folder.")
                           .arg(QDir::toNativeSeparators(m_shipped))};

    const QString folder = QFileInfo(m_user).absolutePath();
    if (!QDir().mkpath(folder))
        return {false,
                QStringLiteral("Could not save the settings to \"%1\": the folder \"%2\" "
                               "cannot be created.")
                    .arg(QDir::toNativeSeparators(m_user), QDir::toNativeSeparators(folder))};
    // The first write makes the per-user copy from the shipped file, under the same lock
    // and in the same atomic replace as the change itself.
    detail::IniWriteOptions options;
    options.seedFile = m_shipped;
    return detail::WriteINI(entries, m_user, options);
}

bool SettingsStore::shippedInPlace() const
{
    if (m_layout == Layout::Installed)
        return false;
    // Replacing the file atomically needs its folder writable as well as the file itself.
    const QFileInfo shipped(m_shipped);
    return shipped.isFile() && detail::isWritableFile(shipped) &&
           QFileInfo(shipped.absolutePath()).isWritable();
}

} // namespace vexa
