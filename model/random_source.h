#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace vexa {

// The program's one random generator, shared by the ball draw and the promotional box.
//
// It is seeded once from the operating system. Before every value the caller reseeds it
// from the clock; the reseed mixes the clock reading into the generator's current state
// instead of restarting it, so many values taken within one clock tick still differ.
class RandomSource
{
public:
    using Clock = std::function<std::uint64_t()>;

    static RandomSource& instance();

    // Mixes the current clock reading into the generator state. Never restarts the sequence.
    void reseedFromClock();

    // Next value, uniform in [0, 1): 24 random bits scaled by 2^-24, so 1.0 cannot occur.
    float nextUnit();

    // Test hooks: a fixed starting state and a fixed clock make a run repeatable.
    // The program itself never calls these.
    void seedForTesting(std::uint64_t seed);
    void setClockForTesting(Clock clock);

private:
    RandomSource();
    struct State;
    State* d;
};

// floor(u * (upper - lower + 1) + lower) for one fresh value u, after a reseed from the clock.
// Used plainly by the promotional box; the draw adds exclusions on top of it.
qint16 RandomInRange(qint32 lower, qint32 upper);

} // namespace vexa
