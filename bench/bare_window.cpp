// The yardstick for the start-up benchmark: a bare Qt program that starts the way Vexa does,
// with nothing in its windows. A frameless window of the splash's size shows at once; two
// seconds later a plain window of the main window's size replaces it. It reports the same
// milestones under the same logging category, and does nothing else.

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "vexa.startup", QtWarningMsg)

// A window that reports its first painted frame.
class BareWindow : public QWidget
{
public:
    BareWindow(const char* milestone, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), m_milestone(milestone)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_milestone)
            return;
        const char* milestone = m_milestone;
        m_milestone = nullptr;
        QMetaObject::invokeMethod(
            this, [milestone] { qCInfo(lcStartup, "%s", milestone); }, Qt::QueuedConnection);
    }

private:
    const char* m_milestone;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto* splash = new BareWindow("splash painted", Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(368, 174);
    splash->show();

    BareWindow window("first paint", Qt::Window);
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
