#include "ui/common/game_artwork.h"

#include "model/lotto.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa {

namespace {

// The lettering of the built-in pictures is DejaVu Sans Bold; a desktop without it gets its
// own bold sans serif, laid out by what it measures.
QFont LetteringFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Laid out large and scaled down: the outlines keep sizes between whole pixels.
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// `text` as outlines `size` pixels high, its baseline starting at (0, 0), with `spacing`
// pixels between letters and narrowed to `stretch` of its width.
QPainterPath Outline(const QString& text, qreal size, qreal spacing = 0, qreal stretch = 1)
{
    static const QFont font = LetteringFont();
    QPainterPath path;
    if (spacing == 0) {
        path.addText(0, 0, font, text);
    } else {
        const QFontMetricsF metrics(font);
        qreal x = 0;
        for (const QChar c : text) {
            path.addText(x, 0, font, QString(c));
            x += metrics.horizontalAdvance(c) + spacing * 100 / size;
        }
    }
    return QTransform::fromScale(stretch * size / 100, size / 100).map(path);
}

QString Elided(const QString& text, int keep)
{
    return text.left(keep).trimmed() + QChar(0x2026);
}

// The text at the largest size from `largest` down to `smallest` (to a tenth of a pixel) whose
// outline is at most `room` wide; at `smallest` cut short with an ellipsis when even that is
// too wide. Its baseline starts at (0, 0).
LaidOutText Fitted(const QString& text, qreal largest, qreal smallest, qreal room,
                   qreal stretch = 1)
{
    // An outline's width grows with its size: one measure gives the size that fits.
    const qreal unit = Outline(text, 1, 0, stretch).boundingRect().right();
    qreal size = unit > 0 ? std::floor(room / unit * 10) / 10 : largest;
    size = std::clamp(size, smallest, largest);
    LaidOutText laid{text, Outline(text, size, 0, stretch), size};
    if (laid.path.boundingRect().right() <= room)
        return laid;
    // The most letters that fit before the ellipsis.
    const auto fits = [&](int keep) {
        return Outline(Elided(text, keep), size, 0, stretch).boundingRect().right() <= room;
    };
    int low = 0; // fits, or nothing is kept
    int high = int(text.size());
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    laid.text = Elided(text, std::max(low, 1));
    laid.path = Outline(laid.text, size, 0, stretch);
    return laid;
}

// Moves the text so that its baseline starts at `origin`, or with `centre` set, so that its
// letters are centred across `origin.x()`.
void Place(LaidOutText& text, QPointF origin, bool centre = false)
{
    if (centre)
        origin.rx() -= text.path.boundingRect().center().x();
    text.path.translate(origin);
}

// The same as a column of words split in two lines as evenly as they go.
QStringList TwoLines(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList best;
    qsizetype bestLonger = std::numeric_limits<qsizetype>::max();
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString first = words.mid(0, k).join(QLatin1Char(' '));
        const QString second = words.mid(k).join(QLatin1Char(' '));
        const qsizetype longer = std::max(first.size(), second.size());
        if (longer < bestLonger) {
            bestLonger = longer;
            best = {first, second};
        }
    }
    return best;
}

QPolygonF Corners(QPointF centre, qreal radius, int count, qreal startDegrees)
{
    QPolygonF corners;
    for (int k = 0; k <= count; ++k) {
        const qreal a = qDegreesToRadians(startDegrees + k * 360.0 / count);
        corners << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return corners;
}

// The emblem: one of a few shapes of the built-in panels, always the same for a game.
QPainterPath Emblem(const QString& key, QPointF c, qreal r)
{
    uint sum = 0;
    for (const QChar ch : key)
        sum = sum * 31 + ch.unicode();
    QPainterPath path;
    switch (sum % 5) {
    case 0:
        path.addEllipse(c, r, r);
        break;
    case 1:
        path.addRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 4, 4);
        break;
    case 2:
        path.addPolygon(Corners(c, r * 1.05, 6, 0));
        break;
    case 3:
        path.addPolygon(Corners(c, r * 1.04, 8, 22.5));
        break;
    default: // a shield
        path.moveTo(c.x() - r, c.y() - r);
        path.lineTo(c.x() + r, c.y() - r);
        path.lineTo(c.x() + r, c.y() - 0.1 * r);
        path.cubicTo(c.x() + r, c.y() + 0.7 * r, c.x() + 0.45 * r, c.y() + 0.95 * r, c.x(),
                     c.y() + 1.15 * r);
        path.cubicTo(c.x() - 0.45 * r, c.y() + 0.95 * r, c.x() - r, c.y() + 0.7 * r, c.x() - r,
                     c.y() - 0.1 * r);
        break;
    }
    path.closeSubpath();
    return path;
}

