#include "ui/common/kept_cells.h"

#include <QApplication>
#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include <array>
#include <cmath>
#include <tuple>

namespace vexa {

namespace {

constexpr std::array Roles{QPalette::Base,      QPalette::AlternateBase,   QPalette::Text,
                           QPalette::Highlight, QPalette::HighlightedText, QPalette::Window,
                           QPalette::WindowText};

// Everything a plain text cell's picture depends on.
struct CellKey {
    QString text;
    QSize size;
    qreal pixelRatio;
    QFont font;
    int alignment;
    int state;
    int features;
    int elide;
    int position;
    int direction;
    QString style;
    std::array<QRgb, Roles.size()> colours;

    auto tied() const
    {
        return std::tie(text, size, pixelRatio, font, alignment, state, features, elide, position,
                        direction, style, colours);
    }
    bool operator==(const CellKey& other) const { return tied() == other.tied(); }
};

size_t qHash(const CellKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state, key.features,
                      key.colours[0]);
}

// Whether a picture made at this scale lands on whole pixels: copied at any other scale it
// would be smoothed.
bool WholePixels(qreal ratio)
{
    return ratio == std::round(ratio);
}

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& item)
{
    if (!(item.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (item.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The kept pictures, by the bytes they hold: a few tables' worth on a high density screen.
QCache<CellKey, QImage>& Kept()
{
    static QCache<CellKey, QImage> kept(8 * 1024 * 1024);
    return kept;
}

} // namespace

void KeptCellsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The focus frame is drawn with smoothed corners that reach a little into the cells around,
    // which a kept picture could not do: the one cell with the focus is drawn afresh.
    const bool plainText =
        item.icon.isNull() &&
        !(item.features &
          (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
        item.backgroundBrush.style() == Qt::NoBrush && !(item.state & QStyle::State_HasFocus) &&
        painter->transform().type() <= QTransform::TxTranslate && !item.rect.isEmpty() &&
        WholePixels(painter->device()->devicePixelRatioF());
    if (!plainText) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QPalette::ColorGroup group = GroupOf(item);
    CellKey key{item.text,
                item.rect.size(),
                ratio,
                item.font,
                int(item.displayAlignment),
                int(item.state),
                int(item.features),
                int(item.textElideMode),
                int(item.viewItemPosition),
                int(item.direction),
                style->name(),
                {}};
    for (size_t i = 0; i < Roles.size(); ++i)
        key.colours[i] = item.palette.color(group, Roles[i]).rgba();

    if (const QImage* kept = Kept().object(key)) {
        painter->drawImage(item.rect.topLeft(), *kept);
        return;
    }
    // In the format of the window's own picture, so that every pixel is blended as it would be
    // there.
    const QPaintDevice* target =
        painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = target && target->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(target)->format()
                                      : QImage::Format_RGB32;
    auto* picture = new QImage(item.rect.size() * ratio, format);
    picture->setDevicePixelRatio(ratio);
    {
        QPainter cell(picture);
        QStyleOptionViewItem at = option;
        at.rect.moveTo(0, 0);
        // What the view has drawn under the cell: its background and the row's.
        cell.fillRect(at.rect, item.palette.brush(group, QPalette::Base));
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &at, &cell, item.widget);
        QStyledItemDelegate::paint(&cell, at, index);
    }
    painter->drawImage(item.rect.topLeft(), *picture);
    const qint64 bytes = picture->sizeInBytes();
    Kept().insert(key, picture, bytes);
}

} // namespace vexa
