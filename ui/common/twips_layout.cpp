#include "ui/common/twips_layout.h"

#include "ui/common/twips.h"

#include "shell/text_fit.h"
#include "ui/common/label_size.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vexa {

void TwipsLayout::place(QWidget* widget, int left, int top, int width, int height, Fit fit)
{
    m_entries.append({widget, QRect(left, top, width, height), fit, false, m_offset});
}

void TwipsLayout::placeAt(QWidget* widget, int left, int top)
{
    m_entries.append({widget, QRect(left, top, 0, 0), Fit::None, true, m_offset});
}

void TwipsLayout::require(int twips, int pixels)
{
    m_required.append({twips, pixels});
}

int TwipsLayout::x(int twips) const
{
    // Stretched to the nearest whole twip first: a pixel's edge lies half-way between two
    // whole twips, so this lands on the same pixel as the exact product would.
    return FromTwips(static_cast<int>(std::lround(twips * m_stretch)));
}

int TwipsLayout::y(int twips) const
{
    return FromTwips(twips);
}

QRect TwipsLayout::rect(int left, int top, int width, int height) const
{
    const int l = x(left);
    const int t = y(top);
    return QRect(l, t, x(left + width) - l, y(top + height) - t);
}

void TwipsLayout::apply(QWidget* window, int clientWidth, int clientHeight)
{
    m_stretch = 1.0;
    for (const Entry& e : m_entries) {
        if (e.fit != Fit::Text || e.box.width() <= 0)
            continue;
        const double needed = SizeHintOf(e.widget).width();
        m_stretch = std::max(m_stretch, needed * TwipsPerPixel / e.box.width());
    }
    for (const auto& [twips, pixels] : m_required)
        m_stretch = std::max(m_stretch, double(pixels) * TwipsPerPixel / twips);
    // Whole hundredths keep the arithmetic free of rounding surprises between windows.
    m_stretch = std::ceil(m_stretch * 100.0) / 100.0;

    for (const Entry& e : m_entries) {
        if (e.sizedToText) {
            FitToContents(e.widget);
            e.widget->move(QPoint(x(e.box.left()), y(e.box.top())) + e.offset);
            continue;
        }
        QRect r = rect(e.box.x(), e.box.y(), e.box.width(), e.box.height());
        const int tallest = e.fit == Fit::None ? QFontMetrics(e.widget->font()).height()
                                               : SizeHintOf(e.widget).height();
        r = Grown(r, Qt::AlignVCenter, QSize(0, tallest - r.height()));
        e.widget->setGeometry(r.translated(e.offset));
    }
    window->setFixedSize(x(clientWidth), y(clientHeight));
}

} // namespace vexa
