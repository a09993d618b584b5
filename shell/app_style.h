#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace vexa {

// The desktop's own style, with two of its pictures read the cheap way.
//
// Qt's styles read a few of their pictures from files, and the first picture read that way
// makes Qt open every image reader installed (JPEG, GIF, ICO, SVG and the libraries behind
// them) to ask whether one of them would rather read it: well over half a MiB kept for the
// rest of the run, at start-up, for two small PNG pictures. Two such reads come with the main
// window: the menu bar's overflow button asks for its icon as the menu bar is made, and the
// Fusion style draws a group box's frame from a picture. Here the icon is made only when the
// button is first drawn, which it rarely is, and the frame's picture is read as the PNG it
// is. Everything looks as the style draws it; everything else is the style's own.
class AppStyle : public QProxyStyle
{
public:
    // Over the style of this name, as QStyleFactory makes it.
    explicit AppStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    mutable QPixmap m_groupBoxFrame; // read when a group box is first drawn
};

// Puts AppStyle over the style the application would use (a -style argument and
// QT_STYLE_OVERRIDE included). Call it before the first window is made.
void UseAppStyle();

} // namespace vexa
