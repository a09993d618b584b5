#pragma once

#include <QLoggingCategory>

namespace vexa {

// Milestones of start-up ("main window loaded", "first paint"), for measuring how long the
// program takes to appear. Off unless QT_LOGGING_RULES turns on "vexa.startup".
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

} // namespace vexa