// Whether lettering with these bounds lies inside `shape`, clear of its outline's stroke with
// a margin: the bounds grown by that much still lie inside it.
bool FitsInside(const QPainterPath& shape, const QRectF& bounds, qreal margin = 1.3)
{
    return shape.contains(bounds.adjusted(-margin, -margin, margin, margin));
}

// The initials at the largest size from 8.5 down to 7.5 pixels at which they lie on `face`,
// centred on `centre`; the fewest initials, smaller still, when no choice fits.
LaidOutText Monogram(const QString& name, const QPainterPath& shape, QPointF centre, qreal largest,
                     qreal smallest, qreal stretch = 1)
{
    const QStringList choices = MonogramChoices(name);
    const auto at = [&](const QString& text, qreal size) {
        LaidOutText laid{text, Outline(text, size, 0, stretch), size};
        laid.path.translate(centre - laid.path.boundingRect().center());
        return laid;
    };
    const auto fits = [&](const LaidOutText& laid) {
        return FitsInside(shape, laid.path.boundingRect());
    };
    for (const QString& text : choices) {
        // The fewest initials go as small as they must.
        const qreal floor = text == choices.last() ? 2 : smallest;
        LaidOutText laid = at(text, largest);
        if (fits(laid))
            return laid;
        if (!fits(at(text, floor)))
            continue;
        // The largest size, to a tenth of a pixel, between one that fits and one that does not.
        int low = int(std::round(floor * 10));
        int high = int(std::round(largest * 10));
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(at(text, middle / 10.0)) ? low : high) = middle;
        }
        return at(text, low / 10.0);
    }
    return at(choices.last(), 2);
}

struct Colours {
    QColor dark, main, light, paler, accent;
};

// The colours of the built-in panels, worked out from one hue; a colour of the game's own
// gives the hue and, up to theirs, the strength, while the lightness stays theirs so that
// the lettering reads on it.
Colours ColoursOf(const GameLook& look)
{
    qreal hue = 0;
    qreal strength = 0.55;
    if (look.colour.isValid()) {
        hue = std::max(look.colour.hslHueF(), 0.0f);
        strength = look.colour.hslHueF() < 0 ? 0 : std::min(look.colour.hslSaturationF(), 0.55f);
    } else {
        uint sum = 0;
        for (const QChar ch : look.key)
            sum = sum * 131 + ch.unicode();
        hue = (sum % 360) / 360.0;
    }
    const auto hsl = [hue](qreal s, qreal l) {
        return QColor::fromHslF(float(hue), float(s), float(l));
    };
    return {hsl(strength, 0.27), hsl(strength, 0.38), hsl(std::min(strength, 0.45), 0.955),
            hsl(std::min(strength, 0.30), 0.985), hsl(strength * 0.6 / 0.55, 0.62)};
}

QColor WithAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

const QColor Gold(0xf6, 0xd3, 0x65);

// The panel's measures, from the built-in panels.
constexpr qreal BlockRight = 86;
constexpr QPointF EmblemCentre(15, 14);
constexpr qreal EmblemRadius = 11;
constexpr qreal RegionLeft = 30;
constexpr qreal NameLeft = 6;
constexpr qreal NameRoom = 76;
constexpr qreal NameLargest = 10.5;
constexpr qreal NameSmallest = 6.5;

// The badge's measures, from the built-in logos.
constexpr qreal ColumnCentre = 44.5;
constexpr qreal ColumnWidth = 36;
constexpr qreal AcrossWidth = 54;
constexpr qreal BadgeSmallest = 7;
constexpr qreal Condensed = 0.88;

