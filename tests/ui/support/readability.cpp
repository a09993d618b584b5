#include "support/readability.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include <cmath>

namespace vexa::test {

namespace {

QString Describe(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return QStringLiteral("%1 \"%2\"").arg(name, label->text().left(40));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QStringLiteral("%1 \"%2\"").arg(name, button->text());
    return name;
}

double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The areas of a control where it shows text, in its own coordinates.
QList<QRect> TextAreas(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        return {label->contentsRect()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? QList<QRect>{} : QList<QRect>{button->rect()};
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return {box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                             box)};
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QList<QRect> areas;
        for (int i = 0; i < tabs->count(); ++i)
            areas.append(tabs->tabRect(i));
        return areas;
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        QList<QRect> areas;
        for (QAction* action : bar->actions()) {
            if (action->isVisible())
                areas.append(bar->actionGeometry(action));
        }
        return areas;
    }
    if (qobject_cast<const QComboBox*>(widget))
        return {widget->rect()};
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget)) {
        const QWidget* viewport = area->viewport();
        return {QRect(viewport->mapTo(widget, QPoint(0, 0)), viewport->size())};
    }
    return {};
}

bool Shown(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && !widget->visibleRegion().isEmpty();
}

// The commonest colour of the area, and the largest contrast any pixel makes with it.
double AreaContrast(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(background, it.key()));
    return best;
}

int TextWidth(const QFontMetrics& metrics, QString text)
{
    // An access key's marker takes no room; "&&" shows one ampersand.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return metrics.horizontalAdvance(text);
}

// Why the control's text does not fit its box, or an empty string.
QString Clipping(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    const QSize size = widget->size();
    const auto tooSmall = [](QSize needed, QSize has) {
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(has.width())
            .arg(has.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QSize box = label->contentsRect().size();
        QSize needed = label->sizeHint() - (label->size() - box);
        if (label->wordWrap())
            needed =
                QSize(0, label->heightForWidth(label->width()) - (size.height() - box.height()));
        if (needed.width() > box.width() || needed.height() > box.height())
            return tooSmall(needed, box);
        return {};
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const QSize needed = widget->sizeHint();
        if (needed.width() > size.width() || metrics.height() > size.height())
            return tooSmall(needed, size);
        return {};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        // The text needs its own size and the button's frame around it.
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QSize needed(TextWidth(metrics, button->text()) + 2 * frame,
                           metrics.height() + 2 * frame);
        if (needed.width() > size.width() || needed.height() > size.height())
            return tooSmall(needed, size);
        return {};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        const QRect title = TextAreas(box).value(0);
        if (!title.isNull() && !box->rect().contains(title))
            return QStringLiteral("title reaches out of the frame");
        return {};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        if (metrics.height() > combo->height() - 2)
            return tooSmall(QSize(0, metrics.height() + 2), size);
        return {};
    }
    if (const auto* table = qobject_cast<const QTableView*>(widget)) {
        const int row = table->verticalHeader()->defaultSectionSize();
        if (metrics.height() > row)
            return QStringLiteral("rows %1 high for a font %2 high").arg(row).arg(metrics.height());
        return {};
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
        if (text->viewport()->height() < metrics.lineSpacing())
            return QStringLiteral("shows less than one line");
        return {};
    }
    return {};
}

// Containers whose children are their own working parts rather than the window's controls.
bool HasOwnParts(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTabBar*>(widget);
}

// Where a control shows something: a label only where its text stands in its box.
QRect Occupied(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull())
        return widget->geometry();
    const QRect box = label->contentsRect();
    QSize text = label->sizeHint() - (label->size() - box.size());
    if (label->wordWrap())
        text = QSize(box.width(), label->heightForWidth(label->width()));
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                             text.boundedTo(box.size()), box);
    return inside.translated(label->pos());
}

QList<QWidget*> ShownChildren(const QWidget* parent, const QWidget* window)
{
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(window))
            children.append(child);
    }
    return children;
}

void CheckPlacing(const QWidget* parent, const QWidget* window, QStringList& faults)
{
    if (HasOwnParts(parent))
        return;
    const QList<QWidget*> children = ShownChildren(parent, window);
    for (int i = 0; i < children.size(); ++i) {
        const QWidget* a = children.at(i);
        const bool framed = parent == window || qobject_cast<const QGroupBox*>(parent);
        if (framed && !TextAreas(a).isEmpty() && !parent->rect().contains(a->geometry()))
            faults << QStringLiteral("%1 reaches out of %2").arg(Describe(a), Describe(parent));
        if (a->property("vexaUnderlay").toBool())
            continue;
        for (int j = i + 1; j < children.size(); ++j) {
            const QWidget* b = children.at(j);
            if (!b->property("vexaUnderlay").toBool() && Occupied(a).intersects(Occupied(b)))
                faults << QStringLiteral("%1 overlaps %2").arg(Describe(a), Describe(b));
        }
        CheckPlacing(a, window, faults);
    }
}

} // namespace

QStringList ContrastFaults(QWidget* window, double least)
{
    QStringList faults;
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect bounds = image.rect();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // A greyed-out control is meant to recede; readability rules ask nothing of it.
        if (!Shown(widget, window) || !widget->isEnabled())
            continue;
        const QRegion shown = widget->visibleRegion();
        for (const QRect& area : TextAreas(widget)) {
            const QRect visible = shown.intersected(area).boundingRect();
            if (visible.isEmpty())
                continue;
            const QRect inWindow(widget->mapTo(window, visible.topLeft()), visible.size());
            const QRect pixels = QRect(QPoint(std::lround(inWindow.left() * ratio),
                                              std::lround(inWindow.top() * ratio)),
                                       QSize(std::lround(inWindow.width() * ratio),
                                             std::lround(inWindow.height() * ratio)))
                                     .intersected(bounds);
            if (pixels.isEmpty())
                continue;
            const double contrast = AreaContrast(image, pixels);
            if (contrast < least)
                faults << QStringLiteral("%1: contrast %2 : 1")
                              .arg(Describe(widget))
                              .arg(contrast, 0, 'f', 2);
        }
    }
    return faults;
}

QStringList FitFaults(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow() ||
            widget->property("vexaUnderlay").toBool())
            continue;
        const QString clipped = Clipping(widget);
        if (!clipped.isEmpty())
            faults << QStringLiteral("%1 is clipped: %2").arg(Describe(widget), clipped);
    }
    CheckPlacing(window, window, faults);
    return faults;
}

} // namespace vexa::test
