#pragma once

#include <QLabel>

namespace vexa {

// A label that acts on a click of the left mouse button, as the link texts and the
// promotional picture do. The click counts when the button is let go over the label.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace vexa
