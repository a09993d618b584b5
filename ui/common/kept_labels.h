#pragma once

class QLabel;

namespace vexa {

// Has a label of plain text on a background of its own draw itself by copying a picture of
// how it looks, made the first time it looks that way and kept for the rest of the run. The
// odds window opens on some twenty such labels, and laying out and shaping their texts anew
// at every opening is most of the cost of drawing them. A label that shows a picture, or
// whose look the picture cannot hold (no background of its own, a patterned background, rich
// text), is drawn as usual.
void KeepPainted(QLabel* label);

} // namespace vexa
