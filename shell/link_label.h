#pragma once

#include "shell/clickable_label.h"

namespace vexa {

// A label that is a link as a whole: a click, or Enter or Space while it has the focus, opens
// its page through clicked(). Tab reaches it, a focus frame shows when it has the focus, and
// screen readers see a link they can press. Its text may be plain or rich; either way the
// label reacts as one link.
class LinkLabel : public ClickableLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vexa
