#include "ui/common/dialog_support.h"

#include "catalogue/catalogue.h"
#include "settings/settings_store.h"
#include "shell/link_label.h"
#include "shell/message_box.h"
#include "shell/open_url.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>

namespace vexa {

QFont DialogFont()
{
    return DialogFont(8.25);
}

QFont DialogFont(double pointSize, bool bold, bool underline)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetUpFixedDialog(QDialog* dialog, const QString& caption)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(true);
    dialog->setFont(DialogFont());
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QLabel* NewLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* NewLeader(QWidget* parent, const QString& objectName, int fullStops, const QFont& font)
{
    QLabel* leader = NewLabel(parent, objectName, QString(fullStops, QLatin1Char('.')), font);
    leader->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QPalette palette = leader->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    leader->setPalette(palette);
    return leader;
}

QLabel* NewCompanyLink(QWidget* parent)
{
    const QString address = LinkAddress(Link::GuestEntry);
    auto* label = new LinkLabel(parent);
    label->setObjectName(QStringLiteral("lblCompany"));
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                       .arg(address.toHtmlEscaped(), QUrl(address).host().toHtmlEscaped()));
    label->setToolTip(QObject::tr("Internet connection required..."));
    label->setAccessibleName(QUrl(address).host());
    QObject::connect(label, &LinkLabel::clicked, label,
                     [label] { OpenPage(label->window(), LinkAddress(Link::GuestEntry)); });
    return label;
}

int WidestLotteryTitle(const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const Lotto* lottery : colLotteries)
        widest = std::max(widest, metrics.horizontalAdvance(lottery->Title()));
    return widest;
}

QPixmap SvgPicture(const QString& resource, QSize size, const QWidget* onWidget)
{
    const qreal ratio = onWidget ? onWidget->devicePixelRatioF() : qApp->devicePixelRatio();
    // The artwork never changes while the program runs: each picture is drawn once per size.
    const QString cacheKey = QStringLiteral("vexa-svg:%1:%2x%3@%4")
                                 .arg(resource)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

bool SaveSettings(QWidget* window, const SettingsStore& store, const QList<SettingValue>& values)
{
    const IniWriteResult result = store.write(values);
    if (!result) {
        QString reason = result.errorString;
        const QString path = QDir::toNativeSeparators(store.writePath());
        if (!reason.contains(path))
            reason = QObject::tr("Could not save the settings to \"%1\": %2").arg(path, reason);
        MessageBox::show(window, window->windowTitle(),
                         QObject::tr("%1\n\nPress OK to try again, or Cancel to close without "
                                     "saving.")
                             .arg(reason),
                         MessageBox::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace vexa
