#include "shell/banner.h"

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

} // namespace vexa
