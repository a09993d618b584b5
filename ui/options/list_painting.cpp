#include "ui/options/list_painting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>
#include <optional>

namespace vexa {

namespace {

// The solid colour under the entries, or none when the background is not one colour.
std::optional<QColor> SolidBackground(const QWidget* viewport)
{
    const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color();
}

} // namespace

void CachedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 0;
    constexpr QStyle::State Special = QStyle::State_Selected | QStyle::State_HasFocus |
                                      QStyle::State_MouseOver | QStyle::State_Editing;
    const std::optional<QColor> background =
        view ? SolidBackground(view->viewport()) : std::nullopt;
    // Only plain entries, drawn without a transformation at a whole number of pixels.
    if (!background || (option.state & Special) || ratio <= 0 || ratio != std::floor(ratio) ||
        painter->transform().type() > QTransform::TxTranslate) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (item.features != QStyleOptionViewItem::HasDisplay ||
        item.backgroundBrush.style() != Qt::NoBrush) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // Every detail that changes the pixels, packed as numbers, with the text last.
    if (!(item.font == m_font)) {
        m_font = item.font;
        m_fontKey = item.font.key();
    }
    QString key;
    key.reserve(64 + m_fontKey.size() + item.text.size());
    const auto put = [&key](quint64 value) {
        for (int shift = 0; shift < 64; shift += 16)
            key.append(QChar(ushort(value >> shift)));
    };
    put(quint64(item.rect.width()) << 32 | quint32(item.rect.height()));
    put(quint64(ratio));
    put(quint64(quint32(item.state)) << 32 | quint32(item.displayAlignment));
    put(quint64(item.direction) << 32 | quint32(item.textElideMode));
    put(background->rgba());
    put(item.palette.cacheKey());
    put(quintptr(view->style()));
    key += m_fontKey;
    key += QChar(0);
    key += item.text;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(item.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(*background);
        QPainter offscreen(&picture);
        QStyleOptionViewItem atOrigin = item;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        view->style()->drawControl(QStyle::CE_ItemViewItem, &atOrigin, &offscreen, view);
        offscreen.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(item.rect.topLeft(), picture);
}

SelectionRepaintOnActivation::SelectionRepaintOnActivation(QAbstractItemView* view)
    : QObject(view), m_view(view)
{
    view->viewport()->installEventFilter(this);
}

bool SelectionRepaintOnActivation::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return false;
    const auto same = [](const QWidget* widget) {
        return widget->palette().isEqual(QPalette::Active, QPalette::Inactive);
    };
    // A palette that differs asks for the list's own full repaint.
    if (!same(m_view) || !same(m_view->viewport()))
        return false;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        m_view->viewport()->update(m_view->visualRect(index));
    return true;
}

} // namespace vexa
