#include "shell/text_fit.h"

#include <QLabel>

namespace vexa {

QRect Widened(QRect box, Qt::Alignment alignment, int wider)
{
    const Qt::Alignment side = alignment & Qt::AlignHorizontal_Mask;
    if (side & Qt::AlignRight)
        box.setLeft(box.left() - wider);
    else if (side & Qt::AlignHCenter)
        box.adjust(-wider / 2, 0, wider - wider / 2, 0);
    else
        box.setRight(box.right() + wider);
    return box;
}

QRect GrownToText(const QLabel* label, const QRect& designed)
{
    const QSize needed = label->sizeHint();
    QRect box = designed;
    if (needed.width() > box.width())
        box = Widened(box, label->alignment(), needed.width() - box.width());
    const int taller = needed.height() - box.height();
    if (taller > 0)
        box.adjust(0, -taller / 2, 0, taller - taller / 2);
    return box;
}

} // namespace vexa
