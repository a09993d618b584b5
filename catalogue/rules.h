#pragma once

// Game rules read from INI files and laid over the built-in catalogue: the shipped file of
// updated rules when the user has chosen it, then the user's own rules.ini. The catalogue
// table itself never changes; the rules change the lotteries made from it.
//
// A rules file has one section per lottery key:
//
//   [powerball]
//   mainupper=69
//   extraupper=26
//   match1=5 Main Balls + Powerball
//   structure1=5+1
//   since=2015-10-07
//   source=https://www.powerball.example/prizes
//
// and an optional [about] section whose key asof dates the file. A section whose name is no
// built-in lottery's key defines a new game, which comes after the built-in ones:
//
//   [eurojackpot]
//   title=Europe: Eurojackpot
//   mainballs=5
//   mainlower=1
//   mainupper=50
//   extraballs=2
//   extralower=1
//   extraupper=12
//   extraname=Euro Number
//   colour=#1f6fb2
//   match1=5 Numbers + 2 Euro Numbers
//   structure1=5+2
//   ...

#include "model/lotto.h"
#include "model/odds_engine.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexa {

class Catalogue;
class SettingsStore;

namespace rules {
// The [rules] section of the settings file and its one key: whether the shipped updated
// rules are in force ("1") or not (missing or "0", the default).
inline const QString SettingsSection = QStringLiteral("rules");
inline const QString KeyUseUpdated = QStringLiteral("updated");
// The section of a rules file that describes the file itself.
inline const QString AboutSection = QStringLiteral("about");
inline const QString KeyAsOf = QStringLiteral("asof");
} // namespace rules

// One problem found in a rules file, with where it is.
struct RulesProblem {
    QString file;
    int line = 0;
    QString section; // the lottery's key; empty for a problem outside a lottery's section
    QString key;     // empty for a problem with a whole line or section
    QString reason;

    // "rules.ini, line 4, [powerball] key mainupper: ..." as the problem is shown to the user;
    // without the file's name when file is empty.
    QString text() const;
};

// A lottery whose section of a file could not be used, and whose rules are instead those the
// files below gave it, or its built-in rules when none did.
struct RulesFallback {
    QString key;
    QString file;         // the file with the problem, as shown
    QString keptFile;     // the file whose rules the lottery keeps, as shown; empty for built-in
    bool newGame = false; // a game no file below defines, which is therefore left out
    QString title;        // a new game's title as its section gives it; may be empty
};

// What reading and applying the rules files found.
struct RulesReport {
    QStringList files;              // the files read, in the order they were applied
    QStringList changed;            // keys of the lotteries whose rules are not the built-in ones
    QStringList added;              // keys of the new games the files define, in catalogue order
    QList<RulesProblem> problems;   // every problem, in file and line order
    QList<RulesFallback> fallbacks; // every section left out, in file and section order
    QString updatedFile;            // the shipped file of updated rules, when the caller knows it

    // Every problem on a line of its own; empty when there are none.
    QString problemText() const;
};

// The files whose rules are in force for this settings store, in the order they apply: the
// shipped updated rules when the settings choose them, then the user's rules.ini beside the
// settings file in use. Files that do not exist are left out.
QStringList RulesFilesInForce(const SettingsStore& store);
// The shipped file of updated rules for this store, whether or not it is chosen.
QString UpdatedRulesFile(const SettingsStore& store);
// The user's own rules file for this store: rules.ini beside the settings file in use.
QString UserRulesFile(const SettingsStore& store);

// The [about] asof date of a rules file; a null date when the file or the key is missing
// or the date cannot be read.
QDate RulesFileDate(const QString& file);

// What these rules files hold, read now: the same files with the same contents give the
// same state, so a catalogue can tell whether the files it was made from have changed.
QByteArray RulesFilesState(const QStringList& files);

// Lays the rules of these files, in order, over the lotteries of the catalogue, which must
// have just been made from the table (Catalogue::Make does both). A lottery's section with a
// problem is left out whole: the lottery keeps what the files before it made of it, or its built-in
// rules. Every problem and every section left out is reported. The new games the files define
// are added after the built-in lotteries, in the order the files first define them; a new game
// whose section has a problem, and that no file before defines, is not added.
RulesReport ApplyRules(Catalogue& catalogue, const QStringList& files);

// "USA: Powerball keeps the updated rules shipped with Vexa.": what a section left out leaves
// in force; "The new game Europe: Eurojackpot is left out." where no game is left. `updatedFile`
// is the shipped file of updated rules, which is named so.
QString RulesFallbackText(const Catalogue& catalogue, const RulesFallback& fallback,
                          const QString& updatedFile);

// What each tier of the lottery pays for under the rules in force, top prize first: the
// structures its rules gave, or those of its built-in tiers.
std::vector<TierStructure> TierStructuresInForce(const Lotto& lotto);

// The odds of a lottery under the rules in force, worked out from what each tier pays for:
// the figures to set beside the printed ones.
struct OddsInForce {
    std::vector<TierStructure> structures;         // one per tier, top prize first
    std::vector<std::optional<Probability>> tiers; // the chance of each
    std::optional<Probability> overall;            // none where it varies with the play
    bool digits = false;                           // a game of digits that may repeat
};
OddsInForce OddsInForceOf(const Lotto& lotto);

// What the shipped file of updated rules holds: how many built-in games it changes, marks as
// ended and confirms unchanged, how many new games it adds, and the day it was last checked.
struct UpdatedRulesSummary {
    QDate asOf;
    int added = 0;
    int changed = 0;
    int ended = 0;
    int confirmed = 0;
};
UpdatedRulesSummary SummariseUpdatedRules(const QString& file);

// Marks each lottery that still has its built-in rules with what the shipped updated rules,
// not in force, hold for it (Lotto::NewerRules).
void MarkNewerRules(Catalogue& catalogue, const QString& updatedFile);

// How a date of the rules is shown: "7 October 2015".
QString RulesDateText(const QDate& date);
// What the rules in force of this lottery are, for a tool tip or a list; empty for the
// built-in rules: "rules of 7 October 2015 (www.powerball.example)", "ended on ...".
QString RulesNote(const Lotto& lotto);
// The same for every lottery, never empty: "catalogue rules" for the built-in ones, and where
// newer rules are shipped but not chosen, where to choose them.
QString RulesStatus(const Lotto& lotto);
// True for a game a rules file defines, not one of the built-in catalogue.
bool IsNewGame(const Lotto& lotto);

// "Ended on 6 May 2011" for a game that has ended; empty for one still played.
QString EndedText(const Lotto& lotto);

} // namespace vexa
