#include "catalogue/rules.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules_file.h"
#include "catalogue/rules_section.h"
#include "catalogue/tier_structures.h"
#include "model/odds_engine.h"
#include "settings/ini.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace vexa {

using rules_section::Game;
using namespace rules_file;

namespace {

// The titles of every game but `key`'s, which its title must not repeat.
QList<rules_section::TakenTitle> titlesBesides(const std::map<QString, Game>& games,
                                               const QString& key)
{
    QList<rules_section::TakenTitle> taken;
    for (const auto& [other, game] : games) {
        if (other != key && !game.lotto.Title().isEmpty())
            taken.append({other, game.lotto.Title()});
    }
    return taken;
}

// The title a new game's section gives, as written, for naming the game when it is left out.
QString sectionTitle(const Section& section)
{
    for (const Setting& s : section.settings) {
        if (s.field == Field::Title)
            return s.value.simplified();
    }
    return {};
}

} // namespace

RulesReport ApplyRules(Catalogue& catalogue, const QStringList& files)
{
    RulesReport report;
    report.files = files;
    // Without a file there is nothing to lay over the built-in rules.
    if (files.isEmpty())
        return report;
    // Each lottery is worked on as a copy. A section is laid over what the files below made
    // of its lottery only when it is sound; otherwise the lottery keeps that.
    std::map<QString, Game> games;
    for (Lotto* l : catalogue)
        games.emplace(l->Key(),
                      Game{*l, rules_section::BuiltInStructures(l->Key()), false, {}, false});
    QStringList added; // the new games, in the order they were first defined
    const Lotto newGamePanel = rules_section::NewGamePanel();
    for (const QString& file : files) {
        ParsedFile parsed = parseFile(file);
        QList<RulesProblem> problems = parsed.problems;
        // A problem of form anywhere in a lottery's section leaves the whole section out.
        QSet<QString> broken;
        for (const RulesProblem& p : parsed.problems)
            broken.insert(p.section.toLower());
        const QString shown = QDir::toNativeSeparators(file);
        for (const Section& section : parsed.sections) {
            const auto known = games.find(section.key);
            const bool defined = known != games.end();
            Game trial = defined ? known->second : rules_section::NewGame(section.key);
            const Lotto& builtIn = trial.added ? newGamePanel : *catalogue.Find(section.key);
            const QList<RulesProblem> found = rules_section::ApplySection(
                shown, section, builtIn, trial, titlesBesides(games, section.key));
            problems.append(found);
            if (found.isEmpty() && !broken.contains(section.key)) {
                trial.from = shown;
                games.insert_or_assign(section.key, trial);
                if (!defined)
                    added.append(section.key);
            } else if (defined) {
                report.fallbacks.append({section.key, shown, known->second.from, false, {}});
            } else {
                report.fallbacks.append({section.key, shown, {}, true, sectionTitle(section)});
            }
        }
        std::stable_sort(
            problems.begin(), problems.end(),
            [](const RulesProblem& a, const RulesProblem& b) { return a.line < b.line; });
        report.problems.append(problems);
    }
    for (Lotto* l : catalogue) {
        Game& game = games.at(l->Key());
        if (!game.changed)
            continue;
        *l = game.lotto;
        l->setTierStructures(game.structures);
        report.changed.append(l->Key());
    }
    for (const QString& key : added) {
        const Game& game = games.at(key);
        auto lottery = std::make_unique<Lotto>(game.lotto);
        lottery->setTierStructures(game.structures);
        catalogue.Add(std::move(lottery));
        report.added.append(key);
    }
    return report;
}

std::vector<TierStructure> TierStructuresInForce(const Lotto& lotto)
{
    if (lotto.TierStructures().isEmpty())
        return BuiltInTierStructures(lotto.Key());
    std::vector<TierStructure> tiers;
    for (const QString& text : lotto.TierStructures()) {
        if (const std::optional<TierStructure> tier = ParseTierStructure(text))
            tiers.push_back(*tier);
    }
    return tiers;
}

OddsInForce OddsInForceOf(const Lotto& lotto)
{
    OddsInForce odds;
    const GameShape shape = GameShapeOf(lotto);
    odds.digits = shape.digits;
    odds.structures = TierStructuresInForce(lotto);
    for (const TierStructure& tier : odds.structures)
        odds.tiers.push_back(TierProbability(shape, tier));
    odds.overall = OverallProbability(shape, odds.structures);
    return odds;
}

void MarkNewerRules(Catalogue& catalogue, const QString& updatedFile)
{
    // This runs as the main window loads, and only the built-in sections' two dates matter
    // here, so the file is listed rather than checked key by key: it is checked in full when
    // the user brings it in. As there, the first copy of a section or of a key counts.
    const IniListing listing = ListINI(updatedFile);
    QSet<QString> seenSections;
    QSet<QString> seenKeys;
    Lotto* lottery = nullptr;
    QDate since; // invalid when not given, or not written 2015-10-07
    QDate ended;
    const auto mark = [&] {
        if (!lottery)
            return;
        if (ended.isValid())
            lottery->setNewerRules(QStringLiteral("ended on %1").arg(RulesDateText(ended)));
        else if (since.isValid())
            lottery->setNewerRules(QStringLiteral("rules of %1").arg(RulesDateText(since)));
        else
            lottery->setNewerRules(QString());
    };
    for (const IniLine& line : listing.lines) {
        if (line.kind == IniLine::Kind::Section) {
            mark();
            lottery = nullptr;
            since = ended = QDate();
            seenKeys.clear();
            const QString name = line.section.toLower();
            if (seenSections.contains(name))
                continue;
            seenSections.insert(name);
            lottery = catalogue.Find(name);
            // Only where the built-in rules are in force; a user's own rules are the user's.
            if (lottery && (lottery->RulesDate().isValid() || lottery->EndedOn().isValid() ||
                            !lottery->TierStructures().isEmpty()))
                lottery = nullptr;
            continue;
        }
        if (!lottery || line.kind != IniLine::Kind::Key)
            continue;
        const QString key = line.key.toLower();
        if (seenKeys.contains(key))
            continue;
        seenKeys.insert(key);
        if (line.valueCut)
            continue;
        if (key == QLatin1String("since"))
            since = QDate::fromString(line.value, Qt::ISODate);
        else if (key == QLatin1String("ended"))
            ended = QDate::fromString(line.value, Qt::ISODate);
    }
    mark();
}

} // namespace vexa
