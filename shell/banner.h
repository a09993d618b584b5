#pragma once

#include <QPixmap>
#include <QSize>

namespace vexa {

// The banner picture (the product name in large lettering, 366 by 172 pixels) centred in a
// picture of `size` with a thin dark border, as the splash window and the about box show it.
QPixmap BannerPixmap(QSize size, qreal devicePixelRatio);

} // namespace vexa
