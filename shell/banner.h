#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

class QLabel;

namespace vexa {

// The banner picture (the product name in large lettering, 366 by 172 pixels) centred in a
// picture of `size` with a thin dark border, as the splash window and the about box show it.
QPixmap BannerPixmap(QSize size, qreal devicePixelRatio);

// The box a label was designed with, grown where its text needs more room in the font in
// use: wider away from the side it is aligned to, taller about its middle.
QRect GrownToText(const QLabel* label, const QRect& designed);

} // namespace vexa
