// How rules, their problems and their sources are put into words.
#include "catalogue/rules.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules_file.h"

#include <QDir>
#include <QLocale>
#include <QUrl>

namespace vexa {

QString RulesProblem::text() const
{
    QStringList where;
    if (!file.isEmpty())
        where.append(file);
    if (line > 0)
        where.append(QStringLiteral("line %1").arg(line));
    QStringList what;
    if (!section.isEmpty())
        what.append(QStringLiteral("[%1]").arg(section));
    if (!key.isEmpty())
        what.append(
            (key.contains(QLatin1Char(',')) ? QStringLiteral("keys %1") : QStringLiteral("key %1"))
                .arg(key));
    if (!what.isEmpty())
        where.append(what.join(QLatin1Char(' ')));
    return where.join(QStringLiteral(", ")) + QStringLiteral(": ") + reason;
}

QString RulesReport::problemText() const
{
    QStringList lines;
    for (const RulesProblem& p : problems)
        lines.append(p.text());
    return lines.join(QLatin1Char('\n'));
}

QString RulesFallbackText(const Catalogue& catalogue, const RulesFallback& fallback,
                          const QString& updatedFile)
{
    const Lotto* lottery = catalogue.Find(fallback.key);
    if (fallback.newGame || !lottery)
        return QStringLiteral("The new game %1 is left out.")
            .arg(fallback.title.isEmpty() ? QStringLiteral("[%1]").arg(fallback.key)
                                          : fallback.title);
    const QString title = lottery->Title();
    if (fallback.keptFile.isEmpty())
        return QStringLiteral("%1 keeps its built-in rules.").arg(title);
    if (!updatedFile.isEmpty() && fallback.keptFile == QDir::toNativeSeparators(updatedFile))
        return QStringLiteral("%1 keeps the updated rules shipped with Vexa.").arg(title);
    return QStringLiteral("%1 keeps the rules of %2.").arg(title, fallback.keptFile);
}

QString RulesDateText(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"));
}

namespace {

// " (www.powerball.com)": the host of the page the rules were taken from, or "".
QString sourceHost(const Lotto& lotto)
{
    const QString host = QUrl(lotto.RulesSource()).host();
    return host.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(host);
}

} // namespace

QString RulesNote(const Lotto& lotto)
{
    QStringList parts;
    if (lotto.RulesDate().isValid())
        parts.append(QStringLiteral("rules of %1").arg(RulesDateText(lotto.RulesDate())) +
                     (lotto.EndedOn().isValid() ? QString() : sourceHost(lotto)));
    if (lotto.EndedOn().isValid())
        parts.append(QStringLiteral("ended on %1").arg(RulesDateText(lotto.EndedOn())) +
                     sourceHost(lotto));
    if (lotto.ConfirmedOn().isValid() && parts.isEmpty())
        parts.append(QStringLiteral("catalogue rules, confirmed unchanged on %1")
                         .arg(RulesDateText(lotto.ConfirmedOn())) +
                     sourceHost(lotto));
    else if (lotto.ConfirmedOn().isValid())
        parts.append(
            QStringLiteral("confirmed unchanged on %1").arg(RulesDateText(lotto.ConfirmedOn())));
    return parts.join(QStringLiteral("; "));
}

QString RulesStatus(const Lotto& lotto)
{
    QString status = RulesNote(lotto);
    if (status.isEmpty())
        status = QStringLiteral("catalogue rules");
    const QString& newer = lotto.NewerRules();
    if (newer.startsWith(QLatin1String("rules")))
        status += QStringLiteral("; newer %1 are in Tools > Options > Rules").arg(newer);
    else if (!newer.isEmpty())
        status +=
            QStringLiteral("; the updated rules in Tools > Options > Rules say it %1").arg(newer);
    return status;
}

bool IsNewGame(const Lotto& lotto)
{
    return !rules_file::IsBuiltInKey(lotto.Key());
}

QString EndedText(const Lotto& lotto)
{
    return lotto.EndedOn().isValid()
               ? QStringLiteral("Ended on %1").arg(RulesDateText(lotto.EndedOn()))
               : QString();
}

} // namespace vexa
