#include "cli/reports.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "catalogue/tier_structures.h"
#include "model/odds_engine.h"

#include <QByteArray>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace vexa::cli {

namespace {

std::string utf8(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Display width of text that may hold UTF-8 sequences: one column per character.
std::size_t columns(std::string_view s)
{
    return std::size_t(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

int digits(int value)
{
    int n = 1;
    for (; value >= 10; value /= 10)
        ++n;
    return n;
}

void putRightAligned(OutputStream& out, int value, int width)
{
    for (int d = digits(value); d < width; ++d)
        out.put(' ');
    out.putNumber(value);
}

int cataloguePosition(const Lotto& lottery)
{
    int position = 1;
    for (const Lotto* l : colLotteries) {
        if (l == &lottery)
            return position;
        ++position;
    }
    return 0;
}

// "6 from 1-49", "4 from 0-9 with repeats", "5 from 1-50 + 2 from 1-9".
std::string gameShape(const Lotto& l)
{
    std::string s = std::to_string(l.MainBalls()) + " from " + std::to_string(l.MainLower()) + '-' +
                    std::to_string(l.MainUpper());
    if (l.MainDuplicate())
        s += " with repeats";
    if (l.ExtraBalls() > 0)
        s += " + " + std::to_string(l.ExtraBalls()) + " from " + std::to_string(l.ExtraLower()) +
             '-' + std::to_string(l.ExtraUpper());
    return s;
}

int tierCount(const Lotto& l)
{
    int n = 0;
    while (n < Lotto::TierCount && !l.Match(n + 1).isEmpty())
        ++n;
    return n;
}

// Rows of text in columns two blanks apart, each as wide as its widest cell; the first column
// right-aligned in `firstWidth` characters. The last column is not padded.
void putColumns(OutputStream& out, const std::vector<std::vector<std::string>>& rows,
                std::size_t firstWidth)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], columns(row[c]));
    }
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c == 0) {
                out.pad(columns(row[c]), std::max(firstWidth, widths[0]));
                out.put(row[c]);
            } else {
                out.put("  ");
                out.put(row[c]);
                if (c + 1 < row.size())
                    out.pad(columns(row[c]), widths[c]);
            }
        }
        out.put('\n');
    }
}

// The odds worked out from what each tier pays for, to show beside the printed ones.
struct ComputedOdds {
    std::vector<TierStructure> structures; // one per tier
    std::vector<std::optional<Probability>> tiers;
    std::optional<Probability> overall;
    bool digits = false;

    std::string structure(int n) const
    {
        return n <= int(structures.size()) ? utf8(TierStructureText(structures[n - 1])) : "";
    }
    std::string tierOdds(int n) const
    {
        return n <= int(tiers.size()) && tiers[n - 1] ? utf8(OddsText(*tiers[n - 1])) : "";
    }
    std::string overallOdds() const
    {
        if (overall)
            return utf8(OddsText(*overall));
        return digits ? "(varies)" : "";
    }
};

ComputedOdds computeOdds(const Lotto& l)
{
    ComputedOdds c;
    const GameShape shape = GameShapeOf(l);
    c.digits = shape.digits;
    c.structures = TierStructuresInForce(l);
    for (const TierStructure& t : c.structures)
        c.tiers.push_back(TierProbability(shape, t));
    c.overall = OverallProbability(shape, c.structures);
    return c;
}

// The exact chance in lowest terms, "3/166474"; "" when not known.
std::string fraction(const std::optional<Probability>& p)
{
    if (!p)
        return "";
    const quint64 d = std::max<quint64>(std::gcd(p->favourable, p->outcomes), 1);
    return std::to_string(p->favourable / d) + '/' + std::to_string(p->outcomes / d);
}

