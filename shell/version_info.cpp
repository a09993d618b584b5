#include "shell/version_info.h"

#include "vexa_version.h"

namespace vexa {

VersionInfo VersionInfo::built()
{
    return VersionInfo{VEXA_VERSION_MAJOR,
                       VEXA_VERSION_MINOR,
                       VEXA_VERSION_BUILD,
                       QStringLiteral(VEXA_PRODUCT_NAME),
                       QStringLiteral(VEXA_COMMENTS),
                       QStringLiteral(VEXA_COMPANY_NAME)};
}

QString VersionInfo::versionText() const
{
    return QStringLiteral("Version %1.%2 (build %3)")
        .arg(versionMajor)
        .arg(versionMinor)
        .arg(versionBuild);
}

} // namespace vexa
