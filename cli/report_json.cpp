// The JSON form of a lottery, written straight to the output in a fixed order of fields.
#include "cli/report_support.h"

#include "catalogue/pick_text.h"
#include "catalogue/rules.h"

#include <QDate>

#include <numeric>

namespace vexa::cli::report {

namespace {

// The exact chance in lowest terms, "3/166474"; "" when not known.
std::string fraction(const std::optional<Probability>& p)
{
    if (!p)
        return "";
    const quint64 d = std::max<quint64>(std::gcd(p->favourable, p->outcomes), 1);
    return std::to_string(p->favourable / d) + '/' + std::to_string(p->outcomes / d);
}

} // namespace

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
    // A game a rules file defines has no artwork: its panel is drawn in this colour.
    flag("newGame", IsNewGame(l));
    text("colour", l.Colour());
    number("mainBalls", l.MainBalls());
    number("mainLower", l.MainLower());
    number("mainUpper", l.MainUpper());
    number("extraBalls", l.ExtraBalls());
    number("extraLower", l.ExtraLower());
    number("extraUpper", l.ExtraUpper());
    // What one extra ball is called; "" for a game without extra balls.
    text("extraName", l.ExtraBalls() > 0 ? ExtraBallTitle(l) : QString());
    flag("sortBalls", l.SortBalls());
    flag("mainDuplicate", l.MainDuplicate());
    text("description", l.Description());
    text("rules", l.Rules());
    text("oddsOverall", l.OddsOverall());
    // Where the rules come from when they are not the built-in ones.
    date("rulesDate", l.RulesDate());
    text("rulesSource", l.RulesSource());
    date("ended", l.EndedOn());
    const ComputedOdds computed{OddsInForceOf(l)};
    text("computedOddsOverall", QString::fromStdString(computed.overallOdds()));
    text("probabilityOverall", QString::fromStdString(fraction(computed.odds.overall)));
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
        out.putJsonString(fraction(computed.tier(n)));
        out.put(n < tiers ? "},\n" : "}\n");
    }
    out.put(inner);
    out.put("]\n");
    out.put(indent);
    out.put("}");
}

} // namespace vexa::cli::report
