#include "catalogue/rules_file.h"

#include "catalogue/lottery_table.h"
#include "settings/ini.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vexa::rules_file {

namespace {

struct KeyDefinition {
    const char* name;
    Field field;
    bool perTier; // written with the tier's number after it: match1 .. match13
};

// Every key a lottery's section may hold.
constexpr std::array<KeyDefinition, 21> Keys{{
    {"mainballs", Field::MainBalls, false},
    {"mainlower", Field::MainLower, false},
    {"mainupper", Field::MainUpper, false},
    {"extraballs", Field::ExtraBalls, false},
    {"extralower", Field::ExtraLower, false},
    {"extraupper", Field::ExtraUpper, false},
    {"mainduplicate", Field::MainDuplicate, false},
    {"sortballs", Field::SortBalls, false},
    {"description", Field::Description, false},
    {"rules", Field::Rules, false},
    {"oddsoverall", Field::OddsOverall, false},
    {"since", Field::Since, false},
    {"source", Field::Source, false},
    {"ended", Field::Ended, false},
    {"confirmed", Field::Confirmed, false},
    {"title", Field::Title, false},
    {"extraname", Field::ExtraName, false},
    {"colour", Field::Colour, false},
    {"match", Field::Match, true},
    {"structure", Field::Structure, true},
    {"odds", Field::Odds, true},
}};

// Matches "match12" to the match key of tier 12.
std::optional<Setting> settingFor(const QString& name)
{
    const QString lower = name.toLower();
    for (const KeyDefinition& k : Keys) {
        const QLatin1StringView keyName(k.name);
        if (!k.perTier) {
            if (lower == keyName)
                return Setting{k.field, 0, name, {}, 0};
            continue;
        }
        if (!lower.startsWith(keyName))
            continue;
        const QString number = lower.mid(keyName.size());
        bool ok = false;
        const int tier = number.toInt(&ok);
        if (ok && number == QString::number(tier))
            return Setting{k.field, tier, name, {}, 0};
    }
    return std::nullopt;
}

// How many letters must be added, dropped or changed to make one word the other.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The one candidate a slip of one or two letters away from `word`, or "" when there is none
// or more than one is as near.
QString nearest(const QString& word, const QStringList& candidates)
{
    const int allowed = word.size() <= 4 ? 1 : 2;
    QString best;
    int bestDistance = allowed + 1;
    bool tied = false;
    for (const QString& candidate : candidates) {
        const int d = editDistance(word, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
            tied = false;
        } else if (d == bestDistance) {
            tied = true;
        }
    }
    return bestDistance <= allowed && !tied ? best : QString();
}

// The key a misspelt one was most likely meant to be: "mainuper" is mainupper, "mach3" match3.
QString meantKey(const QString& name)
{
    const QString lower = name.toLower();
    qsizetype stemEnd = lower.size();
    while (stemEnd > 0 && lower[stemEnd - 1].isDigit())
        --stemEnd;
    const QString stem = lower.left(stemEnd);
    const QString number = lower.mid(stemEnd);
    QStringList plain, perTier;
    for (const KeyDefinition& k : Keys)
        (k.perTier ? perTier : plain).append(QLatin1String(k.name));
    if (!number.isEmpty()) {
        if (const QString key = nearest(stem, perTier); !key.isEmpty())
            return key + number;
    }
    return nearest(lower, plain);
}

// Keys only a new game takes: a built-in lottery keeps its own title, artwork and ball names.
bool isNewGameOnly(Field f)
{
    return f == Field::Title || f == Field::ExtraName || f == Field::Colour;
}

} // namespace

bool IsBuiltInKey(const QString& key)
{
    return std::any_of(LotteryTable.begin(), LotteryTable.end(), [&](const LotteryDefinition& d) {
        return QString::fromUtf8(d.key.data(), qsizetype(d.key.size())) == key;
    });
}

QString MeantLottery(const QString& name)
{
    QStringList keys;
    for (const LotteryDefinition& d : LotteryTable)
        keys.append(QString::fromUtf8(d.key.data(), qsizetype(d.key.size())));
    return nearest(name.toLower(), keys);
}

