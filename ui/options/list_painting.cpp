#include "ui/options/list_painting.h"

#include <QAbstractItemView>
#include <QEvent>

namespace vexa {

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
