#include "ui/main/main_window_controls.h"

#include "shell/text_fit.h"
#include "ui/common/twips.h"
#include "ui/main/main_window_look.h"

namespace vexa::main_window {

QRect FromTwips(int left, int top, int width, int height)
{
    return QRect(vexa::FromTwips(left), vexa::FromTwips(top), vexa::FromTwips(width),
                 vexa::FromTwips(height));
}

// Text as a label shows it: "&&" is one ampersand, a lone "&" only marks an access key.
QString WithoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&')
            shown += text[++i];
    }
    return shown;
}

// A label of the main window keeps clear of its container's sides by a few pixels.
void FitLabelToText(QLabel* label)
{
    constexpr int SideGap = 4;
    FitToText(label, label->geometry(),
              label->parentWidget()->rect().adjusted(SideGap, 0, -SideGap, 0));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& twips, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(twips);
    return label;
}

// A text in the link colour, underlined, that opens a page when clicked or pressed.
LinkLabel* MakeLinkLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new LinkLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Top-aligned like the lines beside it, so it grows downwards with them.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    QFont font = SizedFont(label->font(), LayoutPoints);
    font.setUnderline(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    label->setPalette(colours);
    return label;
}

} // namespace vexa::main_window
