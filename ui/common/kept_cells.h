#pragma once

#include <QStyledItemDelegate>

namespace vexa {

// Draws the cells of an item view as the standard delegate does, and keeps each cell's picture
// so that the same cell in the same state is drawn again by copying it. A table repaints all
// its cells when it gets the focus and each time its window opens, and laying out and shaping
// the texts anew is most of that work. Cells with an icon, a check box or a background of their
// own are drawn afresh every time.
class KeptCellsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace vexa
