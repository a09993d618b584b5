#pragma once

#include <QObject>

class QAbstractItemView;

namespace vexa {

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