// Sets the painter to draw a picture of `size` units, antialiased, filling `target`.
void InPictureUnits(QPainter& painter, const QRectF& target, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
}

} // namespace

GameLook LookOf(const Lotto& lotto)
{
    // An empty or unreadable colour gives an invalid one: a hue is then picked from the key.
    return {lotto.Key(), lotto.Country(), lotto.Name(), QColor(lotto.Colour())};
}

QString LookId(const GameLook& look)
{
    return QStringLiteral("%1\n%2\n%3\n%4")
        .arg(look.key, look.region, look.name,
             look.colour.isValid() ? look.colour.name() : QString());
}

QStringList MonogramChoices(const QString& name)
{
    // A word gives its first letter, or its number when it starts with one ("49"); the
    // initials go up to three characters, leaving out whole words from the end.
    static const QRegularExpression word(QStringLiteral("[\\s/-]+"));
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+"));
    QStringList parts;
    for (const QString& w : name.split(word, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch number = leadingNumber.match(w);
        if (number.hasMatch())
            parts << number.captured().left(3);
        else if (w.front().isLetterOrNumber())
            parts << QString(w.front().toUpper());
    }
    QStringList choices;
    for (qsizetype n = parts.size(); n >= 1; --n) {
        const QString initials = parts.mid(0, n).join(QString());
        if (initials.size() <= 3)
            choices << initials;
    }
    if (choices.isEmpty())
        choices << name.trimmed().left(1).toUpper();
    return choices;
}

GamePanelLayout LayOutGamePanel(const GameLook& look)
{
    GamePanelLayout layout;
    layout.block = QRectF(0.5, 0.5, BlockRight - 0.5, GamePanelLayout::Size.height() - 1);
    layout.lettering = QRectF(4, 3, BlockRight - 6, GamePanelLayout::Size.height() - 5);
    layout.emblem = Emblem(look.key, EmblemCentre, EmblemRadius);
    layout.monogram = Monogram(look.name, layout.emblem, EmblemCentre, 8.5, 7.5);

    // The region in spaced capitals beside the emblem: closer, then smaller, as it needs.
    const QString region = look.region.toUpper();
    const qreal regionRoom = layout.lettering.right() - RegionLeft;
    if (!region.isEmpty()) {
        layout.region = {region, {}, 7};
        bool fits = false;
        for (const qreal spacing : {0.8, 0.4, 0.0}) {
            layout.region.path = Outline(region, 7, spacing);
            if ((fits = layout.region.path.boundingRect().right() <= regionRoom))
                break;
        }
        if (!fits)
            layout.region = Fitted(region, 7, 5.5, regionRoom);
        Place(layout.region, QPointF(RegionLeft, 17.5));
    }

    // The name on one line, or on two when that lets it be larger or whole, as large as fits.
    LaidOutText one = Fitted(look.name, NameLargest, NameSmallest, NameRoom);
    const QStringList two = TwoLines(look.name);
    if (one.size < 9 && !two.isEmpty()) {
        const qreal size = std::min(Fitted(two[0], NameLargest, NameSmallest, NameRoom).size,
                                    Fitted(two[1], NameLargest, NameSmallest, NameRoom).size);
        if (size > one.size || one.text != look.name) {
            LaidOutText first = Fitted(two[0], size, size, NameRoom);
            LaidOutText second = Fitted(two[1], size, size, NameRoom);
            Place(first, QPointF(NameLeft, 37.5));
            Place(second, QPointF(NameLeft, 49));
            layout.name = {first, second};
            return layout;
        }
    }
    Place(one, QPointF(NameLeft, 43.5));
    layout.name = {one};
    return layout;
}

void DrawGamePanel(QPainter& painter, const QRectF& target, const GameLook& look)
{
    const GamePanelLayout layout = LayOutGamePanel(look);
    const Colours colours = ColoursOf(look);
    const QSizeF size = GamePanelLayout::Size;
    painter.save();
    InPictureUnits(painter, target, size);

    QLinearGradient area(0, 0, 0, size.height());
    area.setColorAt(0, colours.paler);
    area.setColorAt(1, colours.light);
    painter.setPen(QPen(WithAlpha(colours.dark, 0.55), 1));
    painter.setBrush(area);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(colours.accent, 0.45));
    painter.drawRoundedRect(
        QRectF(BlockRight + 2, size.height() - 4, size.width() - BlockRight - 7, 1.5), 0.75, 0.75);

    QPainterPath rounded;
    rounded.addRoundedRect(layout.block.adjusted(0, 0, 10, 0), 5, 5);
    QPainterPath square;
    square.addRect(layout.block);
    QLinearGradient block(layout.block.topLeft(), layout.block.bottomRight());
    block.setColorAt(0, colours.main);
    block.setColorAt(1, colours.dark);
    painter.setBrush(block);
    painter.drawPath(rounded.intersected(square));
    painter.setPen(QPen(WithAlpha(Gold, 0.8), 1.2));
    painter.drawLine(QPointF(BlockRight, 0.5), QPointF(BlockRight, size.height() - 0.5));

    painter.setPen(QPen(colours.dark, 1.2));
    painter.setBrush(Gold);
    painter.drawPath(layout.emblem);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.dark);
    painter.drawPath(layout.monogram.path);
    painter.setBrush(WithAlpha(Qt::white, 0.75));
    painter.drawPath(layout.region.path);
    painter.setBrush(Qt::white);
    for (const LaidOutText& line : layout.name)
        painter.drawPath(line.path);
    painter.restore();
}

