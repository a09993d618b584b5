#include "shell/version_info.h"

namespace vexa {

VersionInfo VersionInfo::current()
{
    return built();
}

} // namespace vexa
