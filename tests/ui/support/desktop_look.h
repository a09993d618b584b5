#pragma once
// The looks of other desktops, put on the running application before windows are made:
// a dark colour scheme and the desktop's own font size.

class QPalette;

namespace vexa::test {

// Fusion with dark window and base colours, as dark desktop themes set it.
QPalette DarkPalette();
// Switches the whole application to Fusion with the given colours; a default-constructed
// palette puts back Fusion's own light colours.
void UseFusion(const QPalette& palette);
void UseDarkDesktop();
void UseLightDesktop();
// The desktop's general font at `points`, of the family the application starts with.
void UseDesktopFont(double points);

} // namespace vexa::test
