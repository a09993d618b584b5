#pragma once

#include <QRect>

class QLabel;

namespace vexa {

// `box` made `wider` pixels wider away from the side its text is aligned to: a right-aligned
// text grows to the left, a centred one both ways, any other to the right.
QRect Widened(QRect box, Qt::Alignment alignment, int wider);
// The box a label was designed with, grown where its text needs more room in the font in
// use: wider away from the side it is aligned to, taller about its middle.
QRect GrownToText(const QLabel* label, const QRect& designed);

} // namespace vexa
