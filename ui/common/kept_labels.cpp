#include "ui/common/kept_labels.h"

#include <QBackingStore>
#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QStyle>

#include <cmath>
#include <tuple>

namespace vexa {

namespace {

// Everything the picture of a label of plain text depends on but what lies under a label
// without a background of its own: that is kept with the picture and compared, and the place of
// the label in its window tells the pictures of labels alike in all else apart.
struct LabelKey {
    QString text;
    bool opaque;
    QPoint place;
    QSize size;
    qreal pixelRatio;
    QFont font;
    QRgb background;
    QRgb foreground;
    int alignment;
    bool wordWrap;
    bool enabled;
    int margin;
    int indent;
    QMargins contents;
    QString style;

    auto tied() const
    {
        return std::tie(text, opaque, place, size, pixelRatio, font, background, foreground,
                        alignment, wordWrap, enabled, margin, indent, contents, style);
    }
    bool operator==(const LabelKey& other) const { return tied() == other.tied(); }
};

size_t qHash(const LabelKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.place.x(), key.place.y(), key.size.width(),
                      key.size.height(), key.background, key.foreground);
}

struct Kept {
    QImage under; // what the picture was drawn over, if it shows through
    QImage picture;
};

// The pictures kept, by the bytes they hold.
QCache<LabelKey, Kept>& KeptPictures()
{
    static QCache<LabelKey, Kept> kept(4 * 1024 * 1024);
    return kept;
}

bool Keepable(const QLabel* label)
{
    const QPalette& palette = label->palette();
    return label->textFormat() == Qt::PlainText && !label->text().isEmpty() &&
           label->pixmap().isNull() && !label->movie() && label->frameWidth() == 0 &&
           !label->buddy() && palette.brush(label->backgroundRole()).style() == Qt::SolidPattern &&
           palette.brush(label->foregroundRole()).style() == Qt::SolidPattern &&
           // Copied at any other scale, a picture would be smoothed.
           label->devicePixelRatioF() == std::round(label->devicePixelRatioF());
}

// What lies under the label in the picture the painter draws into, as the label's own part of
// it; null when that picture cannot be read.
QImage Under(const QLabel* label, const QPainter& painter)
{
    const QPaintDevice* device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    if (!device || device->devType() != QInternal::Image || toDevice.type() > QTransform::TxScale ||
        toDevice.m11() != toDevice.m22())
        return {};
    const auto* target = static_cast<const QImage*>(device);
    const QRectF area = toDevice.mapRect(QRectF(label->rect()));
    const QRect pixels = area.toRect();
    if (QRectF(pixels) != area || !target->rect().contains(pixels))
        return {};
    QImage under = target->copy(pixels);
    under.setDevicePixelRatio(toDevice.m11());
    return under;
}

// The label drawn by a label of its own, alike in all that shows: on its background in the
// format of the window's picture, or over what lies under it.
QImage Picture(const QLabel* label, const LabelKey& key, const QImage& under)
{
    QImage picture = under;
    if (key.opaque) {
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        QBackingStore* store = label->window()->backingStore();
        if (store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image)
            format = static_cast<const QImage*>(store->paintDevice())->format();
        picture = QImage(key.size * key.pixelRatio, format);
        picture.setDevicePixelRatio(key.pixelRatio);
    }

    QLabel stamp;
    stamp.setAttribute(Qt::WA_DontShowOnScreen);
    stamp.setFont(key.font);
    // The label's colours in whichever state its window is in, for every state the stamp
    // might be drawn in.
    QPalette palette = label->palette();
    for (const auto& [role, colour] : {std::pair{label->backgroundRole(), key.background},
                                       std::pair{label->foregroundRole(), key.foreground}}) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, QColor::fromRgba(colour));
    }
    stamp.setPalette(palette);
    stamp.setBackgroundRole(label->backgroundRole());
    stamp.setForegroundRole(label->foregroundRole());
    stamp.setAutoFillBackground(key.opaque);
    stamp.setTextFormat(Qt::PlainText);
    stamp.setAlignment(label->alignment());
    stamp.setWordWrap(key.wordWrap);
    stamp.setMargin(key.margin);
    stamp.setIndent(key.indent);
    stamp.setContentsMargins(key.contents);
    stamp.setEnabled(key.enabled);
    stamp.setText(key.text);
    stamp.setFixedSize(key.size);
    stamp.render(&picture, QPoint(), QRegion(),
                 key.opaque ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    return picture;
}

class KeptPainter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        if (!Keepable(label))
            return false;
        QPainter painter(label);
        const bool opaque = label->autoFillBackground();
        QImage under;
        if (!opaque) {
            under = Under(label, painter);
            if (under.isNull())
                return false;
        }
        const QPalette& palette = label->palette();
        const LabelKey key{label->text(),
                           opaque,
                           opaque ? QPoint() : label->mapTo(label->window(), QPoint()),
                           label->size(),
                           label->devicePixelRatioF(),
                           label->font(),
                           palette.color(label->backgroundRole()).rgba(),
                           palette.color(label->foregroundRole()).rgba(),
                           int(label->alignment()),
                           label->wordWrap(),
                           label->isEnabled(),
                           label->margin(),
                           label->indent(),
                           label->contentsMargins(),
                           label->style()->name()};
        // A label seen over something else than when its picture was made is drawn anew.
        const Kept* kept = KeptPictures().object(key);
        if (!kept || kept->under != under) {
            auto* made = new Kept{under, Picture(label, key, under)};
            kept = made;
            if (!KeptPictures().insert(key, made, made->picture.sizeInBytes() * (opaque ? 1 : 2)))
                return false;
        }
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        painter.drawImage(QPoint(), kept->picture);
        return true;
    }
};

} // namespace

void KeepPainted(QLabel* label)
{
    static QPointer<KeptPainter> painter;
    if (!painter)
        painter = new KeptPainter(QCoreApplication::instance());
    label->installEventFilter(painter);
}

} // namespace vexa
