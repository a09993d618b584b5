#pragma once

namespace vexa {

// The windows are laid out in twips, 15 to a device-independent pixel. Positions that do not
// fall on a whole pixel go to the nearest one, halves away from zero.
constexpr int TwipsPerPixel = 15;
constexpr int FromTwips(int twips)
{
    constexpr int half = TwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / TwipsPerPixel : -((-twips + half) / TwipsPerPixel);
}

} // namespace vexa
