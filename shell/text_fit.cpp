#include "shell/text_fit.h"

#include <QLabel>

namespace vexa {

namespace {

// `from`..`to` widened by `more`: at its start, at its end, or half at each.
void Spread(int& from, int& to, int more, bool atStart, bool atEnd)
{
    if (more <= 0)
        return;
    if (atStart && atEnd) {
        from -= more / 2;
        to += more - more / 2;
    } else if (atStart) {
        from -= more;
    } else {
        to += more;
    }
}

} // namespace

QRect Grown(QRect box, Qt::Alignment alignment, QSize more)
{
    int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    Spread(left, right, more.width(), alignment & (Qt::AlignRight | Qt::AlignHCenter),
           !(alignment & Qt::AlignRight));
    Spread(top, bottom, more.height(), alignment & (Qt::AlignBottom | Qt::AlignVCenter),
           !(alignment & Qt::AlignBottom));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect GrownToFit(const QWidget* widget, const QRect& designed, Qt::Alignment alignment)
{
    const QSize needed = widget->sizeHint();
    return Grown(designed, alignment,
                 QSize(needed.width() - designed.width(), needed.height() - designed.height()));
}

QRect GrownToText(const QLabel* label, const QRect& designed)
{
    return GrownToFit(label, designed, label->alignment());
}

void FitToText(QLabel* label, const QRect& designed, const QRect& within)
{
    QRect box = GrownToText(label, designed);
    if (box.width() > designed.width()) {
        if (box.left() < within.left())
            box.moveLeft(within.left());
        if (box.right() > within.right())
            box.moveRight(within.right());
        const int needed = box.width();
        box = box.intersected(within);
        if (box.width() < needed) {
            label->setWordWrap(true);
            box.setHeight(qMax(box.height(), label->heightForWidth(box.width())));
        }
    }
    label->setGeometry(box);
}

} // namespace vexa
