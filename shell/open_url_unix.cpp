#include "shell/open_url_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace vexa {

bool OpenWithShell(const QUrl& url, int show)
{
    Q_UNUSED(show) // Window state is the desktop's choice here.
    return QDesktopServices::openUrl(url);
}

// Free desktops open pages with xdg-open, which reports a page it cannot open only in its exit
// status, once it ends: the status is watched, and a failure told then. Returns false when
// there is no xdg-open to start.
bool OpenWatched(QWidget* parent, const QUrl& url)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    auto* process = new QProcess(QCoreApplication::instance());
    // A browser started in its place may run on long after; it needs none of our channels.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QWidget> owner(parent);
    QObject::connect(process, &QProcess::finished, process,
                     [process, owner, url](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             TellNotOpened(owner, url);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, owner, url](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         TellNotOpened(owner, url);
                     });
    process->start(program,
                   {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    return true;
}
} // namespace vexa
