#pragma once

// Exact 128-bit arithmetic on counts (products, sums, quotients) without a compiler extension.

#include <QtGlobal>

namespace vexa::detail {

// 64 x 64 -> 128 bits, for exact comparison of fractions without a compiler extension.
struct Wide {
    quint64 hi = 0;
    quint64 lo = 0;
    friend bool operator==(const Wide&, const Wide&) = default;
    friend bool operator<(const Wide& a, const Wide& b)
    {
        return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
    }
};

inline Wide wideProduct(quint64 a, quint64 b)
{
    const quint64 aLo = a & 0xffffffffu, aHi = a >> 32;
    const quint64 bLo = b & 0xffffffffu, bHi = b >> 32;
    const quint64 ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const quint64 middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    Wide r;
    r.lo = (middle << 32) | (ll & 0xffffffffu);
    r.hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    return r;
}

inline Wide wideSum(Wide a, quint64 b)
{
    a.lo += b;
    if (a.lo < b)
        ++a.hi;
    return a;
}

// n / d, rounded down, and what is left over. The quotient is kept to its low 64 bits.
struct WideQuotient {
    quint64 quotient = 0;
    quint64 remainder = 0;
};

inline WideQuotient wideDivide(Wide n, quint64 d)
{
    // Long division a bit at a time. The remainder stays below d, so a bit carried out of its
    // top when it doubles means it has reached d.
    WideQuotient r;
    for (int bit = 127; bit >= 0; --bit) {
        const bool carry = (r.remainder >> 63) != 0;
        const quint64 next = bit >= 64 ? n.hi >> (bit - 64) : n.lo >> bit;
        r.remainder = (r.remainder << 1) | (next & 1);
        r.quotient <<= 1;
        if (carry || r.remainder >= d) {
            r.remainder -= d;
            r.quotient |= 1;
        }
    }
    return r;
}

} // namespace vexa::detail
