#include "shell/message_box.h"

#include <QMessageBox>

#include <utility>

namespace vexa::MessageBox {

namespace {
Handler& testHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

void show(QWidget* parent, const QString& caption, const QString& text, Icon icon)
{
    if (const Handler& handler = testHandler()) {
        handler(caption, text, icon);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::NoIcon:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void setHandlerForTesting(Handler handler)
{
    testHandler() = std::move(handler);
}

} // namespace vexa::MessageBox
