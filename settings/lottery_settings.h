#pragma once

// Whether a lottery is played, and in which place, as the settings file keeps it: the
// "lotteryvisible" and "lotteryorder" sections, one key per lottery.
//
// The windows read these values differently on purpose, and each reader below says how: the
// main window and the options dialog take "played" as a truth value, the odds window and the
// league table as a whole number; the main window takes the slot from the leading number of
// the value, the options dialog only from a whole number. A hand-edited file ("yes", "2",
// "1.5", "") therefore reads the same in each window as it always has. Only the options
// dialog writes these keys, and it writes every lottery each time.

#include "settings/ini.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vexa {

class SettingsStore;

namespace lottery_settings {

// Played, as the main window and the options dialog read it: a truth value (a number not
// zero, or the word True). Anything else (missing, empty, another word) is not played.
bool PlayedAsTruthValue(const SettingsStore& store, const QString& key);

// Played, as the odds window reads it: a whole number ("0.4" reads as 0), non-zero for
// played. Nothing when the value is not a number; the odds window then leaves the lottery out of
// its list.
std::optional<bool> PlayedAsNumber(const SettingsStore& store, const QString& key);

// Played, as the league table reads it: as the odds window does, but a value that is not a
// number counts as not played.
bool PlayedAsNumberOrNot(const SettingsStore& store, const QString& key);

// The main window's slot for the panel, 0 to 4 from the top: the leading number of the value
// ("2x" and "2.0" are slot 2, "2.5" is none, and empty or a word is 0). A value that is no
// slot leaves the panel where it stands.
double SlotAsLeadingNumber(const SettingsStore& store, const QString& key);

// The place in the options dialog's list of played lotteries: a whole number ("2.5" reads
// as 2). Nothing when the value is not a number; the dialog then gives the lottery the first free
// place.
std::optional<int> PlaceAsWholeNumber(const SettingsStore& store, const QString& key);

// The keys of every lottery the file plays (as the main window reads "played"), in the order
// of the file, each once.
QStringList PlayedKeys(const SettingsStore& store);

// What the options dialog writes for a played lottery in this place of its list, and for a
// lottery not played: "1" and the place, "0" and "-1".
QList<IniEntry> PlayedEntries(const QString& key, int place);
QList<IniEntry> NotPlayedEntries(const QString& key);

} // namespace lottery_settings
} // namespace vexa
