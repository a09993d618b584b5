#include "cli/reports.h"

#include "cli/report_support.h"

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

using namespace report;

namespace {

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
        // A game a rules file defines says so, beside where its rules come from.
        QString note = RulesNote(*l);
        if (IsNewGame(*l))
            note =
                note.isEmpty() ? QStringLiteral("new game") : QStringLiteral("new game, ") + note;
        rows.push_back(
            {utf8(l->Key()), utf8(l->Title()), gameShape(*l), utf8(l->OddsOverall()), utf8(note)});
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
        // Only new games and lotteries whose rules are not the built-in ones have a note.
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
    const ComputedOdds computed{OddsInForceOf(l)};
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
                        computed.tierOdds(n) + mark(l.Odds(n), computed.tier(n))});
    rows.push_back({"", "Any prize", "", utf8(l.OddsOverall()),
                    computed.overallOdds() + mark(l.OddsOverall(), computed.odds.overall)});
    putColumns(out, rows, 4);
    if (rounded || marked)
        out.put("\n");
    if (rounded)
        out.put("~ the same odds rounded differently: the exact figure lies between the two\n");
    if (marked)
        out.put("* the printed odds differ from the computed ones by more than rounding\n");
}

} // namespace vexa::cli
