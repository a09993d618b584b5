#include "ui/main/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace vexa {

ArtworkCache::ArtworkCache() = default;
ArtworkCache::~ArtworkCache() = default;

void ArtworkCache::clear()
{
    m_pixmaps.clear();
}

ArtworkCache& ArtworkCache::shared()
{
    static ArtworkCache cache;
    return cache;
}

QPixmap ArtworkCache::pixmap(const QString& path, QSize size, qreal devicePixelRatio,
                             QColor background)
{
    const Key key{path, size, devicePixelRatio, background.rgba()};
    if (const auto found = m_pixmaps.constFind(key); found != m_pixmaps.constEnd())
        return *found;

    // The file is read for the drawing and let go: each picture is drawn at one size, and a
    // parsed drawing kept for every file would outweigh the pixmaps.
    QSvgRenderer renderer(path);

    QPixmap drawn;
    if (renderer.isValid()) {
        const QSize device(int(std::ceil(size.width() * devicePixelRatio)),
                           int(std::ceil(size.height() * devicePixelRatio)));
        drawn = QPixmap(device);
        drawn.fill(background);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
        painter.end();
        drawn.setDevicePixelRatio(devicePixelRatio);
    }
    m_pixmaps.insert(key, drawn);
    return drawn;
}

} // namespace vexa
