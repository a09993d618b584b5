#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vexa {

// The one way the program shows a message. Tests answer through the seam below instead of
// a real modal box.
namespace MessageBox {
enum class Icon { Information, Warning, Critical, NoIcon };

void show(QWidget* parent, const QString& caption, const QString& text,
          Icon icon = Icon::Information);

// While set, show() calls this instead of opening a box. An empty function restores the box.
using Handler = std::function<void(const QString& caption, const QString& text, Icon icon)>;
void setHandlerForTesting(Handler handler);
} // namespace MessageBox

} // namespace vexa
