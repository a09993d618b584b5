#include "ui/main/rules_support.h"

#include "settings/settings_store.h"
#include "shell/message_box.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vexa {

namespace {

// The rules files in force and what they hold, to tell whether they changed since.
QByteArray rulesInForceState(const SettingsStore& settings)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : RulesFilesInForce(settings)) {
        hash.addData(path.toUtf8());
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
    }
    return hash.result();
}

// What the lotteries were last made from: the catalogue, like the lotteries, is one per
// program.
QByteArray& appliedState()
{
    static QByteArray state;
    return state;
}

} // namespace

RulesReport ApplyRulesInForce(const SettingsStore& settings)
{
    const QStringList files = RulesFilesInForce(settings);
    appliedState() = rulesInForceState(settings);
    RulesReport report = ApplyRules(files);
    const QString updated = UpdatedRulesFile(settings);
    if (!files.contains(updated) && QFileInfo::exists(updated))
        MarkNewerRules(updated);
    report.updatedFile = updated;
    return report;
}

bool RulesChangedSinceApplied(const SettingsStore& settings)
{
    return rulesInForceState(settings) != appliedState();
}

void ReportRulesProblems(QWidget* window, const RulesReport& report)
{
    if (report.problems.isEmpty())
        return;
    // Problems grouped under the file they are in, one line each, then what each lottery
    // left out uses instead.
    QString text = QStringLiteral("Some game rules could not be used.");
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
            text += QStringLiteral("\n\u2022 ") + RulesFallbackText(fallback, report.updatedFile);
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
