#pragma once

#include <QSize>

class QLabel;
class QWidget;

namespace vexa {

// The size a label asks for, worked out once for each text in each type, format and set of
// margins and then looked up: laying out a text costs far more than the rest of placing a
// label, and the windows show the same texts every time they open.
QSize LabelSizeHint(const QLabel* label);
// The widget's size hint, looked up as above when it is a label.
QSize SizeHintOf(const QWidget* widget);
// Sizes the widget to its contents, as QWidget::adjustSize() does for a child widget without
// a layout of its own.
void FitToContents(QWidget* widget);

} // namespace vexa
