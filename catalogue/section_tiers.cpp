// Laying one section over a game: its prize tiers, their odds and its rules text.
#include "catalogue/pick_text.h"
#include "catalogue/rules_phrases.h"
#include "catalogue/section_applier.h"
#include "model/odds_engine.h"

namespace vexa::rules_section {

using namespace rules_file;
using namespace rules_phrases;

namespace {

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

// "6 numbers from a set of 49", "1 Superzahl from 0 to 9": a pool as the built-in rules texts
// say it, which the check of a rules text reads back.
QString poolPhrase(int count, const QString& what, int lower, int upper)
{
    const QString from = lower == 1 ? QStringLiteral("from a set of %1").arg(upper)
                                    : QStringLiteral("from %1 to %2").arg(lower).arg(upper);
    return QStringLiteral("%1 %2 %3").arg(count).arg(what, from);
}

} // namespace

QString NewGameRules(const Lotto& l)
{
    QString text =
        QStringLiteral("To play, choose ") +
        poolPhrase(l.MainBalls(),
                   l.MainBalls() == 1 ? QStringLiteral("number") : QStringLiteral("numbers"),
                   l.MainLower(), l.MainUpper());
    if (l.ExtraBalls() > 0)
        text +=
            QStringLiteral(" and ") + poolPhrase(l.ExtraBalls(), ExtraBallTitle(l, l.ExtraBalls()),
                                                 l.ExtraLower(), l.ExtraUpper());
    if (l.MainDuplicate())
        text += QStringLiteral("; a number may be chosen more than once");
    return text + QLatin1Char('.');
}

void SectionApplier::checkTiers()
{
    if (m_tiersGiven) {
        if (!readGivenTiers())
            return;
    } else if (!m_shapeChanged && !find(Field::OddsOverall)) {
        return; // texts and dates only: the odds stay as they are
    }

    const GameShape shape = GameShapeOf(m_game.lotto);
    if (const QString why = GameShapeError(shape); m_shapeChanged && !why.isEmpty()) {
        shapeProblem(QStringLiteral("the odds of the new game cannot be worked out: %1").arg(why));
        return;
    }
    if (m_tiersGiven || m_shapeChanged)
        checkTierOdds(shape);
    if (m_problems.isEmpty() && !m_game.structures.isEmpty())
        checkOverallOdds();
}

// Reads the tiers the section gives: match1, structure1 and so on, none missing. False when
// they cannot be used.
bool SectionApplier::readGivenTiers()
{
    Lotto& l = m_game.lotto;
    int count = 0;
    while (count < Lotto::TierCount &&
           (find(Field::Match, count + 1) || find(Field::Structure, count + 1)))
        ++count;
    QList<int> reported;
    for (const Setting& s : m_section.settings) {
        if (!isTier(s.field) || s.tier <= count || reported.contains(s.tier))
            continue;
        reported.append(s.tier);
        problem(&s, s.tier == count + 1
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
        return false;
    for (int n = 1; n <= Lotto::TierCount; ++n) {
        l.setMatch(n, n <= count ? find(Field::Match, n)->value : QString());
        l.setOdds(n, QString());
    }
    m_game.structures = structures;
    return true;
}

// Each tier's structure must fit the game; the odds worked out from it stand beside any given,
// which must agree.
void SectionApplier::checkTierOdds(const GameShape& shape)
{
    Lotto& l = m_game.lotto;
    const int count = int(m_game.structures.size());
    std::vector<TierStructure> tiers;
    for (int n = 1; n <= count; ++n) {
        const QString& structure = m_game.structures[n - 1];
        const Setting* at = m_tiersGiven ? find(Field::Structure, n) : nullptr;
        const QString why = structure.isEmpty() ? QStringLiteral("no structure is known")
                                                : structureError(l, structure);
        if (why.isEmpty()) {
            tiers.push_back(*ParseTierStructure(structure));
        } else if (m_tiersGiven) {
            problem(at, QStringLiteral("tier %1 \"%2\": %3").arg(n).arg(structure, why));
        } else {
            // The tiers the lottery had do not fit the shape given: one problem, on the keys
            // that changed it.
            shapeProblem(QStringLiteral("the prize tiers %1 has do not fit the new game "
                                        "(tier %2 \"%3\": %4); give the new game's "
                                        "tiers as match1, structure1 and so on")
                             .arg(l.Name())
                             .arg(n)
                             .arg(structure, why));
            return;
        }
    }
    if (!m_problems.isEmpty())
        return;
    if (m_tiersGiven)
        checkOverlaps(tiers);
    for (int n = 1; n <= count && m_problems.isEmpty(); ++n) {
        const std::optional<Probability> p = TierProbability(shape, tiers[n - 1]);
        const Setting* given = find(Field::Odds, n);
        const bool hasGiven = given && !given->value.isEmpty();
        if (p && hasGiven && !OddsTextAgrees(given->value, *p))
            problem(given, QStringLiteral("\"%1\" contradicts the odds worked out from "
                                          "the game, %2")
                               .arg(given->value, OddsTextLike(given->value, *p)));
        l.setOdds(n, hasGiven ? given->value : (p ? OddsText(*p) : QString()));
    }
}

// The overall odds worked out from the tiers, and any given, which must agree.
void SectionApplier::checkOverallOdds()
{
    Lotto& l = m_game.lotto;
    const std::optional<Probability> p = overallProbability(l, m_game.structures);
    const Setting* given = find(Field::OddsOverall);
    const bool hasGiven = given && !given->value.isEmpty();
    if (p && hasGiven && !OddsTextAgrees(given->value, *p))
        problem(given, QStringLiteral("\"%1\" contradicts the overall odds worked out from the "
                                      "tiers, %2")
                           .arg(given->value, OddsTextLike(given->value, *p)));
    if (hasGiven)
        l.setOddsOverall(given->value);
    else if (p)
        l.setOddsOverall(OddsText(*p));
    else
        l.setOddsOverall(QStringLiteral("(varies)"));
}

// Each ticket wins one prize at most: two tiers one ticket could both win are refused.
void SectionApplier::checkOverlaps(const std::vector<TierStructure>& tiers)
{
    for (std::size_t b = 1; b < tiers.size(); ++b) {
        for (std::size_t a = 0; a < b; ++a) {
            if (!TiersOverlap(tiers[a], tiers[b]))
                continue;
            problem(find(Field::Structure, int(b) + 1),
                    QStringLiteral("tier %1 \"%2\" overlaps tier %3 \"%4\": one ticket would "
                                   "win both; write what each pays for apart (5-B beside 5+B)")
                        .arg(b + 1)
                        .arg(m_game.structures[int(b)])
                        .arg(a + 1)
                        .arg(m_game.structures[int(a)]));
            break;
        }
    }
}

// What the rules text says must be what the game draws: a text given is checked, and the text
// in force is rewritten with the new numbers when the shape changes without one.
void SectionApplier::checkRulesText()
{
    Lotto& l = m_game.lotto;
    if (const Setting* given = find(Field::Rules)) {
        const QList<PickPhrase> phrases = pickPhrases(given->value);
        for (qsizetype i = 0; i < phrases.size() && i < 2; ++i) {
            const Pool pool = i == 0 ? mainPool(l) : extraPool(l);
            if (phraseSays(phrases[i], pool))
                continue;
            problem(given, QStringLiteral("says %1, but the game draws %2; change the text, "
                                          "or leave rules out for Vexa to write it")
                               .arg(phrases[i].text(), poolText(phrases[i], pool)));
            return;
        }
        return;
    }
    if (definesNewGame())
        return; // its text was written from its shape
    const GameShape before = GameShapeOf(m_before);
    if (!m_shapeChanged || (GameShapeOf(l) == before && l.MainLower() == m_before.MainLower() &&
                            l.ExtraLower() == m_before.ExtraLower()))
        return;
    if (const auto text = rulesFollowingShape(m_before.Rules(), m_before, l))
        l.setRules(*text);
    else
        shapeProblem(QStringLiteral("the rules text \"%1\" cannot be changed to fit the new "
                                    "game; give one with rules=")
                         .arg(m_before.Rules()));
}

} // namespace vexa::rules_section
