#include "settings/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vexa::AppPaths {

QString applicationDir()
{
    return QCoreApplication::applicationDirPath();
}

QString dataDir()
{
    const QDir app(applicationDir());
    // A portable copy or a build tree: the settings file stands beside the program.
    if (QFileInfo::exists(app.filePath(QStringLiteral("VXA.ini"))))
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