// Every field of a lottery as one JSON object, in a fixed order, indented by `indent`.
void putLotteryJson(OutputStream& out, const Lotto& l, std::string_view indent)
{
    const std::string inner = std::string(indent) + "  ";
    auto field = [&](std::string_view name) {
        out.put(inner);
        out.putJsonString(name);
        out.put(": ");
    };
    auto text = [&](std::string_view name, const QString& value) {
        field(name);
        out.putJsonString(utf8(value));
        out.put(",\n");
    };
    auto number = [&](std::string_view name, long long value) {
        field(name);
        out.putNumber(value);
        out.put(",\n");
    };
    // A date as "2015-10-07", or null for none.
    auto date = [&](std::string_view name, const QDate& value) {
        field(name);
        if (value.isValid())
            out.putJsonString(utf8(value.toString(Qt::ISODate)));
        else
            out.put("null");
        out.put(",\n");
    };
    auto flag = [&](std::string_view name, bool value) {
        field(name);
        out.put(value ? "true" : "false");
        out.put(",\n");
    };

    out.put("{\n");
    number("position", cataloguePosition(l));
    text("key", l.Key());
    text("title", l.Title());
    text("name", l.Name());
    text("country", l.Country());
    text("picture", l.Picture());
    text("logo", l.Logo());
    number("mainBalls", l.MainBalls());
    number("mainLower", l.MainLower());
    number("mainUpper", l.MainUpper());
    number("extraBalls", l.ExtraBalls());
    number("extraLower", l.ExtraLower());
    number("extraUpper", l.ExtraUpper());
    flag("sortBalls", l.SortBalls());
    flag("mainDuplicate", l.MainDuplicate());
    text("description", l.Description());
    text("rules", l.Rules());
    text("oddsOverall", l.OddsOverall());
    // Where the rules come from when they are not the built-in ones.
    date("rulesDate", l.RulesDate());
    text("rulesSource", l.RulesSource());
    date("ended", l.EndedOn());
    const ComputedOdds computed = computeOdds(l);
    text("computedOddsOverall", QString::fromStdString(computed.overallOdds()));
    text("probabilityOverall", QString::fromStdString(fraction(computed.overall)));
    field("tiers");
    out.put("[\n");
    const int tiers = tierCount(l);
    for (int n = 1; n <= tiers; ++n) {
        out.put(inner);
        out.put("  {\"match\": ");
        out.putJsonString(utf8(l.Match(n)));
        out.put(", \"odds\": ");
        out.putJsonString(utf8(l.Odds(n)));
        out.put(", \"structure\": ");
        out.putJsonString(computed.structure(n));
        out.put(", \"computedOdds\": ");
        out.putJsonString(computed.tierOdds(n));
        out.put(", \"probability\": ");
        out.putJsonString(
            fraction(n <= int(computed.tiers.size()) ? computed.tiers[n - 1] : std::nullopt));
        out.put(n < tiers ? "},\n" : "}\n");
    }
    out.put(inner);
    out.put("]\n");
    out.put(indent);
    out.put("}");
}

// What every ticket line of one lottery starts with, worked out once per lottery.
struct TicketLine {
    Lotto* lottery;
    std::string start;
    int mainBalls;
    int extraBalls;
};

enum class Balls { Main, Extra };

// The first `count` main or extra balls of the latest draw, in the order the draw left them.
// Returns the number of characters written.
std::size_t putBalls(OutputStream& out, const Lotto& l, Balls which, int count,
                     std::string_view separator, int width)
{
    std::size_t length = 0;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) {
            out.put(separator);
            length += separator.size();
        }
        const int value = which == Balls::Main ? l.MainBall(k) : l.ExtraBall(k);
        putRightAligned(out, value, width);
        length += std::size_t(std::max(width, digits(value)));
    }
    return length;
}

} // namespace

void writeTickets(OutputStream& out, const std::vector<Lotto*>& lotteries, long long tickets,
                  bool json)
{
    // Text columns: titles padded to the longest, numbers right-aligned to the widest bound,
    // and the main balls padded so that every "+" lines up.
    std::size_t titleWidth = 0;
    int numberWidth = 1, mainWidth = 1;
    for (const Lotto* l : lotteries) {
        titleWidth = std::max(titleWidth, columns(utf8(l->Title())));
        numberWidth = std::max({numberWidth, digits(l->MainUpper()), digits(l->ExtraUpper())});
        mainWidth = std::max<int>(mainWidth, l->MainBalls());
    }

    const std::size_t mainColumn = std::size_t((numberWidth + 1) * mainWidth - 1);

    std::vector<TicketLine> lines;
    for (Lotto* l : lotteries) {
        TicketLine line{l, {}, l->MainBalls(), l->ExtraBalls()};
        if (json) {
            line.start = "  {\"key\": ";
            OutputStream::appendJsonString(line.start, utf8(l->Key()));
            line.start += ", \"main\": [";
        } else {
            line.start = utf8(l->Title());
            line.start.append(titleWidth - columns(line.start) + 2, ' ');
        }
        lines.push_back(std::move(line));
    }

    bool first = true;
    if (json)
        out.put("[\n");
    for (const TicketLine& line : lines) {
        Lotto& l = *line.lottery;
        for (long long t = 0; t < tickets && out.ok(); ++t) {
            l.ReleaseBalls();
            if (json) {
                if (!first)
                    out.put(",\n");
                first = false;
                out.put(line.start);
                putBalls(out, l, Balls::Main, line.mainBalls, ", ", 0);
                out.put("], \"extra\": [");
                putBalls(out, l, Balls::Extra, line.extraBalls, ", ", 0);
                out.put("]}");
            } else {
                out.put(line.start);
                const std::size_t length =
                    putBalls(out, l, Balls::Main, line.mainBalls, " ", numberWidth);
                if (line.extraBalls > 0) {
                    out.pad(length, mainColumn);
                    out.put(" + ");
                    putBalls(out, l, Balls::Extra, line.extraBalls, " ", numberWidth);
                }
                out.put('\n');
            }
        }
    }
    if (json)
        out.put("\n]\n");
}

