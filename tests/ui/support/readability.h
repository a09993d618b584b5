#pragma once
// Checks a window as a person would read it. Each check walks every visible control of the
// window, so windows added later are covered by calling it on them; each returns one line
// per fault found, naming the control, and an empty list when the window reads well.

#include <QStringList>

class QWidget;

namespace vexa::test {

// Contrast between each visible text and what lies behind it, measured on the window's
// rendered pixels: the commonest colour of the text's area is taken as its background and
// the pixel that stands out most from it as the text. The WCAG ratio must reach `least`.
QStringList ContrastFaults(QWidget* window, double least = 4.5);

// Texts cut off by their control's box, controls reaching out of their container, and
// sibling controls on top of each other. A control drawn behind others on purpose (a
// leader of dots that labels interrupt, a hint that panels cover) carries the dynamic
// property "vexaUnderlay" set to true and is left out of the overlap check.
QStringList FitFaults(QWidget* window);

} // namespace vexa::test
