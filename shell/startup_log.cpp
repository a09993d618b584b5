#include "shell/startup_log.h"

namespace vexa {

Q_LOGGING_CATEGORY(lcStartup, "vexa.startup", QtWarningMsg)

} // namespace vexa
