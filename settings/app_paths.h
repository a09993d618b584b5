#pragma once

#include <QString>

namespace vexa {

// Folders the program finds its files in. QCoreApplication must exist.
namespace AppPaths {
// The folder of the running program.
QString applicationDir();
// Whether this is a portable copy (a build tree, an unpacked folder): the settings file stands
// beside the program. Otherwise the program is installed.
bool isPortable();
// The folder of the program's data: the settings file supplied with it and the help pages.
// An installed program keeps them in <prefix>/share/vexa; a build tree or a portable copy
// keeps them beside the program.
QString dataDir();
// The settings file supplied with the program.
QString shippedSettingsFile();
// A help page such as "welcome.html", resolved against the data folder.
QString helpPage(const QString& fileName);
} // namespace AppPaths

} // namespace vexa