QString NewGameKeyError(const QString& name)
{
    static const QRegularExpression plainWord(QStringLiteral("^[a-z][a-z0-9]*$"));
    const QString lower = name.toLower();
    const bool plain = plainWord.match(lower).hasMatch();
    if (plain && lower.size() <= NewGameKeyLength)
        return lower == name
                   ? QString()
                   : QStringLiteral("a new game's key is written in lower case: [%1]").arg(lower);
    const QString rule = QStringLiteral("a new game's key is a plain lower-case word of up to %1 "
                                        "letters and digits, starting with a letter "
                                        "([eurojackpot])")
                             .arg(NewGameKeyLength);
    if (const QString meant = MeantLottery(name); !meant.isEmpty())
        return QStringLiteral("not a lottery key; did you mean [%1]? (%2)").arg(meant, rule);
    return QStringLiteral("not a lottery key, and %1").arg(rule);
}

ParsedFile parseFile(const QString& path)
{
    ParsedFile parsed;
    const QString shown = QDir::toNativeSeparators(path);
    QString section;
    auto problem = [&](int line, const QString& key, const QString& reason) {
        parsed.problems.append({shown, line, section, key, reason});
    };
    const IniListing listing = ListINI(path);
    if (!listing.errorString.isEmpty()) {
        problem(0, {}, QStringLiteral("cannot be read: %1").arg(listing.errorString));
        return parsed;
    }
    Section* current = nullptr;
    bool seenSection = false;
    bool inAbout = false;
    QHash<QString, int> sectionLines;
    QHash<QString, int> keyLines;
    for (const IniLine& line : listing.lines) {
        if (line.kind == IniLine::Kind::Section) {
            const QString name = line.section.toLower();
            section = line.section;
            current = nullptr;
            seenSection = true;
            inAbout = false;
            keyLines.clear();
            if (const int first = sectionLines.value(name)) {
                problem(line.number, {},
                        QStringLiteral("section [%1] is given twice (first on line %2)")
                            .arg(line.section)
                            .arg(first));
                continue;
            }
            sectionLines.insert(name, line.number);
            if (name == rules::AboutSection) {
                inAbout = true;
            } else if (IsBuiltInKey(name)) {
                parsed.sections.append({name, line.number, {}, true});
                current = &parsed.sections.last();
            } else if (const QString why = NewGameKeyError(line.section); !why.isEmpty()) {
                problem(line.number, {}, why);
            } else {
                parsed.sections.append({name, line.number, {}, false});
                current = &parsed.sections.last();
            }
            continue;
        }
        if (line.kind == IniLine::Kind::Other) {
            problem(line.number, {},
                    QStringLiteral("not a key=value line, a [section] or a ;comment"));
            continue;
        }
        if (!seenSection) {
            problem(line.number, line.key, QStringLiteral("stands before the first [section]"));
            continue;
        }
        const QString lowerKey = line.key.toLower();
        if (const int first = keyLines.value(lowerKey)) {
            problem(line.number, line.key,
                    QStringLiteral("given twice in its section (first on line %1)").arg(first));
            continue;
        }
        keyLines.insert(lowerKey, line.number);
        if (line.valueCut) {
            problem(line.number, line.key, QStringLiteral("longer than 254 characters"));
            continue;
        }
        if (inAbout) {
            if (lowerKey != rules::KeyAsOf)
                problem(line.number, line.key, QStringLiteral("unknown key of [about]"));
            else if (!QDate::fromString(line.value, Qt::ISODate).isValid())
                problem(
                    line.number, line.key,
                    QStringLiteral("\"%1\" is not a date of the form 2015-10-07").arg(line.value));
            continue;
        }
        if (!current)
            continue; // the section was reported already
        std::optional<Setting> setting = settingFor(line.key);
        if (!setting) {
            const QString meant = meantKey(line.key);
            problem(line.number, line.key,
                    meant.isEmpty() ? QStringLiteral("unknown key")
                                    : QStringLiteral("unknown key; did you mean %1?").arg(meant));
            continue;
        }
        if (current->builtIn && isNewGameOnly(setting->field)) {
            problem(line.number, line.key,
                    QStringLiteral("only a new game takes %1; a built-in lottery keeps its own")
                        .arg(lowerKey));
            continue;
        }
        if (isTier(setting->field) && (setting->tier < 1 || setting->tier > Lotto::TierCount)) {
            problem(line.number, line.key,
                    QStringLiteral("tiers are numbered 1 to %1").arg(Lotto::TierCount));
            continue;
        }
        setting->value = line.value;
        setting->line = line.number;
        current->settings.append(*setting);
    }
    return parsed;
}

bool isShape(Field f)
{
    return f <= Field::MainDuplicate;
}

bool isTier(Field f)
{
    return f == Field::Match || f == Field::Structure || f == Field::Odds;
}

} // namespace vexa::rules_file
