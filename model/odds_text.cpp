// Odds as people write them: "1 in 292,201,338", "1 in 24.87", read and written.
#include "model/odds_engine.h"

#include "model/wide_number.h"

#include <QLocale>
#include <QRegularExpression>

namespace vexa {

using detail::Wide;
using detail::wideProduct;

namespace {

// Odds are written alike whatever the user's locale: commas between groups of three digits.
QString groupDigits(quint64 value)
{
    static const QLocale grouped = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions({});
        return c;
    }();
    return grouped.toString(qulonglong(value));
}

} // namespace

std::optional<quint64> OddsNumber(const Probability& p, OddsRounding rounding)
{
    if (p.favourable == 0 || p.outcomes == 0)
        return std::nullopt;
    const quint64 whole = p.outcomes / p.favourable;
    const quint64 rest = p.outcomes % p.favourable;
    switch (rounding) {
    case OddsRounding::Nearest:
        return rest >= p.favourable - rest ? whole + 1 : whole;
    case OddsRounding::Down:
        return whole;
    case OddsRounding::Up:
        return rest > 0 ? whole + 1 : whole;
    }
    return whole;
}

QString OddsText(const Probability& p, OddsRounding rounding)
{
    const auto n = OddsNumber(p, rounding);
    return n ? QStringLiteral("1 in ") + groupDigits(*n) : QString();
}

namespace {

struct WrittenOdds {
    quint64 scaled = 0; // the figure times 10^decimals: 24.87 is 2487
    int decimals = 0;
};

// "1 in 11,688,053.52": the figure as written, commas between groups of three digits allowed,
// up to six decimals.
std::optional<WrittenOdds> readWrittenOdds(const QString& text)
{
    static const QRegularExpression odds(
        QStringLiteral("^1 in ([1-9][0-9]{0,2}(?:,[0-9]{3})*|[1-9][0-9]*)(?:\\.([0-9]{1,6}))?$"));
    const auto m = odds.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(1) + m.captured(2);
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const quint64 n = digits.toULongLong(&ok);
    if (!ok || n == 0 || digits.size() > 18)
        return std::nullopt;
    return WrittenOdds{n, int(m.captured(2).size())};
}

quint64 powerOfTen(int n)
{
    quint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

std::optional<quint64> ParseOddsText(const QString& text)
{
    const auto written = readWrittenOdds(text);
    return written && written->decimals == 0 ? std::optional<quint64>(written->scaled)
                                             : std::nullopt;
}

std::optional<Probability> ParseOddsValue(const QString& text)
{
    const auto written = readWrittenOdds(text);
    if (!written)
        return std::nullopt;
    return Probability{powerOfTen(written->decimals), written->scaled};
}

bool OddsTextAgrees(const QString& text, const Probability& p)
{
    const auto written = readWrittenOdds(text);
    if (!written || p.favourable == 0)
        return false;
    // The written digits w are the exact odds times 10^decimals rounded down or up, when
    // (w - 1) * favourable < outcomes * 10^decimals < (w + 1) * favourable.
    const detail::Wide scaled = detail::wideProduct(p.outcomes, powerOfTen(written->decimals));
    const quint64 w = written->scaled;
    const bool aboveLower = w == 0 || detail::wideProduct(w - 1, p.favourable) < scaled;
    return aboveLower &&
           scaled < detail::wideSum(detail::wideProduct(w, p.favourable), p.favourable);
}

QString OddsTextLike(const QString& written, const Probability& p)
{
    const auto form = readWrittenOdds(written);
    const int decimals = form ? form->decimals : 0;
    if (decimals == 0 || p.favourable == 0)
        return OddsText(p);
    const quint64 scale = powerOfTen(decimals);
    const auto [down, rest] =
        detail::wideDivide(detail::wideProduct(p.outcomes, scale), p.favourable);
    // Half and over rounds up (rest * 2 >= favourable, without the doubling overflowing).
    const quint64 value = rest >= p.favourable - rest ? down + 1 : down;
    return QStringLiteral("1 in %1.%2")
        .arg(groupDigits(value / scale))
        .arg(value % scale, decimals, 10, QLatin1Char('0'));
}

} // namespace vexa
