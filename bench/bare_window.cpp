// The yardstick for start-up: a bare Qt window program that does what the start of Vexa does
// with nothing in it. A frameless window the size of the splash shows at once; two seconds
// later a plain window titled "Vexa" replaces it. It logs the same milestones under the same
// category, so bench/startup_bench.py reads both programs alike.
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <functional>

Q_LOGGING_CATEGORY(lcStartup, "vexa.startup", QtWarningMsg)

namespace {

// A window that logs its first paint.
class Window : public QWidget
{
public:
    Window(const char* milestone, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), m_milestone(milestone)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_milestone) {
            qCInfo(lcStartup, "%s", m_milestone);
            m_milestone = nullptr;
        }
    }

private:
    const char* m_milestone;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto* splash = new Window("splash painted", Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->resize(368, 174);
    splash->show();

    Window mainWindow("first paint", Qt::Window);
    mainWindow.setWindowTitle(QStringLiteral("Vexa"));
    mainWindow.resize(594, 367);
    QTimer::singleShot(2000, &mainWindow, [&] {
        qCInfo(lcStartup, "hand-over");
        mainWindow.show();
        qCInfo(lcStartup, "main window loaded");
        splash->close();
    });
    return QApplication::exec();
}
