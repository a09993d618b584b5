// Laying one section over a game: each key read, a new game's own keys, and the game's shape.
#include "catalogue/rules_section.h"

#include "catalogue/pick_text.h"
#include "catalogue/section_applier.h"
#include "catalogue/tier_structures.h"
#include "settings/ini.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>

namespace vexa::rules_section {

using namespace rules_file;

namespace {

// The setters of the numbers of the game, in the order of their fields.
constexpr std::array<void (Lotto::*)(qint16), 6> NumberSetters{
    &Lotto::setMainBalls,  &Lotto::setMainLower,  &Lotto::setMainUpper,
    &Lotto::setExtraBalls, &Lotto::setExtraLower, &Lotto::setExtraUpper,
};

// The longest title and extra ball name a new game may have: the lists, the panel's heading
// and the odds window's drop-down show them whole.
constexpr int TitleLength = 40;
constexpr int ExtraNameLength = 24;

} // namespace

Game NewGame(const QString& key)
{
    Game game;
    game.lotto.setKey(key);
    game.added = true;
    return game;
}

Lotto NewGamePanel()
{
    Lotto panel;
    panel.setMainBalls(Lotto::MainSlots);
    panel.setExtraBalls(Lotto::ExtraSlots);
    return panel;
}

QStringList RequiredKeys(bool extraBalls)
{
    QStringList keys{QStringLiteral("title"), QStringLiteral("mainballs"),
                     QStringLiteral("mainlower"), QStringLiteral("mainupper")};
    if (extraBalls)
        keys << QStringLiteral("extralower") << QStringLiteral("extraupper")
             << QStringLiteral("extraname");
    keys << QStringLiteral("match1") << QStringLiteral("structure1");
    return keys;
}

QStringList BuiltInStructures(const QString& key)
{
    QStringList texts;
    for (const TierStructure& tier : BuiltInTierStructures(key))
        texts.append(TierStructureText(tier));
    return texts;
}

QList<RulesProblem> ApplySection(const QString& file, const Section& section, const Lotto& builtIn,
                                 Game& game, const QList<TakenTitle>& taken)
{
    return SectionApplier(file, section, builtIn, game, taken).apply();
}

SectionApplier::SectionApplier(const QString& file, const Section& section, const Lotto& builtIn,
                               Game& game, const QList<TakenTitle>& taken)
    : m_file(file), m_section(section), m_builtIn(builtIn), m_before(game.lotto), m_game(game),
      m_taken(taken)
{}

QList<RulesProblem> SectionApplier::apply()
{
    for (const Setting& s : m_section.settings)
        applySetting(s);
    if (m_problems.isEmpty() && definesNewGame())
        checkRequiredKeys();
    if (m_problems.isEmpty() && m_game.added)
        checkTitleIsFree();
    if (m_problems.isEmpty())
        checkShape();
    if (m_problems.isEmpty())
        checkTiers();
    if (m_problems.isEmpty() && definesNewGame())
        fillNewGameDefaults();
    if (m_problems.isEmpty())
        checkRulesText();
    return m_problems;
}

void SectionApplier::problem(const Setting* s, const QString& reason)
{
    m_problems.append(
        {m_file, s ? s->line : m_section.line, m_section.key, s ? s->name : QString(), reason});
}

void SectionApplier::problem(std::initializer_list<Field> fields, const QString& reason)
{
    const Setting* first = nullptr;
    QStringList names;
    for (const Setting& s : m_section.settings) {
        if (std::find(fields.begin(), fields.end(), s.field) == fields.end())
            continue;
        if (!first)
            first = &s;
        names.append(s.name);
    }
    problem(first, reason);
    if (first)
        m_problems.last().key = names.join(QStringLiteral(", "));
}

void SectionApplier::shapeProblem(const QString& reason)
{
    problem({Field::MainBalls, Field::MainLower, Field::MainUpper, Field::ExtraBalls,
             Field::ExtraLower, Field::ExtraUpper, Field::MainDuplicate},
            reason);
}

const Setting* SectionApplier::find(Field f, int tier) const
{
    for (const Setting& s : m_section.settings) {
        if (s.field == f && s.tier == tier)
            return &s;
    }
    return nullptr;
}

std::optional<qint16> SectionApplier::number(const Setting& s)
{
    const std::optional<int> n = ToWholeNumber(s.value);
    if (!n || *n < 0 || QString::number(*n) != s.value.trimmed()) {
        problem(&s, QStringLiteral("\"%1\" is not a whole number from 0 to 32767").arg(s.value));
        return std::nullopt;
    }
    return qint16(*n);
}

std::optional<bool> SectionApplier::truth(const Setting& s)
{
    if (s.value == QLatin1String("1"))
        return true;
    if (s.value == QLatin1String("0"))
        return false;
    problem(&s, QStringLiteral("\"%1\" is neither 1 (yes) nor 0 (no)").arg(s.value));
    return std::nullopt;
}

std::optional<QDate> SectionApplier::date(const Setting& s)
{
    const QDate d = QDate::fromString(s.value, Qt::ISODate);
    if (!d.isValid()) {
        problem(&s, QStringLiteral("\"%1\" is not a date of the form 2015-10-07").arg(s.value));
        return std::nullopt;
    }
    // Rules and ends are recorded once they have happened.
    if (d > QDate::currentDate()) {
        const char* what = s.field == Field::Ended
                               ? "give the date of the game's last draw once it has taken place"
                           : s.field == Field::Confirmed
                               ? "give the day the rules were checked"
                               : "give the date from which these rules were in force";
        problem(&s, QStringLiteral("%1 is in the future: %2").arg(s.value, QLatin1String(what)));
        return std::nullopt;
    }
    return d;
}

void SectionApplier::applySetting(const Setting& s)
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
            problem(&s, QStringLiteral("\"%1\" is not a web address (https://...)").arg(s.value));
        else
            l.setRulesSource(s.value);
        break;
    }
    case Field::Ended:
        if (auto d = date(s))
            l.setEndedOn(*d);
        break;
    case Field::Confirmed:
        if (auto d = date(s))
            l.setConfirmedOn(*d);
        break;
    case Field::Title:
        applyTitle(s);
        break;
    case Field::ExtraName:
        applyExtraName(s);
        break;
    case Field::Colour:
        applyColour(s);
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

