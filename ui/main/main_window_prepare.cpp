// What the main window's first show needs beyond the window itself, made ready while the
// splash waits: the program's icon, the pictures of the first frame and the letters of its
// texts.
#include "ui/main/frm_vavoz_ozivi.h"

#include "catalogue/lottery_table.h"
#include "settings/ini.h"
#include "settings/lottery_settings.h"
#include "ui/common/dialog_support.h"
#include "ui/main/lottery_panel.h"
#include "ui/main/main_window_look.h"
#include "ui/main/panel_table.h"
#include "ui/main/promo_table.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace vexa {

using namespace main_window;

QIcon frmVavozOzivi::programIcon()
{
    // Drawn from the artwork at the sizes desktops ask for, without an icon engine of its own.
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(ArtworkCache::shared().pixmap(ProgramIconPicture, QSize(size, size), 1.0));
    return icon;
}

void frmVavozOzivi::prepare(const SettingsStore& settings)
{
    ArtworkCache& artwork = ArtworkCache::shared();
    for (const int size : IconSizes)
        artwork.pixmap(ProgramIconPicture, QSize(size, size), 1.0);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : qApp->devicePixelRatio();
    // The message pictures: the window's load picks one at random. Kept as pixmaps, all five
    // would cost 0.23 MiB; packed they take some 26 KB, and unpacking one costs a third of
    // drawing it.
    for (const char* picture : imgList)
        artwork.packAhead(QString::fromLatin1(picture), PromoPictureSize, ratio);
    // The panels the settings show; the others are drawn when the options first show them.
    const QColor background = QGuiApplication::palette().color(QPalette::Window);
    for (const LotteryDefinition& lottery : LotteryTable) {
        const QString key = QString::fromUtf8(lottery.key.data(), lottery.key.size());
        if (!lottery_settings::PlayedAsTruthValue(settings, key))
            continue;
        for (const PanelRow& row : PanelTable) {
            if (lottery.picture == row.picture)
                LotteryPanel::prepareArtwork(row, artwork, ratio, background);
        }
    }

    // Loading a font and drawing a letter the first time cost more than laying out and
    // painting a window's worth of text. The letters of the first frame are drawn once in the
    // fonts that show them, and the fonts' own caches keep them: once for each quarter of a
    // pixel a letter may start at. Some styles draw group box titles bold. The numbers' font
    // is only loaded: no number shows before the first draw.
    QString messages;
    for (const PromoRecord& promo : PromoTable)
        messages += QString::fromUtf16(promo.text);
    const QFont base = QGuiApplication::font();
    const QString layoutTexts = OptionsHint + FreePrizeLine + VisitLine + MoreInfoCaption +
                                PreviousCaption + NextCaption + CompanyHost();
    const std::pair<QFont, QString> lettering[] = {
        {base, menuCaptions().join(QString())},
        {SizedFont(base, LayoutPoints), layoutTexts + ResultsCaption + PromoCaption},
        {SizedFont(base, LayoutPoints, true), ResultsCaption + PromoCaption},
        {SizedFont(base, MessagePoints), messages},
        {SizedFont(base, ButtonPoints, true), GenerateCaption},
    };
    QImage scratch(QSize(1024, 48) * ratio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    QPainter painter(&scratch);
    for (const auto& [font, text] : lettering) {
        QString letters;
        for (const QChar c : text) {
            if (!c.isSpace() && !letters.contains(c))
                letters += c;
        }
        painter.setFont(font);
        for (int quarter = 0; quarter < 4; ++quarter)
            painter.drawText(QPointF(quarter / 4.0, 32), letters);
    }
    QFontMetrics(SizedFont(base, NumberPoints, true)).height();
}

void frmVavozOzivi::rehearseFirstFrame()
{
    if (m_loaded)
        return;
    ensurePolished();
    layout()->activate();
    winId();
    // Drawn a strip at a time, into a picture small enough to be given back at once.
    const qreal ratio = devicePixelRatio();
    constexpr int StripHeight = 48;
    QImage strip(QSize(width(), StripHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < height(); top += StripHeight)
        render(&strip, QPoint(), QRegion(0, top, width(), StripHeight));
}

} // namespace vexa
