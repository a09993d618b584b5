#include "settings/lottery_settings.h"

#include "settings/settings_store.h"

namespace vexa::lottery_settings {

namespace {

QString played(const SettingsStore& store, const QString& key)
{
    return store.read(ini::SectionVisible, key);
}

QString order(const SettingsStore& store, const QString& key)
{
    return store.read(ini::SectionOrder, key);
}

} // namespace

bool PlayedAsTruthValue(const SettingsStore& store, const QString& key)
{
    return ToTruthValue(played(store, key)).value_or(false);
}

std::optional<bool> PlayedAsNumber(const SettingsStore& store, const QString& key)
{
    const std::optional<int> number = ToWholeNumber(played(store, key));
    if (!number)
        return std::nullopt;
    return *number != 0;
}

bool PlayedAsNumberOrNot(const SettingsStore& store, const QString& key)
{
    return PlayedAsNumber(store, key).value_or(false);
}

double SlotAsLeadingNumber(const SettingsStore& store, const QString& key)
{
    return ToLeadingNumber(order(store, key));
}

std::optional<int> PlaceAsWholeNumber(const SettingsStore& store, const QString& key)
{
    return ToWholeNumber(order(store, key));
}

QStringList PlayedKeys(const SettingsStore& store)
{
    QStringList keys;
    for (const IniLine& line : ListINI(store.readPath()).lines) {
        if (line.kind != IniLine::Kind::Key ||
            line.section.compare(ini::SectionVisible, Qt::CaseInsensitive) != 0 ||
            keys.contains(line.key, Qt::CaseInsensitive))
            continue;
        if (PlayedAsTruthValue(store, line.key))
            keys.append(line.key);
    }
    return keys;
}

QList<IniEntry> PlayedEntries(const QString& key, int place)
{
    return {{ini::SectionVisible, key, QStringLiteral("1")},
            {ini::SectionOrder, key, QString::number(place)}};
}

QList<IniEntry> NotPlayedEntries(const QString& key)
{
    return {{ini::SectionVisible, key, QStringLiteral("0")},
            {ini::SectionOrder, key, QStringLiteral("-1")}};
}

} // namespace vexa::lottery_settings
