#include "shell/message_box.h"
#include "shell/registry_value.h"

#include <QFileInfo>
#include <QProcess>

namespace vexa {

void LaunchSystemInfo(QWidget* parent)
{
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    if (const auto tool = FindSystemInfoTool(ReadLocalMachineValue, exists)) {
        if (QProcess::startDetached(*tool, {}))
            return;
    }
    MessageBox::show(parent, QStringLiteral("VXA"),
                     QStringLiteral("System Information Is Unavailable At This Time"),
                     MessageBox::Icon::NoIcon);
}

} // namespace vexa
