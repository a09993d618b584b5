#include "model/odds_engine.h"

#include "model/lotto.h"

namespace vexa {

GameShape GameShapeOf(const Lotto& lotto)
{
    GameShape shape;
    shape.mainBalls = lotto.MainBalls();
    shape.mainRange = int(lotto.MainUpper()) - int(lotto.MainLower()) + 1;
    shape.extraBalls = lotto.ExtraBalls();
    shape.extraRange =
        lotto.ExtraBalls() > 0 ? int(lotto.ExtraUpper()) - int(lotto.ExtraLower()) + 1 : 0;
    shape.digits = lotto.MainDuplicate();
    return shape;
}

QString GameShapeError(const GameShape&)
{
    return QStringLiteral("not computed yet");
}
std::optional<TierStructure> ParseTierStructure(const QString&, QString*)
{
    return {};
}
QString TierStructureText(const TierStructure&)
{
    return {};
}
QString TierError(const GameShape&, const TierStructure&)
{
    return QStringLiteral("not computed yet");
}
bool operator==(const Probability& a, const Probability& b)
{
    return a.favourable == b.favourable && a.outcomes == b.outcomes;
}
bool operator<(const Probability&, const Probability&)
{
    return false;
}
std::optional<Probability> TierProbability(const GameShape&, const TierStructure&)
{
    return {};
}
std::optional<Probability> OverallProbability(const GameShape&, const std::vector<TierStructure>&)
{
    return {};
}
std::optional<quint64> OddsNumber(const Probability&, OddsRounding)
{
    return {};
}
QString OddsText(const Probability&, OddsRounding)
{
    return {};
}
std::optional<quint64> ParseOddsText(const QString&)
{
    return {};
}
bool OddsTextAgrees(const QString&, const Probability&)
{
    return false;
}

} // namespace vexa
