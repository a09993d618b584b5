#pragma once

class QLabel;

namespace vexa {

// Has a label draw itself, while it shows plain text, by copying a picture of how it looks, made
// the first time it looks that way and kept for the rest of the run: on its own background when it
// fills one, else over what lies under it, which is kept with the picture and must match. The odds
// window opens on some forty such labels (its tier table, leaders, headings and descriptions), and
// laying out and shaping their texts anew at every opening was most of the cost of drawing them.
// While a label shows a picture, rich text, a mnemonic for a buddy or a patterned background it is
// drawn as usual.
void KeepPainted(QLabel* label);

} // namespace vexa
