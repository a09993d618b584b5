#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <utility>

class QWidget;

namespace vexa {

// Places the controls of a fixed-size window by the twip coordinates it was designed in
// (15 twips to a pixel at 96 dots per inch).
//
// The design assumed a narrower typeface than most desktops use, so the window is widened,
// all positions and widths alike, just enough for every text registered with Fit::Text to
// fit its box. Heights keep the design; a control whose font is taller than its box grows
// about its middle. The stretch depends only on fonts and fixed texts, never on what the
// window is showing, so nothing moves while it is open.
class TwipsLayout
{
public:
    enum class Fit {
        None,   // the box as designed
        Height, // the box, grown about its middle when the control needs more height
        Text,   // as Height, and the window widens until the control's text fits the box
    };

    // The control gets the given box.
    void place(QWidget* widget, int left, int top, int width, int height, Fit fit = Fit::None);
    // A control that sizes itself to its text: only its top left corner is placed.
    void placeAt(QWidget* widget, int left, int top);

    // The window widens until a box `twips` wide holds `pixels`: for what a control shows
    // rather than its own text, such as the widest entry of a list.
    void require(int twips, int pixels);

    // Controls placed from now on are moved by this many pixels: for the children of a
    // container whose client area starts inside its outer edge, as a tab page does.
    void setOffset(QPoint pixels) { m_offset = pixels; }

    // Works out the stretch, places every control and fixes the window's client size.
    void apply(QWidget* window, int clientWidth, int clientHeight);

    int x(int twips) const;
    int y(int twips) const;
    QRect rect(int left, int top, int width, int height) const;
    double stretch() const { return m_stretch; }

private:
    struct Entry {
        QWidget* widget;
        QRect box;
        Fit fit;
        bool sizedToText;
        QPoint offset;
    };
    QList<std::pair<int, int>> m_required;
    QPoint m_offset;
    QList<Entry> m_entries;
    double m_stretch = 1.0;
};

} // namespace vexa
