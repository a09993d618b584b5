// The yardstick for the start-up benchmark: a bare Qt window of the main window's size that
// reports the same milestones under the same logging category, and does nothing else.

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

namespace
{

Q_LOGGING_CATEGORY(lcStartup, "vexa.startup", QtWarningMsg)

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QMetaObject::invokeMethod(
            this, [] { qCInfo(lcStartup, "first paint"); }, Qt::QueuedConnection);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(594, 386);
    qCInfo(lcStartup, "main window loaded");
    window.show();
    return QApplication::exec();
}