GameBadgeLayout LayOutGameBadge(const GameLook& look)
{
    GameBadgeLayout layout;
    const QSizeF size = GameBadgeLayout::Size;
    layout.badge.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 7, 7);
    layout.lettering = QRectF(3.5, 3.5, size.width() - 7, size.height() - 7);

    // The name in capitals, on two lines when it has more than one word, else over the region.
    QStringList lines = TwoLines(look.name.toUpper());
    if (lines.isEmpty())
        lines = {look.name.toUpper(), look.region.toUpper()};
    lines.removeAll(QString());

    const qreal columnRoom = ColumnWidth;
    LaidOutText first = Fitted(lines.value(0), 10.5, BadgeSmallest, columnRoom, Condensed);
    const bool across = first.size <= BadgeSmallest && first.text != lines.value(0);
    layout.motifCentre = across ? QPointF(14, 31) : QPointF(14, 25);
    layout.motifRadius = across ? 6.5 : 10;
    if (across) {
        first = Fitted(lines.value(0), 9, 5.5, AcrossWidth, Condensed);
        Place(first, QPointF(33, 14), true);
    } else {
        Place(first, QPointF(ColumnCentre, 24), true);
    }
    layout.lines = {first};
    if (lines.size() > 1) {
        LaidOutText second = Fitted(lines[1], 9, 5.5, columnRoom, Condensed);
        Place(second, QPointF(ColumnCentre, across ? 38 : 36), true);
        layout.lines << second;
    }

    QPainterPath motif;
    motif.addEllipse(layout.motifCentre, layout.motifRadius, layout.motifRadius);
    layout.monogram =
        Monogram(look.name, motif, layout.motifCentre, across ? 6.5 : 9, across ? 5 : 7, Condensed);
    return layout;
}

void DrawGameBadge(QPainter& painter, const QRectF& target, const GameLook& look)
{
    const GameBadgeLayout layout = LayOutGameBadge(look);
    const Colours colours = ColoursOf(look);
    const QSizeF size = GameBadgeLayout::Size;
    painter.save();
    InPictureUnits(painter, target, size);

    QLinearGradient fill(0, 1, 0, size.height() - 1);
    fill.setColorAt(0, colours.main.lighter(125));
    fill.setColorAt(1, colours.dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(layout.badge);
    painter.setPen(QPen(WithAlpha(Qt::white, 0.35), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 5.5, 5.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(layout.motifCentre, layout.motifRadius, layout.motifRadius);
    for (const LaidOutText& line : layout.lines)
        painter.drawPath(line.path);
    painter.setBrush(colours.dark);
    painter.drawPath(layout.monogram.path);
    painter.restore();
}

} // namespace vexa
