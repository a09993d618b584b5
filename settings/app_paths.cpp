#include "settings/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vexa::AppPaths {

QString applicationDir()
{
    return QCoreApplication::applicationDirPath();
}

bool isPortable()
{
    return QFileInfo::exists(QDir(applicationDir()).filePath(QStringLiteral("VXA.ini")));
}

QString dataDir()
{
    const QDir app(applicationDir());
    if (isPortable())
        return app.absolutePath();
    const QString installed = app.absoluteFilePath(QStringLiteral("../share/vexa"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return app.absolutePath();
}

QString shippedSettingsFile()
{
    return QDir(dataDir()).filePath(QStringLiteral("VXA.ini"));
}

QString helpPage(const QString& fileName)
{
    return QDir(dataDir()).filePath(QStringLiteral("help/") + fileName);
}

} // namespace vexa::AppPaths
