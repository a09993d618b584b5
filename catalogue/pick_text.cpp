#include "catalogue/pick_text.h"

#include <QStringList>

#include <algorithm>

namespace vexa {

namespace {

// Each name belongs to a lottery of the table that draws extra balls, and each such lottery
// has a name.
consteval bool namesMatchTheTable()
{
    for (const ExtraBallName& name : ExtraBallNames) {
        const LotteryDefinition& lottery = LotteryTable[LotteryPosition(name.key) - 1];
        if (lottery.extraBalls == 0 || name.one.empty() || name.many.empty())
            return false;
    }
    for (const LotteryDefinition& lottery : LotteryTable) {
        const bool named = std::ranges::any_of(
            ExtraBallNames, [&](const ExtraBallName& name) { return name.key == lottery.key; });
        if ((lottery.extraBalls > 0) != named)
            return false;
    }
    return true;
}
static_assert(namesMatchTheTable(), "every lottery with extra balls names them, no other does");

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString PluralBallName(const QString& one)
{
    static const QStringList sibilants{QStringLiteral("s"), QStringLiteral("x"),
                                       QStringLiteral("z"), QStringLiteral("ch"),
                                       QStringLiteral("sh")};
    const QString lower = one.toLower();
    for (const QString& ending : sibilants) {
        if (lower.endsWith(ending))
            return one + QStringLiteral("es");
    }
    static const QString vowels = QStringLiteral("aeiou");
    if (lower.size() >= 2 && lower.endsWith(u'y') && !vowels.contains(lower[lower.size() - 2]))
        return one.chopped(1) + QStringLiteral("ies");
    return one + u's';
}

QString ExtraBallTitle(const Lotto& lotto, int count)
{
    if (!lotto.ExtraName().isEmpty())
        return count > 1 ? PluralBallName(lotto.ExtraName()) : lotto.ExtraName();
    for (const ExtraBallName& name : ExtraBallNames) {
        if (lotto.Key() == QLatin1StringView(name.key.data(), qsizetype(name.key.size())))
            return FromView(count > 1 ? name.many : name.one);
    }
    return count > 1 ? QStringLiteral("Bonus Balls") : QStringLiteral("Bonus Ball");
}

QString SpokenExtraBall(const Lotto& lotto, qint16 value)
{
    return ExtraBallTitle(lotto) + u' ' + QString::number(value);
}

QString PickLine(const Lotto& lotto)
{
    QStringList mains;
    for (int k = 1; k <= std::min<int>(lotto.MainBalls(), Lotto::MainSlots); ++k)
        mains << QString::number(lotto.MainBall(k));
    QString line = lotto.Title() + QStringLiteral(": ") + mains.join(u' ');
    const int extras = std::clamp<int>(lotto.ExtraBalls(), 0, Lotto::ExtraSlots);
    if (extras > 0) {
        line += QStringLiteral(", ") + ExtraBallTitle(lotto, extras);
        for (int k = 1; k <= extras; ++k)
            line += u' ' + QString::number(lotto.ExtraBall(k));
    }
    return line;
}

} // namespace vexa
