#include "engine/core/Random.h"

#include <chrono>

namespace eng {
namespace {
std::uint64_t g_seed = 0;
}

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(0);
    return e;
}

void Random::seed(std::uint64_t s) {
    g_seed = s;
    engine().seed(s);
}

std::uint64_t Random::currentSeed() { return g_seed; }

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Unbiased draw in [0, span) without relying on the library's distribution,
    // so that a seed gives the same numbers with every standard library.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = engine()();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    std::uint64_t r = engine()() >> 40;
    return static_cast<float>(static_cast<double>(r) / 16777215.0);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace eng
