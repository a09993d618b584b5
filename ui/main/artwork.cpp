#include "ui/main/artwork.h"

#include "shell/artwork_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vexa {

ArtworkCache::ArtworkCache() = default;
ArtworkCache::~ArtworkCache() = default;

void ArtworkCache::clear()
{
    m_pixmaps.clear();
    m_banded.clear();
    m_packed.clear();
}

ArtworkCache& ArtworkCache::shared()
{
    static ArtworkCache cache;
    return cache;
}

QImage ArtworkCache::draw(const QString& path, QSize size, qreal devicePixelRatio,
                          QColor background)
{
    return draw([&path](QPainter& painter,
                        const QRectF& target) { return DrawArtwork(painter, path, target); },
                size, devicePixelRatio, background);
}

QImage ArtworkCache::draw(const std::function<bool(QPainter&, const QRectF&)>& drawing, QSize size,
                          qreal devicePixelRatio, QColor background)
{
    // Over an opaque background the picture is opaque too, and painting it is a plain copy.
    QImage drawn(int(std::ceil(size.width() * devicePixelRatio)),
                 int(std::ceil(size.height() * devicePixelRatio)),
                 background.alpha() == 255 ? QImage::Format_RGB32
                                           : QImage::Format_ARGB32_Premultiplied);
    drawn.fill(background);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool found = drawing(painter, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
    painter.end();
    if (!found)
        return QImage();
    drawn.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

QPixmap ArtworkCache::pixmap(const QString& path, QSize size, qreal devicePixelRatio,
                             QColor background)
{
    const Key key{path, size, devicePixelRatio, background.rgba()};
    return cached(m_pixmaps, key, [&] {
        QImage drawn;
        if (const auto packed = m_packed.constFind(key); packed != m_packed.constEnd())
            drawn = unpacked(*packed, devicePixelRatio);
        if (drawn.isNull())
            drawn = draw(path, size, devicePixelRatio, background);
        return drawn.isNull() ? QPixmap() : QPixmap::fromImage(std::move(drawn));
    });
}

QImage ArtworkCache::unpacked(const Packed& packed, qreal devicePixelRatio)
{
    QImage image(packed.size, packed.format);
    const QByteArray pixels = qUncompress(packed.pixels);
    if (image.isNull() || pixels.size() != image.sizeInBytes())
        return {};
    std::copy(pixels.cbegin(), pixels.cend(), reinterpret_cast<char*>(image.bits()));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void ArtworkCache::packAhead(const QString& path, QSize size, qreal devicePixelRatio,
                             QColor background)
{
    const Key key{path, size, devicePixelRatio, background.rgba()};
    if (m_pixmaps.contains(key) || m_packed.contains(key))
        return;
    const QImage drawn = draw(path, size, devicePixelRatio, background);
    if (drawn.isNull())
        return;
    const QByteArray pixels = QByteArray::fromRawData(
        reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes());
    QByteArray compressed = qCompress(pixels);
    // The compressor sets aside room for the worst case; only the result is kept.
    compressed.squeeze();
    m_packed.insert(key, Packed{std::move(compressed), drawn.size(), drawn.format()});
}

namespace {

// The width of the strip of a plain middle that is kept, in device pixels.
constexpr int MiddleStrip = 32;

bool SameColumn(const QImage& image, int a, int b)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (line[a] != line[b])
            return false;
    }
    return true;
}

BandedPixmap InPieces(const QImage& drawn)
{
    BandedPixmap kept;
    if (drawn.isNull())
        return kept;
    // The longest run of equal columns is the plain middle; a short one is not worth it.
    int bestFirst = 0;
    int bestLast = -1;
    for (int first = 0; first < drawn.width();) {
        int last = first;
        while (last + 1 < drawn.width() && SameColumn(drawn, first, last + 1))
            ++last;
        if (last - first > bestLast - bestFirst) {
            bestFirst = first;
            bestLast = last;
        }
        first = last + 1;
    }
    if (bestLast - bestFirst + 1 < drawn.width() / 4) {
        kept.left = QPixmap::fromImage(drawn);
        return kept;
    }
    const auto piece = [&drawn](int x, int width) {
        QImage part = drawn.copy(x, 0, width, drawn.height());
        part.setDevicePixelRatio(drawn.devicePixelRatio());
        return QPixmap::fromImage(part);
    };
    kept.left = piece(0, bestFirst);
    // A strip of the middle, copied side by side: as fast to paint as the whole picture,
    // where repeating a single column is done pixel by pixel.
    kept.middle = piece(bestFirst, std::min(MiddleStrip, bestLast - bestFirst + 1));
    kept.right = piece(bestLast + 1, drawn.width() - bestLast - 1);
    kept.middleWidth = bestLast - bestFirst + 1;
    return kept;
}

} // namespace

BandedPixmap ArtworkCache::banded(const QString& path, QSize size, qreal devicePixelRatio,
                                  QColor background)
{
    return cached(m_banded, Key{path, size, devicePixelRatio, background.rgba()},
                  [&] { return InPieces(draw(path, size, devicePixelRatio, background)); });
}

BandedPixmap ArtworkCache::banded(const QString& id, const Drawing& drawing, QSize size,
                                  qreal devicePixelRatio, QColor background)
{
    // Kept apart from the artwork's pictures, whose names start with ":/".
    const Key key{QStringLiteral("drawn:") + id, size, devicePixelRatio, background.rgba()};
    return cached(m_banded, key, [&] {
        return InPieces(draw(
            [&drawing](QPainter& painter, const QRectF& target) {
                drawing(painter, target);
                return true;
            },
            size, devicePixelRatio, background));
    });
}

void BandedPixmap::paint(QPainter& painter, QPoint origin) const
{
    painter.drawPixmap(origin, left);
    if (middle.isNull())
        return;
    // Placed in device pixels: the pieces meet exactly, whatever the scale.
    const qreal ratio = left.devicePixelRatio();
    int x = left.width();
    const int end = x + middleWidth;
    while (x < end) {
        const int width = std::min(int(middle.width()), end - x);
        painter.drawPixmap(QPointF(origin.x() + x / ratio, origin.y()), middle,
                           QRectF(0, 0, width, middle.height()));
        x += width;
    }
    painter.drawPixmap(QPointF(origin.x() + x / ratio, origin.y()), right);
}

} // namespace vexa
