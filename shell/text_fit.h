#pragma once

#include <QRect>

class QLabel;
class QWidget;

namespace vexa {

// How the windows make room for text where the desktop's font is wider or taller than their
// layout allows. A control keeps the box it was designed with unless its text needs more; then
// it grows away from the side its text is aligned to, so the text stays where it was meant to
// be: across, right-aligned text grows to the left, centred text both ways, any other to the
// right; down, bottom-aligned text grows upwards, vertically centred text both ways, any other
// downwards.

// `box` grown by `more` (never less than nothing) as above.
QRect Grown(QRect box, Qt::Alignment alignment, QSize more);

// The box a control was designed with, grown as above to its size hint: what its text needs
// in the font in use. A label's own alignment applies.
QRect GrownToFit(const QWidget* widget, const QRect& designed, Qt::Alignment alignment);
QRect GrownToText(const QLabel* label, const QRect& designed);

// Places a label in the box it was designed with, grown to its text but kept inside
// `within`; where even that is too narrow for one line, the label wraps its text and grows
// down to as many lines as it needs.
void FitToText(QLabel* label, const QRect& designed, const QRect& within);

} // namespace vexa
