#include "model/random_source.h"

// PCG's header includes <iostream> for stream operators this file never uses. With GCC's
// library that alone sets up the standard streams and the C++ locale as the program starts,
// about 0.2 MiB of the program's memory for nothing; its include guard is set so that it is
// left out. The operators need only <istream> and <ostream>.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#endif
#include <pcg_random.hpp>

#include <chrono>
#include <cmath>
#include <random>

#if defined(__linux__)
#include <time.h>
#endif

namespace vexa {

namespace {

// The clock read before every value. A coarse clock is plenty: within one tick the
// generator simply carries on, and it is several times cheaper to read than a fine one.
std::uint64_t systemClockTicks()
{
#if defined(__linux__)
    timespec now;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return std::uint64_t(now.tv_sec) * 1000000000u + std::uint64_t(now.tv_nsec);
#endif
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// SplitMix64 finaliser: spreads a clock reading over all 64 bits before it is mixed in.
std::uint64_t mix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

struct RandomSource::State {
    pcg32 engine;
    Clock testClock; // empty: the system clock
    std::uint64_t lastReading = ~std::uint64_t(0);
};

RandomSource::RandomSource() : d(new State)
{
    std::random_device device;
    const std::uint64_t seed = (std::uint64_t(device()) << 32) | device();
    const std::uint64_t stream = (std::uint64_t(device()) << 32) | device();
    d->engine.seed(seed, stream);
}

RandomSource& RandomSource::instance()
{
    static RandomSource source;
    return source;
}

void RandomSource::reseedFromClock()
{
    // The clock picks the generator's stream (its increment); the 64-bit state carries on.
    // With an unchanged clock reading this is a no-op, so the sequence simply continues;
    // a new reading steers the rest of the sequence without ever going back to its start.
    const std::uint64_t reading = d->testClock ? d->testClock() : systemClockTicks();
    if (reading == d->lastReading)
        return;
    d->lastReading = reading;
    d->engine.set_stream(mix64(reading));
}

float RandomSource::nextUnit()
{
    const std::uint32_t bits = d->engine() >> 8; // 24 bits
    return static_cast<float>(bits) * 0x1p-24f;
}

void RandomSource::seedForTesting(std::uint64_t seed)
{
    d->engine.seed(seed);
}

void RandomSource::setClockForTesting(Clock clock)
{
    d->testClock = std::move(clock);
    d->lastReading = ~std::uint64_t(0);
}

qint16 RandomInRange(qint32 lower, qint32 upper)
{
    RandomSource& source = RandomSource::instance();
    source.reseedFromClock();
    const float u = source.nextUnit();
    const qint32 width = upper - lower + 1;
    const double r = std::floor(double(u) * double(width) + double(lower));
    return static_cast<qint16>(r);
}

} // namespace vexa
