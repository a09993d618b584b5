#include "shell/frm_splash.h"

#include "shell/banner.h"
#include "shell/splash_lettering.h"
#include "shell/startup_log.h"
#include "shell/text_fit.h"
#include "shell/version_info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace vexa {

namespace {
// Geometry in pixels (15 twips each).
constexpr QSize ClientSize(368, 174);
constexpr QRect Label1Rect(8, 16, 347, 15);
constexpr QRect VersionRect(216, 136, 115, 15);

// White text straight on the banner: the label paints no background of its own.
void MakeWhiteOverlay(QLabel* label)
{
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    label->setAutoFillBackground(false);
}
} // namespace

frmSplash::frmSplash(std::function<QWidget*()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);

    // The busy cursor goes up once the first frame is on the screen: loading the desktop's
    // animated cursor takes about as long as drawing the whole frame.
    createControls();
    m_lblVersion->setText(VersionInfo::current().versionText());
    m_lblVersion->setGeometry(GrownToText(m_lblVersion, VersionRect));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timer"));
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early; the hand-over comes after the full two seconds.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(HandOverMs);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::handOver);
    m_timer->start();
}

frmSplash::~frmSplash()
{
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void frmSplash::createControls()
{
    const VersionInfo info = VersionInfo::current();
    setWindowTitle(info.productName);
    setFixedSize(ClientSize);

    m_picIcon = new BannerLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setGeometry(QRect(QPoint(0, 0), ClientSize));
    m_picIcon->setAccessibleName(info.productName);

    m_label1 = new QLabel(info.companyName, m_picIcon);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(Label1Rect);
    m_label1->setAlignment(Qt::AlignCenter);
    QFont bold = m_label1->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    bold.setHintingPreference(SplashHinting());
    m_label1->setFont(bold);
    MakeWhiteOverlay(m_label1);
    m_label1->setGeometry(GrownToText(m_label1, Label1Rect));

    m_lblVersion = new QLabel(m_picIcon);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(VersionRect);
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont plain = m_lblVersion->font();
    plain.setHintingPreference(SplashHinting());
    m_lblVersion->setFont(plain);
    MakeWhiteOverlay(m_lblVersion);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::handOver()
{
    qCInfo(lcStartup, "hand-over");
    m_timer->stop();
    QWidget* mainWindow = m_showMainWindow ? m_showMainWindow() : nullptr;
    Q_EMIT handedOver(mainWindow);
    m_handedOver = true;
    close();
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first frame is painted and put on the screen while the window handles the event
    // that exposes it; the splash follows that event to act straight after it.
    if (QWindow* window = windowHandle(); window && !m_frameShown)
        window->installEventFilter(this);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    const bool mayPaint = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    if (m_frameShown || watched != windowHandle() || !mayPaint)
        return QWidget::eventFilter(watched, event);
    // The window handles the event first; when that has put the first frame on the screen,
    // the splash carries on in the same turn of the event loop.
    watched->event(event);
    if (m_painted) {
        watched->removeEventFilter(this);
        firstFrameShown();
    }
    return true;
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        // Should the frame have reached the screen some other way than through the window's
        // own events, the splash carries on as soon as this turn is over.
        QMetaObject::invokeMethod(this, &frmSplash::firstFrameShown, Qt::QueuedConnection);
    }
}

void frmSplash::firstFrameShown()
{
    if (m_frameShown)
        return;
    m_frameShown = true;
    // Reported once the whole first frame, banner included, is on the screen.
    qCInfo(lcStartup, "splash painted");
    // Busy cursor over the whole program until the main window has loaded.
    if (!m_handedOver && !m_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    }
    // What the two seconds leave room for starts once this turn is over.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT painted(); }, Qt::QueuedConnection);
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // Nothing but the hand-over ends the splash.
    if (m_handedOver)
        event->accept();
    else
        event->ignore();
}

} // namespace vexa
