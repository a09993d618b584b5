#include "catalogue/rules.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules_file.h"
#include "catalogue/tier_structures.h"
#include "model/odds_engine.h"
#include "settings/ini.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace vexa {

namespace {

using namespace rules_file;

// The setters of the numbers of the game, in the order of their fields.
constexpr std::array<void (Lotto::*)(qint16), 6> NumberSetters{
    &Lotto::setMainBalls,  &Lotto::setMainLower,  &Lotto::setMainUpper,
    &Lotto::setExtraBalls, &Lotto::setExtraLower, &Lotto::setExtraUpper,
};

// ---------------------------------------------------------------------------------------
// Odds worked out by the engine

// Why the tier cannot be a prize of the game, or "".
QString structureError(const Lotto& l, const QString& text)
{
    QString why;
    const std::optional<TierStructure> tier = ParseTierStructure(text, &why);
    if (!tier)
        return why;
    const GameShape shape = GameShapeOf(l);
    why = GameShapeError(shape);
    return why.isEmpty() ? TierError(shape, *tier) : why;
}

std::optional<Probability> tierProbability(const Lotto& l, const QString& text)
{
    const std::optional<TierStructure> tier = ParseTierStructure(text);
    return tier ? TierProbability(GameShapeOf(l), *tier) : std::nullopt;
}

// The overall odds, or nothing where they vary with the play (a digit game).
std::optional<Probability> overallProbability(const Lotto& l, const QStringList& texts)
{
    std::vector<TierStructure> tiers;
    for (const QString& text : texts) {
        const std::optional<TierStructure> tier = ParseTierStructure(text);
        if (!tier)
            return std::nullopt;
        tiers.push_back(*tier);
    }
    return OverallProbability(GameShapeOf(l), tiers);
}

QStringList builtInStructures(const QString& key)
{
    QStringList texts;
    for (const TierStructure& tier : BuiltInTierStructures(key))
        texts.append(TierStructureText(tier));
    return texts;
}

// ---------------------------------------------------------------------------------------
// Applying one section to a lottery

struct Game {
    Lotto lotto;
    QStringList structures; // one for each tier, empty where not known
    bool changed = false;
    bool failed = false;
};

class SectionApplier
{
public:
    SectionApplier(const QString& file, const Section& section, const Lotto& builtIn, Game& game)
        : m_file(file), m_section(section), m_builtIn(builtIn), m_game(game)
    {}

    QList<RulesProblem> apply()
    {
        for (const Setting& s : m_section.settings)
            applySetting(s);
        if (m_problems.isEmpty())
            checkShape();
        if (m_problems.isEmpty())
            checkTiers();
        return m_problems;
    }

private:
    void problem(const Setting* s, const QString& reason)
    {
        m_problems.append(
            {m_file, s ? s->line : m_section.line, m_section.key, s ? s->name : QString(), reason});
    }

    const Setting* find(Field f, int tier = 0) const
    {
        for (const Setting& s : m_section.settings) {
            if (s.field == f && s.tier == tier)
                return &s;
        }
        return nullptr;
    }

    std::optional<qint16> number(const Setting& s)
    {
        const std::optional<int> n = ToWholeNumber(s.value);
        if (!n || *n < 0 || QString::number(*n) != s.value.trimmed()) {
            problem(&s,
                    QStringLiteral("\"%1\" is not a whole number from 0 to 32767").arg(s.value));
            return std::nullopt;
        }
        return qint16(*n);
    }

    std::optional<bool> truth(const Setting& s)
    {
        if (s.value == QLatin1String("1"))
            return true;
        if (s.value == QLatin1String("0"))
            return false;
        problem(&s, QStringLiteral("\"%1\" is neither 1 (yes) nor 0 (no)").arg(s.value));
        return std::nullopt;
    }

    std::optional<QDate> date(const Setting& s)
    {
        const QDate d = QDate::fromString(s.value, Qt::ISODate);
        if (!d.isValid()) {
            problem(&s, QStringLiteral("\"%1\" is not a date of the form 2015-10-07").arg(s.value));
            return std::nullopt;
        }
        return d;
    }

