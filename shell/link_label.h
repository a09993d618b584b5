#pragma once

#include <QLabel>

namespace vexa {

// A label that is a link as a whole: a click of the left mouse button (let go over the label),
// Enter or Space while it has the focus open its page through activated(). Tab reaches it, a
// focus frame shows when it has the focus, and screen readers see a link they can press.
// Its text may be plain or rich; either way the label reacts as one link.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vexa
