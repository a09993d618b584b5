#pragma once

// The work of laying one section of a rules file over one game, shared by the files that do
// its parts: rules_section.cpp reads the keys and checks the game's shape and a new game's
// own keys, section_tiers.cpp checks its prize tiers, their odds and its rules text.

#include "catalogue/rules_section.h"
#include "model/odds_engine.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace vexa::rules_section {

class SectionApplier
{
public:
    SectionApplier(const QString& file, const rules_file::Section& section, const Lotto& builtIn,
                   Game& game, const QList<TakenTitle>& taken);

    QList<RulesProblem> apply();

private:
    using Field = rules_file::Field;
    using Setting = rules_file::Setting;

    // Problems, on the line of the key at fault, or of the section when there is none.
    void problem(const Setting* s, const QString& reason);
    // A problem of several keys together: on the line of the first of them the section gives,
    // naming each that it gives ("mainlower, mainupper"); on the section's line without any.
    void problem(std::initializer_list<Field> fields, const QString& reason);
    // The keys of the game's shape this section gives.
    void shapeProblem(const QString& reason);
    const Setting* find(Field f, int tier = 0) const;

    // Reading each key (rules_section.cpp).
    std::optional<qint16> number(const Setting& s);
    std::optional<bool> truth(const Setting& s);
    std::optional<QDate> date(const Setting& s);
    void applySetting(const Setting& s);
    void applyTitle(const Setting& s);
    void applyExtraName(const Setting& s);
    void applyColour(const Setting& s);

    // A new game's own checks (rules_section.cpp).
    bool definesNewGame() const { return m_game.added && m_before.Title().isEmpty(); }
    void checkRequiredKeys();
    void checkTitleIsFree();
    void fillNewGameDefaults();

    // The game's shape (rules_section.cpp).
    void checkShape();
    void checkRange(bool extra);

    // Prize tiers and the rules text (section_tiers.cpp).
    void checkTiers();
    bool readGivenTiers();
    void checkTierOdds(const GameShape& shape);
    void checkOverallOdds();
    void checkOverlaps(const std::vector<TierStructure>& tiers);
    void checkRulesText();

    QString m_file;
    const rules_file::Section& m_section;
    const Lotto& m_builtIn;
    const Lotto m_before;
    Game& m_game;
    const QList<TakenTitle>& m_taken;
    bool m_tiersGiven = false;
    bool m_shapeChanged = false;
    QList<RulesProblem> m_problems;
};

// What a new game's rules say when its section gives none: "To play, choose 5 numbers from a
// set of 50 and 2 Euro Numbers from a set of 12."
QString NewGameRules(const Lotto& lotto);

} // namespace vexa::rules_section
