#pragma once

// The pictures of a game that has no artwork of its own (a game a rules file defines): its
// main-window panel and its odds-window badge, drawn from its region, name and colour in the
// style of the built-in pictures. Everything is drawn as outlines in the pictures' own units,
// so that it is as sharp at any scale as the built-in SVG, and the lettering is laid out
// first, where it can be measured against the shapes it stands in.

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace vexa {

class Lotto;

// What a drawn picture is made from.
struct GameLook {
    QString key;    // picks the emblem's shape, and the hue when there is no colour
    QString region; // "Europe"
    QString name;   // "Eurojackpot"
    QColor colour;  // the game's own colour; invalid for one picked from the key
};

GameLook LookOf(const Lotto& lotto);
// A text naming everything the pictures of `look` are drawn from, to keep them by.
QString LookId(const GameLook& look);

// The game's initials as its emblem shows them, longest first, "SFL", "SF", "S" for
// "Set For Life": the emblem takes the first that fits at a size that can be read.
QStringList MonogramChoices(const QString& name);

// One run of lettering, laid out as outlines in the picture's units.
struct LaidOutText {
    QString text;      // as drawn: capitals for a region, maybe cut short with an ellipsis
    QPainterPath path; // the letters' outlines
    qreal size = 0;    // the letters' size, in pixels at 1x
};

// A panel of the main window, 378 x 54 at 1x, as the built-in panels are.
struct GamePanelLayout {
    static constexpr QSizeF Size{378, 54};
    QRectF block;            // the coloured block at the left
    QPainterPath emblem;     // the emblem's outline
    LaidOutText monogram;    // on the emblem
    LaidOutText region;      // beside the emblem, on the block
    QList<LaidOutText> name; // one or two lines on the block's lower part
    QRectF lettering;        // the part of the block that the region and the name may use
};
GamePanelLayout LayOutGamePanel(const GameLook& look);
// Draws the panel to fill `target`.
void DrawGamePanel(QPainter& painter, const QRectF& target, const GameLook& look);

// A badge of the odds window, 66 x 50 at 1x, as the built-in logos are.
struct GameBadgeLayout {
    static constexpr QSizeF Size{66, 50};
    QPainterPath badge;  // the badge's outline
    QRectF lettering;    // the part of the badge that its lines may use
    QPointF motifCentre; // the ball that carries the initials
    qreal motifRadius = 0;
    LaidOutText monogram;
    QList<LaidOutText> lines; // the name, and the region under a name of one line
};
GameBadgeLayout LayOutGameBadge(const GameLook& look);
void DrawGameBadge(QPainter& painter, const QRectF& target, const GameLook& look);

} // namespace vexa
