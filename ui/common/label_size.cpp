#include "ui/common/label_size.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QStyle>

#include <tuple>

namespace vexa {

namespace {

// Everything a label's size hint depends on.
struct SizeKey {
    const QMetaObject* kind;
    QString style;
    QFont font;
    int dpi;
    qreal pixelRatio;
    int format;
    int alignment;
    bool wordWrap;
    int margin;
    int indent;
    int frame;
    QMargins contents;
    QSize minimum;
    QString text;

    explicit SizeKey(const QLabel* label)
        : kind(label->metaObject()), style(label->style()->name()), font(label->font()),
          dpi(label->logicalDpiY()), pixelRatio(label->devicePixelRatioF()),
          format(int(label->textFormat())), alignment(int(label->alignment())),
          wordWrap(label->wordWrap()), margin(label->margin()), indent(label->indent()),
          frame(label->frameWidth()), contents(label->contentsMargins()),
          minimum(label->minimumSize()), text(label->text())
    {}
    auto tied() const
    {
        return std::tie(kind, style, font, dpi, pixelRatio, format, alignment, wordWrap, margin,
                        indent, frame, contents, minimum, text);
    }
    bool operator==(const SizeKey& other) const { return tied() == other.tied(); }
};

size_t qHash(const SizeKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.format, key.alignment, key.minimum.width(),
                      key.contents.left(), key.contents.right());
}

} // namespace

QSize LabelSizeHint(const QLabel* label)
{
    // A picture is sized by the picture, not by any text.
    if (!label->pixmap().isNull())
        return label->sizeHint();
    // Bounded, should a window show ever new texts: starting again costs one layout each.
    constexpr qsizetype MostKept = 4096;
    static QHash<SizeKey, QSize> kept;
    const SizeKey key(label);
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    if (kept.size() >= MostKept)
        kept.clear();
    const QSize size = label->sizeHint();
    kept.insert(key, size);
    return size;
}

QSize SizeHintOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return LabelSizeHint(label);
    return widget->sizeHint();
}

void FitToContents(QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || widget->layout()) {
        widget->adjustSize();
        return;
    }
    const QSize size = LabelSizeHint(label);
    if (size.isValid())
        widget->resize(size);
    else
        widget->adjustSize();
}

} // namespace vexa
