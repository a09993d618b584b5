#pragma once

#include "model/lotto.h"

#include <array>
#include <vector>

namespace vexa {

// One lottery panel of the main window, in twips. The panel's handlers act on the lottery
// of the catalogue with its key at the moment they run, so a catalogue made again under new
// rules is followed without the panels being told.
struct PanelRow {
    const char* key;               // the lottery's key, e.g. "powerball"
    const char* picture;           // the panel's control name: the lottery's Picture
    const char* balls;             // the name of its ball-label array
    int labels;                    // main plus extra balls
    int designTop;                 // where the panel stands until the settings give it a slot
    std::array<int, 2> extraLefts; // the extra-ball labels' Left; 0 when there is none
};

inline constexpr int PanelCount = 31;

// The 31 panels, in catalogue order.
extern const std::array<PanelRow, PanelCount> PanelTable;

// Geometry shared by every panel and ball label.
namespace panel {
inline constexpr int Left = 120;
inline constexpr int Width = 5670;
inline constexpr int Height = 810;
inline constexpr std::array<int, 7> MainBallLefts{1330, 1890, 2450, 3000, 3560, 4110, 4655};
inline constexpr int BallTop = 255;
inline constexpr int BallWidth = 375;
inline constexpr int BallHeight = 255;
inline constexpr int SlotCount = 5;
// The panel's Top in each of the five slots, 0 to 4.
inline constexpr std::array<int, SlotCount> SlotTops{360, 1200, 2040, 2880, 3720};
} // namespace panel

// How many of a panel's labels show extra balls.
constexpr int ExtraLabelCount(const PanelRow& row)
{
    return (row.extraLefts[0] != 0 ? 1 : 0) + (row.extraLefts[1] != 0 ? 1 : 0);
}

// The Left of ball label `index` of a panel, in twips.
constexpr int BallLeft(const PanelRow& row, int index)
{
    const int mainCount = row.labels - ExtraLabelCount(row);
    return index < mainCount ? panel::MainBallLefts[index] : row.extraLefts[index - mainCount];
}

// Where the numbers stand on the panel of a game without artwork of its own, in twips: the
// main balls where every panel has them, then the extra balls, set apart as on the built-in
// panels; all of them closer together when that would not fit.
std::vector<int> DrawnBallLefts(int mainCount, int extraCount);

} // namespace vexa
