#include "shell/app_style.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>

namespace vexa {

namespace {

// Fusion's group box frame, and the gap it leaves above the frame for the title.
const QString GroupBoxFramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int GroupBoxTitleGap = 3;
constexpr QMargins GroupBoxFrameEdges(6, 6, 6, 6);

// An icon of the base style's that the style makes only when it is first drawn.
class DeferredStandardIcon final : public QIconEngine
{
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which)
    {
        m_option.direction = direction;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return !m_style; }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& icon()
    {
        if (m_icon.isNull() && m_style)
            m_icon = m_style->standardIcon(m_which, &m_option);
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QStyleOption m_option; // for the direction the icon points in
    QIcon m_icon;
};

} // namespace

AppStyle::AppStyle(const QString& key) : QProxyStyle(key) {}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                             const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The style points it by the option's direction, or else the application's.
        const Qt::LayoutDirection direction =
            option ? option->direction : QGuiApplication::layoutDirection();
        return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, direction));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && drawGroupBoxFrame(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool AppStyle::drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (baseStyle()->name() != QLatin1String("fusion"))
        return false;
    if (m_groupBoxFrame.isNull()) {
        // Read as a PNG, so that no other image reader is asked first. Should Qt hold no such
        // picture, the style draws the frame itself.
        QImageReader reader(GroupBoxFramePicture, "png");
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
        if (m_groupBoxFrame.isNull())
            return false;
    }
    // A group box with neither title nor check box leaves only the gap above its frame.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool bare = box && !box->isCheckable() && box->title().isEmpty();
    const int top = bare ? GroupBoxTitleGap
                         : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                    option->fontMetrics.height()) +
                               GroupBoxTitleGap;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), GroupBoxFrameEdges,
                      m_groupBoxFrame);
    return true;
}

void UseAppStyle()
{
    if (const QString key = QApplication::style()->name(); !key.isEmpty())
        QApplication::setStyle(new AppStyle(key));
}

} // namespace vexa
