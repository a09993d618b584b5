// How each window reads a lottery's "played" and "place" values from a hand-edited file, and
// what the options dialog writes back.
#include "ini_test_support.h"
#include "settings/lottery_settings.h"
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <optional>

namespace vexa {
namespace {

using namespace lottery_settings;

class LotterySettingsTest : public test::IniFileTest
{};

// One value, as the "lotteryvisible" and the "lotteryorder" value alike, read by each window.
struct Reading {
    const char* value; // nullptr: no key at all
    bool playedInMainWindow;
    std::optional<bool> playedInOddsWindow;
    bool playedInLeagueTable;
    double slot;
    std::optional<int> place;
};

TEST_F(LotterySettingsTest, EachWindowReadsAHandEditedValueItsOwnWay)
{
    const Reading readings[] = {
        {"1", true, true, true, 1, 1},
        {"0", false, false, false, 0, 0},
        {"-1", true, true, true, -1, -1},
        {"True", true, std::nullopt, false, 0, std::nullopt},
        {"yes", false, std::nullopt, false, 0, std::nullopt},
        {"", false, std::nullopt, false, 0, std::nullopt},
        {nullptr, false, std::nullopt, false, 0, std::nullopt},
        {"0.4", true, false, false, 0.4, 0},
        {"2.5", true, true, true, 2.5, 2},
        {"2x", false, std::nullopt, false, 2, std::nullopt},
    };
    for (const Reading& r : readings) {
        const QString value = r.value ? QString::fromLatin1(r.value) : QString();
        SCOPED_TRACE(r.value ? r.value : "(missing)");
        QByteArray file = "[lotteryvisible]\n";
        if (r.value)
            file += QByteArray("powerball=") + r.value + "\n";
        file += "[lotteryorder]\n";
        if (r.value)
            file += QByteArray("powerball=") + r.value + "\n";
        const SettingsStore store(fileWith(file, QStringLiteral("VXA.ini")), QString());
        const QString key = QStringLiteral("powerball");
        EXPECT_EQ(PlayedAsTruthValue(store, key), r.playedInMainWindow);
        EXPECT_EQ(PlayedAsNumber(store, key), r.playedInOddsWindow);
        EXPECT_EQ(PlayedAsNumberOrNot(store, key), r.playedInLeagueTable);
        EXPECT_DOUBLE_EQ(SlotAsLeadingNumber(store, key), r.slot);
        EXPECT_EQ(PlaceAsWholeNumber(store, key), r.place);
    }
}

TEST_F(LotterySettingsTest, WhatTheOptionsWriteReadsBackAlikeInEveryWindow)
{
    const QString file = fileWith("", QStringLiteral("VXA.ini"));
    const SettingsStore store(file, QString());
    QList<IniEntry> entries = PlayedEntries(QStringLiteral("powerball"), 3);
    entries.append(NotPlayedEntries(QStringLiteral("649")));
    ASSERT_TRUE(store.write(entries).ok);
    for (const char* key : {"powerball", "649"}) {
        SCOPED_TRACE(key);
        const bool played = QLatin1String(key) == QLatin1String("powerball");
        const QString k = QString::fromLatin1(key);
        EXPECT_EQ(PlayedAsTruthValue(store, k), played);
        EXPECT_EQ(PlayedAsNumber(store, k), std::optional<bool>(played));
        EXPECT_EQ(PlayedAsNumberOrNot(store, k), played);
        EXPECT_EQ(PlaceAsWholeNumber(store, k), std::optional<int>(played ? 3 : -1));
        EXPECT_DOUBLE_EQ(SlotAsLeadingNumber(store, k), played ? 3 : -1);
    }
}

TEST_F(LotterySettingsTest, PlayedKeysAreThoseTheMainWindowShows)
{
    // In the file's order, each once whatever its letter case, only those read as played, and
    // only from their own section.
    const QString file = fileWith("[lotteryorder]\nnotplayed=1\n"
                                  "[LotteryVisible]\nuklotto=1\neurojackpot=True\n649=0\n"
                                  "odd=yes\nUKLotto=0\nsetforlife=-1\n",
                                  QStringLiteral("VXA.ini"));
    const SettingsStore store(file, QString());
    EXPECT_EQ(PlayedKeys(store),
              (QStringList{QStringLiteral("uklotto"), QStringLiteral("eurojackpot"),
                           QStringLiteral("setforlife")}));
    EXPECT_TRUE(
        PlayedKeys(SettingsStore(fileWith("", QStringLiteral("empty.ini")), QString())).isEmpty());
}

} // namespace
} // namespace vexa
