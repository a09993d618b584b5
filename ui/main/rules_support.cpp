#include "ui/main/rules_support.h"

#include "settings/settings_store.h"
#include "shell/message_box.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vexa {

RulesReport ApplyRulesInForce(const SettingsStore& settings)
{
    return ApplyRules(RulesFilesInForce(settings));
}

void ReportRulesProblems(QWidget* window, const RulesReport& report)
{
    if (report.problems.isEmpty())
        return;
    // Problems grouped under the file they are in, one line each.
    QString text = QStringLiteral("Some game rules could not be used. Each lottery named below "
                                  "keeps its built-in rules.");
    QString file;
    for (const RulesProblem& p : report.problems) {
        if (p.file != file) {
            file = p.file;
            text += QStringLiteral("\n\nIn %1:").arg(file);
        }
        RulesProblem inFile = p;
        inFile.file.clear();
        text += QStringLiteral("\n\u2022 ") + inFile.text();
    }
    // Queued, so that the message comes up over the main window rather than before it.
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window), text] {
        if (target)
            MessageBox::show(target, QStringLiteral("Game rules"), text, MessageBox::Icon::Warning);
    });
}

QString PanelToolTip(const Lotto& lotto)
{
    const QString note = RulesNote(lotto);
    return note.isEmpty() ? lotto.Name() : lotto.Name() + QLatin1Char('\n') + note;
}

} // namespace vexa
