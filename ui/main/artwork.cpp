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
    m_pictures.clear();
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

    std::shared_ptr<QSvgRenderer>& picture = m_pictures[path];
    if (!picture)
        picture = std::make_shared<QSvgRenderer>(path);
    QSvgRenderer& renderer = *picture;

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
