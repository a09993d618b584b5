#pragma once

// Laying one section of a rules file over one lottery: each key read and checked, then the
// game's shape, its tiers and its rules text checked together. A section that is no built-in
// lottery's defines a new game the same way, from nothing.

#include "catalogue/rules.h"
#include "catalogue/rules_file.h"
#include "model/lotto.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexa::rules_section {

// A lottery as the rules files so far have made it.
struct Game {
    Lotto lotto;
    QStringList structures; // one for each tier, empty where not known
    bool changed = false;
    QString from;       // the file, as shown, whose rules the lottery now has; empty for built-in
    bool added = false; // a game a rules file defines, not one of the catalogue table
};

// A game a rules file is about to define, with nothing but its key.
Game NewGame(const QString& key);

// What the main window's panel of a new game holds: as many balls as a draw fills. The
// built-in form a new game's section is checked against.
Lotto NewGamePanel();

// The keys a new game must give the first time it is defined, in the order they are named.
QStringList RequiredKeys(bool extraBalls);

// Another game's title, which a new game's title must not repeat.
struct TakenTitle {
    QString key;
    QString title;
};

// The tier structures of the lottery's built-in tiers, as a rules file writes them.
QStringList BuiltInStructures(const QString& key);

// Lays the section over `game`, whose built-in form is `builtIn`, and returns every problem
// found; `file` is the file as shown to the user, `taken` the titles of the other games. With
// problems, `game` is half changed and is to be thrown away.
QList<RulesProblem> ApplySection(const QString& file, const rules_file::Section& section,
                                 const Lotto& builtIn, Game& game,
                                 const QList<TakenTitle>& taken = {});

} // namespace vexa::rules_section
