#include "ui/common/kept_labels.h"

#include <QBackingStore>
#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QStyle>

#include <tuple>

namespace vexa {

namespace {

// Everything the picture of a label of plain text on its own background depends on.
struct LabelKey {
    QString text;
    bool opaque;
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
        return std::tie(text, opaque, size, pixelRatio, font, background, foreground, alignment,
                        wordWrap, enabled, margin, indent, contents, style);
    }
    bool operator==(const LabelKey& other) const { return tied() == other.tied(); }
};

size_t qHash(const LabelKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.background,
                      key.foreground);
}

// The pictures kept, by the bytes they hold.
QCache<LabelKey, QImage>& Kept()
{
    static QCache<LabelKey, QImage> kept(4 * 1024 * 1024);
    return kept;
}

bool Keepable(const QLabel* label)
{
    const QPalette& palette = label->palette();
    return label->textFormat() == Qt::PlainText && !label->text().isEmpty() &&
           label->pixmap().isNull() && !label->movie() && label->frameWidth() == 0 &&
           !label->buddy() && palette.brush(label->backgroundRole()).style() == Qt::SolidPattern &&
           palette.brush(label->foregroundRole()).style() == Qt::SolidPattern;
}

// The label drawn by a label of its own, alike in all that shows, into a picture: on its
// background in the format of the window's, or on nothing.
QImage* Picture(const QLabel* label, const LabelKey& key)
{
    // A label without a background of its own leaves what lies under it showing.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    QBackingStore* store = label->window()->backingStore();
    if (key.opaque && store && store->paintDevice() &&
        store->paintDevice()->devType() == QInternal::Image)
        format = static_cast<const QImage*>(store->paintDevice())->format();
    auto* picture = new QImage(key.size * key.pixelRatio, format);
    picture->setDevicePixelRatio(key.pixelRatio);
    if (!key.opaque)
        picture->fill(Qt::transparent);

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
    stamp.render(picture, QPoint(), QRegion(),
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
        const QPalette& palette = label->palette();
        const LabelKey key{label->text(),
                           label->autoFillBackground(),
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
        const QImage* picture = Kept().object(key);
        if (!picture) {
            QImage* made = Picture(label, key);
            picture = made;
            if (!Kept().insert(key, made, made->sizeInBytes()))
                return false;
        }
        QPainter painter(label);
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        painter.drawImage(QPoint(), *picture);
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
