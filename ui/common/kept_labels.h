#pragma once

class QLabel;

namespace vexa {

// Has a label of plain text draw itself by copying a picture of how it looks, made the first
// time it looks that way and kept for the rest of the run: on its own background when it fills
// one, else on nothing, over what lies under it. The odds window opens on some thirty such
// labels (its tier table and leaders), and laying out and shaping their texts anew at every
// opening was most of the cost of drawing them. A label that shows a picture, rich text or a
// patterned background is drawn as usual.
void KeepPainted(QLabel* label);

} // namespace vexa