// "Europe: Eurojackpot": the region and the game's name, as the built-in titles are written.
void SectionApplier::applyTitle(const Setting& s)
{
    const QString title = s.value.simplified();
    const qsizetype colon = title.indexOf(QStringLiteral(": "));
    const QString country = colon < 0 ? QString() : title.left(colon).trimmed();
    const QString name = colon < 0 ? QString() : title.mid(colon + 2).trimmed();
    if (country.isEmpty() || name.isEmpty() || name.contains(QLatin1Char(':'))) {
        problem(&s, QStringLiteral("\"%1\" is not of the form Region: Name, as in \"Europe: "
                                   "Eurojackpot\"")
                        .arg(s.value));
        return;
    }
    if (title.size() > TitleLength) {
        problem(
            &s,
            QStringLiteral("\"%1\" is longer than %2 characters").arg(s.value).arg(TitleLength));
        return;
    }
    Lotto& l = m_game.lotto;
    l.setCountry(country);
    l.setName(name);
    l.setTitle(country + QStringLiteral(": ") + name);
}

// "Euro Number": what one extra ball is called, a word or a few.
void SectionApplier::applyExtraName(const Setting& s)
{
    static const QRegularExpression words(QStringLiteral("^\\p{L}[\\p{L}\\p{N}' -]*$"));
    const QString name = s.value.simplified();
    if (!words.match(name).hasMatch()) {
        problem(&s, QStringLiteral("\"%1\" is not a ball's name in words, as in \"Euro Number\"")
                        .arg(s.value));
        return;
    }
    if (name.size() > ExtraNameLength) {
        problem(&s, QStringLiteral("\"%1\" is longer than %2 characters")
                        .arg(s.value)
                        .arg(ExtraNameLength));
        return;
    }
    m_game.lotto.setExtraName(name);
}

// "#1f6fb2": the panel's colour, kept in lower case.
void SectionApplier::applyColour(const Setting& s)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (!hex.match(s.value.trimmed()).hasMatch()) {
        problem(
            &s,
            QStringLiteral("\"%1\" is not a colour written #rrggbb, as in #1f6fb2").arg(s.value));
        return;
    }
    m_game.lotto.setColour(s.value.trimmed().toLower());
}

