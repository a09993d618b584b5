// Which rules files are in force, and what the shipped file of updated rules holds.
#include "catalogue/rules.h"

#include "catalogue/rules_file.h"
#include "settings/ini.h"
#include "settings/settings_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vexa {

namespace {

QString folderOf(const QString& file)
{
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

} // namespace

QString UpdatedRulesFile(const SettingsStore& store)
{
    return QDir(folderOf(store.shippedPath())).filePath(QStringLiteral("rules/updated.ini"));
}

QString UserRulesFile(const SettingsStore& store)
{
    const QString folder = folderOf(store.writePath());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("rules.ini"));
}

QStringList RulesFilesInForce(const SettingsStore& store)
{
    QStringList files;
    const bool useUpdated =
        ToTruthValue(store.read(rules::SettingsSection, rules::KeyUseUpdated)).value_or(false);
    if (useUpdated && QFileInfo::exists(UpdatedRulesFile(store)))
        files.append(UpdatedRulesFile(store));
    const QString user = UserRulesFile(store);
    if (!user.isEmpty() && QFileInfo::exists(user))
        files.append(user);
    return files;
}

QDate RulesFileDate(const QString& file)
{
    return QDate::fromString(ReadINI(rules::AboutSection, rules::KeyAsOf, file), Qt::ISODate);
}

QByteArray RulesFilesState(const QStringList& files)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : files) {
        hash.addData(path.toUtf8());
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
    }
    return hash.result();
}

UpdatedRulesSummary SummariseUpdatedRules(const QString& file)
{
    UpdatedRulesSummary summary;
    summary.asOf = RulesFileDate(file);
    for (const rules_file::Section& section : rules_file::parseFile(file).sections) {
        const auto has = [&section](rules_file::Field f) {
            return std::any_of(section.settings.begin(), section.settings.end(),
                               [f](const rules_file::Setting& s) { return s.field == f; });
        };
        if (!section.builtIn)
            ++summary.added;
        else if (has(rules_file::Field::Ended))
            ++summary.ended;
        else if (has(rules_file::Field::Since))
            ++summary.changed;
        else if (has(rules_file::Field::Confirmed))
            ++summary.confirmed;
    }
    return summary;
}

} // namespace vexa
