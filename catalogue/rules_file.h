#pragma once

// Reading a rules file into its sections and settings, with every problem of form: the keys
// a section may hold and what each is. What the settings mean for a game is checked when
// they are applied (rules.cpp).
//
// A section named by a built-in lottery's key lays rules over that lottery; any other section
// whose name is a new game's key (see NewGameKeyError) defines a game of its own.

#include "catalogue/rules.h"

#include <QList>
#include <QString>

namespace vexa::rules_file {

// What a key of a lottery's section sets; the keys of the game's shape come first.
enum class Field {
    MainBalls,
    MainLower,
    MainUpper,
    ExtraBalls,
    ExtraLower,
    ExtraUpper,
    MainDuplicate,
    SortBalls,
    Description,
    Rules,
    OddsOverall,
    Since,
    Source,
    Ended,
    Confirmed,
    Title,     // a new game's only
    ExtraName, // a new game's only
    Colour,    // a new game's only
    Match,
    Structure,
    Odds,
};

// Keys of the game's shape: changing one changes the odds of every tier.
bool isShape(Field f);
// Keys of one prize tier, written with the tier's number after them.
bool isTier(Field f);

struct Setting {
    Field field;
    int tier = 0; // 1 to Lotto::TierCount for a tier's key
    QString name; // as written in the file
    QString value;
    int line = 0;
};

struct Section {
    QString key; // the lottery key, lower case
    int line = 0;
    QList<Setting> settings;
    bool builtIn = true; // the key is a built-in lottery's; otherwise the section is a new game's
};

struct ParsedFile {
    QList<Section> sections;
    QList<RulesProblem> problems;
};

// The sections of the lotteries in a rules file, and every problem of form: unknown sections
// and keys, lines that are no key, copies of a section or key, values cut short.
ParsedFile parseFile(const QString& path);

// The longest key a new game may have.
inline constexpr int NewGameKeyLength = 20;
// Why `name`, as written in a section's brackets, cannot be a new game's key, or "". A key is a
// lower-case letter and then lower-case letters and digits, NewGameKeyLength at most: it is
// what the settings file stores and what vexa-pick is given, so it stays one plain word that
// no shell quotes, no option parser mistakes for a number or an option, and that reads the
// same wherever the settings file travels.
QString NewGameKeyError(const QString& name);

// The built-in lottery key a slip of one or two letters away from `name`, or "".
QString MeantLottery(const QString& name);

// True for a key of the catalogue table.
bool IsBuiltInKey(const QString& key);

} // namespace vexa::rules_file