// The first definition of a new game gives all it takes to draw it and show it.
void SectionApplier::checkRequiredKeys()
{
    const bool extras = m_game.lotto.ExtraBalls() > 0;
    QStringList missing;
    for (const QString& key : RequiredKeys(extras)) {
        const bool given = std::any_of(m_section.settings.begin(), m_section.settings.end(),
                                       [&](const Setting& s) { return s.name.toLower() == key; });
        if (!given)
            missing.append(key);
    }
    if (missing.isEmpty())
        return;
    QString reason = QStringLiteral("a new game needs %1; %2 %3 missing")
                         .arg(RequiredKeys(extras).join(QStringLiteral(", ")),
                              missing.join(QStringLiteral(", ")),
                              missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    // A misspelt built-in key reads as a new game without a title.
    if (missing.contains(QStringLiteral("title"))) {
        if (const QString meant = MeantLottery(m_section.key); !meant.isEmpty())
            reason = QStringLiteral("not a lottery key; did you mean [%1]? Otherwise %2")
                         .arg(meant, reason);
    }
    problem(nullptr, reason);
}

// No two games share a title, whatever their case: the lists and vexa-pick tell games apart by it.
void SectionApplier::checkTitleIsFree()
{
    const QString& title = m_game.lotto.Title();
    for (const TakenTitle& other : m_taken) {
        if (other.key == m_section.key || other.title.compare(title, Qt::CaseInsensitive) != 0)
            continue;
        problem(find(Field::Title),
                QStringLiteral("\"%1\" is the title of [%2] already; give the new game a title of "
                               "its own")
                    .arg(title, other.key));
        return;
    }
}

// What a new game's section may leave out: its description, its rules text and how its balls
// are shown.
void SectionApplier::fillNewGameDefaults()
{
    Lotto& l = m_game.lotto;
    if (!find(Field::Description))
        l.setDescription(l.Name() + QLatin1Char('.'));
    if (!find(Field::SortBalls))
        l.setSortBalls(!l.MainDuplicate()); // digits stay in the order drawn
    if (!find(Field::Rules))
        l.setRules(NewGameRules(l));
}

void SectionApplier::checkShape()
{
    const Lotto& l = m_game.lotto;
    // The main window's panel has a label for each ball of the built-in game, no more.
    const int panelMain = m_builtIn.MainBalls();
    const int panelExtra = m_builtIn.ExtraBalls();
    if (l.MainBalls() < 1 || l.MainBalls() > panelMain)
        problem(find(Field::MainBalls),
                QStringLiteral("%1 main balls, but the panel holds 1 to %2 main balls")
                    .arg(l.MainBalls())
                    .arg(panelMain));
    if (l.ExtraBalls() < 0 || l.ExtraBalls() > panelExtra)
        problem(find(Field::ExtraBalls),
                panelExtra == 0
                    ? QStringLiteral("%1 extra balls, but the panel holds none").arg(l.ExtraBalls())
                    : QStringLiteral("%1 extra balls, but the panel holds 0 to %2 extra balls")
                          .arg(l.ExtraBalls())
                          .arg(panelExtra));
    checkRange(false);
    if (l.ExtraBalls() > 0)
        checkRange(true);
    if (m_game.added && l.ExtraBalls() == 0 && !l.ExtraName().isEmpty())
        problem(find(Field::ExtraName) ? find(Field::ExtraName) : find(Field::ExtraBalls),
                QStringLiteral("names the extra balls \"%1\", but the game draws none")
                    .arg(l.ExtraName()));
}

void SectionApplier::checkRange(bool extra)
{
    const Lotto& l = m_game.lotto;
    const Field lowerKey = extra ? Field::ExtraLower : Field::MainLower;
    const Field upperKey = extra ? Field::ExtraUpper : Field::MainUpper;
    const int lower = extra ? l.ExtraLower() : l.MainLower();
    const int upper = extra ? l.ExtraUpper() : l.MainUpper();
    const QString pool = extra ? QStringLiteral("extra") : QStringLiteral("main");
    // A draw fills every slot: seven main numbers without repeats, two extra numbers.
    const int needed = extra ? Lotto::ExtraSlots : (l.MainDuplicate() ? 1 : Lotto::MainSlots);
    if (lower > upper)
        problem({lowerKey, upperKey},
                QStringLiteral("the %1 range %2 to %3 is backwards: %1lower must not be "
                               "above %1upper")
                    .arg(pool)
                    .arg(lower)
                    .arg(upper));
    else if (upper - lower + 1 < needed)
        problem({lowerKey, upperKey},
                QStringLiteral("the %1 range %2 to %3 is too small: a draw needs at least "
                               "%4 numbers in it")
                    .arg(pool)
                    .arg(lower)
                    .arg(upper)
                    .arg(needed));
}

} // namespace vexa::rules_section
