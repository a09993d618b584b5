#include "ui/main/rules_support.h"

#include "catalogue/catalogue.h"
#include "settings/settings_store.h"
#include "shell/message_box.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vexa {

RulesReport InitLotteriesInForce(const SettingsStore& settings)
{
    return InitLotteries(RulesFilesInForce(settings), UpdatedRulesFile(settings));
}

bool RulesChangedSinceApplied(const SettingsStore& settings)
{
    return RulesFilesState(RulesFilesInForce(settings)) != colLotteries.RulesState();
}

void ReportRulesProblems(QWidget* window, const RulesReport& report, const QStringList& missing)
{
    if (report.problems.isEmpty() && missing.isEmpty())
        return;
    // Problems grouped under the file they are in, one line each, then what each lottery
    // left out uses instead, then the games played that no rules define any more.
    QString text;
    if (!report.problems.isEmpty())
        text = QStringLiteral("Some game rules could not be used.");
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
    if (!report.fallbacks.isEmpty()) {
        text += QStringLiteral("\n\nUntil the file is mended:");
        for (const RulesFallback& fallback : report.fallbacks)
            text += QStringLiteral("\n\u2022 ") +
                    RulesFallbackText(colLotteries, fallback, report.updatedFile);
    }
    if (!missing.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        const bool one = missing.size() == 1;
        text += one ? QStringLiteral("A game you play is no longer defined by any rules file, so "
                                     "its place in the main window stays empty:")
                    : QStringLiteral("Games you play are no longer defined by any rules file, so "
                                     "their places in the main window stay empty:");
        for (const QString& key : missing)
            text += QStringLiteral("\n\u2022 ") + key;
        text += one ? QStringLiteral("\n\nYour settings keep it until you press OK in Options, "
                                     "which leaves it out. Bring back the rules file that "
                                     "defined it to play it again.")
                    : QStringLiteral("\n\nYour settings keep them until you press OK in Options, "
                                     "which leaves them out. Bring back the rules files that "
                                     "defined them to play them again.");
    }
    // Queued, so that the message comes up over the main window rather than before it.
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window), text] {
        if (target)
            MessageBox::show(target, QStringLiteral("Game rules"), text, MessageBox::Icon::Warning);
    });
}

QString PanelToolTip(const Lotto& lotto)
{
    return lotto.Name() + QLatin1Char('\n') + RulesStatus(lotto);
}

} // namespace vexa
