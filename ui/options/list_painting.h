#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace vexa {

// Draws the entries of a list as the style does, but keeps each plain entry (one line of
// text, neither selected nor current nor hovered) as a picture once drawn, and shows the
// picture the next time, in this dialog or the next one: laying out the text of an entry
// costs more than the whole bare dialog. The picture is made on the list's own background
// at the screen's pixel density, so it is the same pixels the style would draw; whatever
// differs (type, palette, state, size, style) makes a new one.
class CachedItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // The type of the last entry and its name: a list draws all its entries in one type.
    mutable QFont m_font;
    mutable QString m_fontKey;
};

// A list view repaints all of its entries when its window becomes active or inactive, in
// case the style draws them differently then. Only selected entries can look different, as
// long as the palette is the same in both states; this repaints just those.
class SelectionRepaintOnActivation : public QObject
{
public:
    explicit SelectionRepaintOnActivation(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
};

} // namespace vexa
