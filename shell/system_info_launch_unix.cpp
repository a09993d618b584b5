#include "shell/frm_system_info.h"
#include "shell/registry_value.h"

#include <QProcess>
#include <QStandardPaths>

namespace vexa {

void LaunchSystemInfo(QWidget* parent)
{
    for (const QStringList& command : SystemInfoCommands()) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty())
            continue;
        // Started directly, not through a shell, and left to run on its own.
        if (QProcess::startDetached(program, command.mid(1)))
            return;
        break;
    }
    // No tool to start: the program shows what it knows itself.
    frmSystemInfo window(parent);
    window.exec();
}

} // namespace vexa
