#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace vexa {

// The window's pictures, drawn from the SVG files compiled into the program. Each picture is
// drawn at most once for each size; later calls hand back the same pixmap.
class ArtworkCache
{
public:
    // The picture at `path` (a resource such as ":/panels/picLotto.svg") drawn to fill
    // `size` device-independent pixels at the given device pixel ratio, over `background`.
    // A null pixmap when the file is missing or not a picture.
    QPixmap pixmap(const QString& path, QSize size, qreal devicePixelRatio,
                   QColor background = Qt::transparent);
    // How many pictures have been drawn so far, one for each path, size, ratio and colour.
    qsizetype drawnCount() const { return m_pixmaps.size(); }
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

    QHash<Key, QPixmap> m_pixmaps;
};

} // namespace vexa