void writeList(OutputStream& out, const std::vector<Lotto*>& lotteries, bool json)
{
    if (json) {
        out.put("[\n");
        for (std::size_t i = 0; i < lotteries.size(); ++i) {
            out.put("  ");
            putLotteryJson(out, *lotteries[i], "  ");
            out.put(i + 1 < lotteries.size() ? ",\n" : "\n");
        }
        out.put("]\n");
        return;
    }

    struct Row {
        std::string key, title, game, odds, note;
    };
    std::vector<Row> rows{{"KEY", "TITLE", "GAME", "ODDS OF ANY PRIZE", {}}};
    std::size_t oddsWidth = 0;
    for (const Lotto* l : lotteries) {
        rows.push_back({utf8(l->Key()), utf8(l->Title()), gameShape(*l), utf8(l->OddsOverall()),
                        utf8(RulesNote(*l))});
        oddsWidth = std::max(oddsWidth, columns(rows.back().odds));
    }
    std::size_t keyWidth = 0, titleWidth = 0, gameWidth = 0;
    for (const Row& r : rows) {
        keyWidth = std::max(keyWidth, columns(r.key));
        titleWidth = std::max(titleWidth, columns(r.title));
        gameWidth = std::max(gameWidth, columns(r.game));
    }
    for (const Row& r : rows) {
        out.put(r.key);
        out.pad(columns(r.key), keyWidth + 2);
        out.put(r.title);
        out.pad(columns(r.title), titleWidth + 2);
        out.put(r.game);
        out.pad(columns(r.game), gameWidth + 2);
        out.put(r.odds);
        // Only lotteries whose rules are not the built-in ones have a note.
        if (!r.note.empty()) {
            out.pad(columns(r.odds), oddsWidth + 2);
            out.put(r.note);
        }
        out.put('\n');
    }
}

void writeOdds(OutputStream& out, const Lotto& l, bool json)
{
    if (json) {
        putLotteryJson(out, l, "");
        out.put('\n');
        return;
    }

    out.put(utf8(l.Title()));
    out.put('\n');
    if (!l.Description().isEmpty()) {
        out.put(utf8(l.Description()));
        out.put('\n');
    }
    out.put(utf8(l.Rules()));
    out.put('\n');
    if (QString note = RulesNote(l); !note.isEmpty()) {
        note[0] = note[0].toUpper();
        out.put(utf8(note));
        out.put(".\n");
    }
    out.put('\n');

    // Every printed figure that is not the computed one is marked: "~" where it rounds the
    // exact odds another way (or to decimals), "*" where no rounding of them gives it.
    const ComputedOdds computed = computeOdds(l);
    bool marked = false;
    bool rounded = false;
    auto mark = [&](const QString& printed, const std::optional<Probability>& p) {
        if (!p || p->isZero())
            return std::string();
        if (!OddsTextAgrees(printed, *p)) {
            marked = true;
            return std::string(" *");
        }
        if (printed != OddsText(*p)) {
            rounded = true;
            return std::string(" ~");
        }
        return std::string();
    };
    using Row = std::vector<std::string>;
    std::vector<Row> rows{{"Tier", "Match", "Structure", "Odds", "Computed"}};
    const int tiers = tierCount(l);
    for (int n = 1; n <= tiers; ++n)
        rows.push_back({std::to_string(n), utf8(l.Match(n)), computed.structure(n), utf8(l.Odds(n)),
                        computed.tierOdds(n) + mark(l.Odds(n), n <= int(computed.tiers.size())
                                                                   ? computed.tiers[n - 1]
                                                                   : std::nullopt)});
    rows.push_back({"", "Any prize", "", utf8(l.OddsOverall()),
                    computed.overallOdds() + mark(l.OddsOverall(), computed.overall)});
    putColumns(out, rows, 4);
    if (rounded || marked)
        out.put("\n");
    if (rounded)
        out.put("~ the same odds rounded differently: the exact figure lies between the two\n");
    if (marked)
        out.put("* the printed odds differ from the computed ones by more than rounding\n");
}

} // namespace vexa::cli
