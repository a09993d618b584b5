// The yardstick for the start-up benchmark: a bare Qt program that starts the way Vexa does,
// with nothing in its windows. A frameless window of the splash's size shows at once; two
// seconds later a plain window of the main window's size replaces it. It reports the same
// milestones under the same logging category, at the same moments, and does nothing else.

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "vexa.startup", QtWarningMsg)

// A window that reports its first painted frame. The splash reports it as Vexa's does, as
// soon as the window has handled the event that put the frame on the screen; the main window
// reports it in the next turn of the event loop.
class BareWindow : public QWidget
{
public:
    BareWindow(const char* milestone, Qt::WindowFlags flags, bool atOnce)
        : QWidget(nullptr, flags), m_milestone(milestone), m_atOnce(atOnce)
    {}

protected:
    void showEvent(QShowEvent*) override
    {
        if (m_atOnce && windowHandle())
            windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != windowHandle() || !m_milestone ||
            (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return false;
        watched->event(event);
        if (m_painted)
            report();
        return true;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QMetaObject::invokeMethod(
            this, [this] { report(); }, Qt::QueuedConnection);
    }

private:
    void report()
    {
        if (!m_milestone)
            return;
        qCInfo(lcStartup, "%s", m_milestone);
        m_milestone = nullptr;
    }

    const char* m_milestone;
    bool m_atOnce;
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto* splash =
        new BareWindow("splash painted", Qt::SplashScreen | Qt::FramelessWindowHint, true);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(368, 174);
    splash->show();

    BareWindow window("first paint", Qt::Window, false);
    window.setWindowTitle(QStringLiteral("Vexa"));
    window.setFixedSize(594, 386);
    QTimer::singleShot(2000, Qt::PreciseTimer, &window, [&window, splash] {
        qCInfo(lcStartup, "hand-over");
        qCInfo(lcStartup, "main window loaded");
        window.show();
        splash->close();
    });
    return QApplication::exec();
}
