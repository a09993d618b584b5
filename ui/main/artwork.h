#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace vexa {

// A wide picture kept in three pieces: its two ends, and a strip of the plain middle between
// them (every column of it the same), repeated across it when painted. A picture without such
// a middle is kept whole in `left`.
struct BandedPixmap {
    QPixmap left;
    QPixmap middle;
    QPixmap right;
    // The middle's width, in device pixels.
    int middleWidth = 0;

    bool isNull() const { return left.isNull(); }
    // Paints the picture with its top left corner at `origin`, as the whole picture would.
    void paint(QPainter& painter, QPoint origin) const;
};

// The window's pictures, drawn from the artwork compiled into the program. Each picture is
// drawn at most once for each size; later calls hand back the same pixmap.
class ArtworkCache
{
public:
    // The picture at `path` (a resource such as ":/panels/picLotto.svg") drawn to fill
    // `size` device-independent pixels at the given device pixel ratio, over `background`.
    // A null pixmap when the file is missing or not a picture.
    QPixmap pixmap(const QString& path, QSize size, qreal devicePixelRatio,
                   QColor background = Qt::transparent);
    // The same picture, kept as a BandedPixmap: the panels are wide, and plain in the middle.
    BandedPixmap banded(const QString& path, QSize size, qreal devicePixelRatio,
                        QColor background = Qt::transparent);
    // Draws a picture that is not in the artwork: `drawing` paints it into the rectangle it
    // is given, and `id`, naming all that it is drawn from, keeps it apart from others.
    using Drawing = std::function<void(QPainter&, const QRectF&)>;
    BandedPixmap banded(const QString& id, const Drawing& drawing, QSize size,
                        qreal devicePixelRatio, QColor background = Qt::transparent);
    // Draws the picture ahead and keeps it packed (its pixels compressed, a few kilobytes)
    // until pixmap() is first asked for it, which then unpacks it instead of drawing it: for
    // pictures that may be needed at short notice but are too many to keep as pixmaps.
    void packAhead(const QString& path, QSize size, qreal devicePixelRatio,
                   QColor background = Qt::transparent);
    // How many pictures have been drawn so far, one for each path, size, ratio and colour.
    qsizetype drawnCount() const { return m_pixmaps.size() + m_banded.size(); }
    // Forgets every picture; each is drawn again when next asked for.
    void clear();

    // The program's one cache: the main window draws from it, and it can be filled ahead
    // of the window while the splash is up.
    static ArtworkCache& shared();

    ArtworkCache();
    ~ArtworkCache();
    ArtworkCache(const ArtworkCache&) = delete;
    ArtworkCache& operator=(const ArtworkCache&) = delete;

private:
    struct Key {
        QString path;
        QSize size;
        qreal ratio;
        QRgb background;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.path, key.size.width(), key.size.height(), key.ratio,
                          key.background);
    }

    static QImage draw(const QString& path, QSize size, qreal devicePixelRatio, QColor background);
    // Draws with `drawing`, which says whether it found anything to draw.
    static QImage draw(const std::function<bool(QPainter&, const QRectF&)>& drawing, QSize size,
                       qreal devicePixelRatio, QColor background);
    // The picture kept under `key`, made by `make` the first time.
    template <typename T, typename Make>
    static T cached(QHash<Key, T>& kept, const Key& key, Make make)
    {
        if (const auto found = kept.constFind(key); found != kept.constEnd())
            return *found;
        return *kept.insert(key, make());
    }

    QHash<Key, QPixmap> m_pixmaps;
    QHash<Key, BandedPixmap> m_banded;
    // A picture's pixels compressed, with what it takes to unpack them.
    struct Packed {
        QByteArray pixels;
        QSize size;
        QImage::Format format;
    };
    QHash<Key, Packed> m_packed;
    static QImage unpacked(const Packed& packed, qreal devicePixelRatio);
};

} // namespace vexa
