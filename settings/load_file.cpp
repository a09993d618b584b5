#include "settings/load_file.h"

namespace vexa::detail {

Loaded loadFailure(QString error)
{
    return {LoadStatus::Failed, {}, std::move(error)};
}

Loaded tooLarge()
{
    return loadFailure(QStringLiteral("it is larger than %1 MiB, too large to be a settings file")
                           .arg(MaxFileBytes / (1024 * 1024)));
}

} // namespace vexa::detail
