#pragma once

#include <QFont>

namespace vexa {

// How the splash hints its two lines of text (splash_lettering_*.cpp).
//
// The splash's first frame carries the cost of loading the first font. Where FreeType draws
// the text, hinting a face the first time is the dearest part of that: the hinter studies the
// whole face before it places one letter. The splash's few words are left unhinted there, which
// at their size looks the same; the main window's text is hinted as usual, and its fonts are
// loaded while the splash waits. Windows hints as it always does: asking it not to would bring
// in a second font engine.
QFont::HintingPreference SplashHinting();

} // namespace vexa
