#include "shell/banner.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace vexa {

QPixmap BannerPixmap(QSize size, qreal devicePixelRatio)
{
    constexpr QSize Banner(366, 172);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(QColor(0x0a, 0x10, 0x28));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(QStringLiteral(":/banner.svg"));
    const QPoint origin((size.width() - Banner.width()) / 2, (size.height() - Banner.height()) / 2);
    renderer.render(&painter, QRectF(origin, Banner));
    return pixmap;
}

QRect GrownToText(const QLabel* label, const QRect& designed)
{
    const QSize needed = label->sizeHint();
    QRect box = designed;
    const int wider = needed.width() - box.width();
    if (wider > 0) {
        const Qt::Alignment side = label->alignment() & Qt::AlignHorizontal_Mask;
        if (side & Qt::AlignRight)
            box.setLeft(box.left() - wider);
        else if (side & Qt::AlignHCenter)
            box.adjust(-wider / 2, 0, wider - wider / 2, 0);
        else
            box.setRight(box.right() + wider);
    }
    const int taller = needed.height() - box.height();
    if (taller > 0)
        box.adjust(0, -taller / 2, 0, taller - taller / 2);
    return box;
}

} // namespace vexa
