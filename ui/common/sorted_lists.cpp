#include "ui/common/sorted_lists.h"

#include <QSignalBlocker>

namespace vexa {

void SortedComboBox::addSorted(const QString& text)
{
    const int place = SortedPlace(
        count(), [this](int i) { return itemText(i); }, text);
    const bool noneSelected = currentIndex() < 0;
    // The combo box selects the first entry of an empty list and renumbers the selection when
    // an entry goes in before it; neither is a choice, so neither is announced.
    const QSignalBlocker quiet(this);
    insertItem(place, text);
    if (noneSelected)
        setCurrentIndex(-1);
}

void SortedListWidget::addSorted(const QString& text)
{
    const int place = SortedPlace(
        count(), [this](int i) { return item(i)->text(); }, text);
    insertItem(place, text);
}

} // namespace vexa
