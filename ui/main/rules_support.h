#pragma once

#include "catalogue/rules.h"

#include <QStringList>

class QWidget;

namespace vexa {

class SettingsStore;

// Makes the catalogue afresh (InitLotteries) under the rules files these settings put in
// force, and returns what they held that could not be used.
RulesReport InitLotteriesInForce(const SettingsStore& settings);

// True when the rules files in force, or what they hold, are not those last applied: a file
// chosen or left in the options, or one edited while the program runs.
bool RulesChangedSinceApplied(const SettingsStore& settings);

// Says once, after the window has come up, what was wrong with the rules files and which
// games the settings play that are no longer defined (their keys, `missing`); nothing when
// there is neither.
void ReportRulesProblems(QWidget* window, const RulesReport& report,
                         const QStringList& missing = {});

// A panel's tool tip: the lottery's name, and where its rules come from when they are not
// the built-in ones.
QString PanelToolTip(const Lotto& lotto);

} // namespace vexa