    void applySetting(const Setting& s)
    {
        Lotto& l = m_game.lotto;
        if (s.value.isEmpty() && s.field != Field::Odds && s.field != Field::OddsOverall) {
            problem(&s, QStringLiteral("has no value"));
            return;
        }
        switch (s.field) {
        case Field::MainBalls:
        case Field::MainLower:
        case Field::MainUpper:
        case Field::ExtraBalls:
        case Field::ExtraLower:
        case Field::ExtraUpper:
            if (auto n = number(s))
                (l.*NumberSetters[int(s.field)])(*n);
            break;
        case Field::MainDuplicate:
        case Field::SortBalls:
            if (auto b = truth(s)) {
                if (s.field == Field::SortBalls)
                    l.setSortBalls(*b);
                else
                    l.setMainDuplicate(*b);
            }
            break;
        case Field::Description:
            l.setDescription(s.value);
            break;
        case Field::Rules:
            l.setRules(s.value);
            break;
        case Field::OddsOverall:
            break; // checked with the tiers
        case Field::Since:
            if (auto d = date(s))
                l.setRulesDate(*d);
            break;
        case Field::Source: {
            const QUrl url(s.value, QUrl::StrictMode);
            if (!url.isValid() ||
                (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
                url.host().isEmpty())
                problem(&s,
                        QStringLiteral("\"%1\" is not a web address (https://...)").arg(s.value));
            else
                l.setRulesSource(s.value);
            break;
        }
        case Field::Ended:
            if (auto d = date(s))
                l.setEndedOn(*d);
            break;
        case Field::Match:
        case Field::Structure:
        case Field::Odds:
            m_tiersGiven = true;
            break;
        }
        if (isShape(s.field))
            m_shapeChanged = true;
        m_game.changed = true;
    }

    void checkShape()
    {
        const Lotto& l = m_game.lotto;
        const QString limits = l.DrawLimitsError();
        if (!limits.isEmpty()) {
            const QString prefix = QStringLiteral("cannot be drawn: ");
            const qsizetype at = limits.indexOf(prefix);
            problem(nullptr, QStringLiteral("the game %1")
                                 .arg(at < 0 ? limits : prefix + limits.mid(at + prefix.size())));
            return;
        }
        // The main window's panel has a label for each ball of the built-in game, no more.
        if (l.MainBalls() > m_builtIn.MainBalls())
            problem(find(Field::MainBalls),
                    QStringLiteral("%1 main balls, but the lottery's panel shows %2")
                        .arg(l.MainBalls())
                        .arg(m_builtIn.MainBalls()));
        if (l.ExtraBalls() > m_builtIn.ExtraBalls())
            problem(find(Field::ExtraBalls),
                    QStringLiteral("%1 extra balls, but the lottery's panel shows %2")
                        .arg(l.ExtraBalls())
                        .arg(m_builtIn.ExtraBalls()));
    }

    void checkTiers()
    {
        Lotto& l = m_game.lotto;
        if (m_tiersGiven) {
            int count = 0;
            while (count < Lotto::TierCount &&
                   (find(Field::Match, count + 1) || find(Field::Structure, count + 1)))
                ++count;
            QList<int> reported;
            for (const Setting& s : m_section.settings) {
                if (!isTier(s.field) || s.tier <= count || reported.contains(s.tier))
                    continue;
                reported.append(s.tier);
                problem(&s,
                        s.tier == count + 1
                            ? QStringLiteral("tier %1 needs match%1 and structure%1").arg(s.tier)
                            : QStringLiteral("tier %1 comes after a missing tier %2")
                                  .arg(s.tier)
                                  .arg(count + 1));
            }
            QStringList structures;
            for (int n = 1; n <= count; ++n) {
                const Setting* match = find(Field::Match, n);
                const Setting* structure = find(Field::Structure, n);
                if (!match)
                    problem(structure, QStringLiteral("tier %1 has no match%1 text").arg(n));
                if (!structure)
                    problem(match, QStringLiteral("tier %1 has no structure%1").arg(n));
                structures.append(structure ? structure->value : QString());
            }
            if (!m_problems.isEmpty())
                return;
            for (int n = 1; n <= Lotto::TierCount; ++n) {
                l.setMatch(n, n <= count ? find(Field::Match, n)->value : QString());
                l.setOdds(n, QString());
            }
            m_game.structures = structures;
        } else if (!m_shapeChanged && !find(Field::OddsOverall)) {
            return; // texts and dates only: the odds stay as they are
        }

        const int count = int(m_game.structures.size());
        if (m_tiersGiven || m_shapeChanged) {
            for (int n = 1; n <= count; ++n) {
                const QString& structure = m_game.structures[n - 1];
                const Setting* at = m_tiersGiven ? find(Field::Structure, n) : nullptr;
                if (structure.isEmpty()) {
                    problem(at, QStringLiteral("the odds of tier %1 cannot be worked out for the "
                                               "new game; give all its tiers")
                                    .arg(n));
                    continue;
                }
                const QString why = structureError(l, structure);
                if (!why.isEmpty()) {
                    problem(at ? at : find(Field::MainBalls),
                            QStringLiteral("tier %1 \"%2\": %3").arg(n).arg(structure, why));
                    continue;
                }
                const std::optional<Probability> p = tierProbability(l, structure);
                const Setting* given = find(Field::Odds, n);
                const bool hasGiven = given && !given->value.isEmpty();
                if (p && hasGiven && !OddsTextAgrees(given->value, *p))
                    problem(given, QStringLiteral("\"%1\" contradicts the odds worked out from "
                                                  "the game, %2")
                                       .arg(given->value, OddsText(*p)));
                l.setOdds(n, hasGiven ? given->value : (p ? OddsText(*p) : QString()));
            }
        }
        if (!m_problems.isEmpty() || count == 0)
            return;
        const std::optional<Probability> p = overallProbability(l, m_game.structures);
        const Setting* given = find(Field::OddsOverall);
        const bool hasGiven = given && !given->value.isEmpty();
        if (p && hasGiven && !OddsTextAgrees(given->value, *p))
            problem(given, QStringLiteral("\"%1\" contradicts the overall odds worked out from the "
                                          "tiers, %2")
                               .arg(given->value, OddsText(*p)));
        if (hasGiven)
            l.setOddsOverall(given->value);
        else if (p)
            l.setOddsOverall(OddsText(*p));
        else
            l.setOddsOverall(QStringLiteral("(varies)"));
    }

    QString m_file;
    const Section& m_section;
    const Lotto& m_builtIn;
    Game& m_game;
    bool m_tiersGiven = false;
    bool m_shapeChanged = false;
    QList<RulesProblem> m_problems;
};

QString folderOf(const QString& file)
{
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

} // namespace

QString RulesProblem::text() const
{
    QStringList where;
    if (!file.isEmpty())
        where.append(file);
    if (line > 0)
        where.append(QStringLiteral("line %1").arg(line));
    QStringList what;
    if (!section.isEmpty())
        what.append(QStringLiteral("[%1]").arg(section));
    if (!key.isEmpty())
        what.append(QStringLiteral("key %1").arg(key));
    if (!what.isEmpty())
        where.append(what.join(QLatin1Char(' ')));
    return where.join(QStringLiteral(", ")) + QStringLiteral(": ") + reason;
}

QString RulesReport::problemText() const
{
    QStringList lines;
    for (const RulesProblem& p : problems)
        lines.append(p.text());
    return lines.join(QLatin1Char('\n'));
}

QString UpdatedRulesFile(const SettingsStore& store)
{
    return QDir(folderOf(store.shippedPath())).filePath(QStringLiteral("rules/updated.ini"));
}

QString UserRulesFile(const SettingsStore& store)
{
    const QString folder = folderOf(store.writePath());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("rules.ini"));
}

QStringList RulesFilesInForce(const SettingsStore& store)
{
    QStringList files;
    const bool useUpdated =
        ToTruthValue(store.read(rules::SettingsSection, rules::KeyUseUpdated)).value_or(false);
    if (useUpdated && QFileInfo::exists(UpdatedRulesFile(store)))
        files.append(UpdatedRulesFile(store));
    const QString user = UserRulesFile(store);
    if (!user.isEmpty() && QFileInfo::exists(user))
        files.append(user);
    return files;
}

QDate RulesFileDate(const QString& file)
{
    return QDate::fromString(ReadINI(rules::AboutSection, rules::KeyAsOf, file), Qt::ISODate);
}

RulesReport ApplyRules(const QStringList& files)
{
    RulesReport report;
    report.files = files;
    // Without a file there is nothing to lay over the built-in rules.
    if (files.isEmpty())
        return report;
    // Each lottery is worked on as a copy and written back only when every file's rules for
    // it were sound.
    std::map<QString, Game> games;
    for (Lotto* l : colLotteries)
        games.emplace(l->Key(), Game{*l, builtInStructures(l->Key()), false, false});
    for (const QString& file : files) {
        ParsedFile parsed = parseFile(file);
        QList<RulesProblem> problems = parsed.problems;
        // A problem anywhere in a lottery's section leaves the lottery as it was built.
        for (const RulesProblem& p : parsed.problems) {
            const auto game = games.find(p.section.toLower());
            if (game != games.end())
                game->second.failed = true;
        }
        const QString shown = QDir::toNativeSeparators(file);
        for (const Section& section : parsed.sections) {
            Game& game = games.at(section.key);
            const QList<RulesProblem> found =
                SectionApplier(shown, section, *FindLotteryByKey(section.key), game).apply();
            if (!found.isEmpty()) {
                game.failed = true;
                problems.append(found);
            }
        }
        std::stable_sort(
            problems.begin(), problems.end(),
            [](const RulesProblem& a, const RulesProblem& b) { return a.line < b.line; });
        report.problems.append(problems);
    }
    for (Lotto* l : colLotteries) {
        Game& game = games.at(l->Key());
        if (game.failed || !game.changed)
            continue;
        *l = game.lotto;
        l->setTierStructures(game.structures);
        report.changed.append(l->Key());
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

QString RulesDateText(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"));
}

QString RulesNote(const Lotto& lotto)
{
    QStringList parts;
    if (lotto.RulesDate().isValid()) {
        QString rulesOf = QStringLiteral("rules of %1").arg(RulesDateText(lotto.RulesDate()));
        const QString host = QUrl(lotto.RulesSource()).host();
        if (!host.isEmpty())
            rulesOf += QStringLiteral(" (%1)").arg(host);
        parts.append(rulesOf);
    }
    if (lotto.EndedOn().isValid())
        parts.append(QStringLiteral("ended on %1").arg(RulesDateText(lotto.EndedOn())));
    return parts.join(QStringLiteral("; "));
}

} // namespace vexa
