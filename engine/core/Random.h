#pragma once
// The game's one random source. Integer ranges exclude the upper bound, float
// ranges include it. Seeded from `--seed` (or the clock when none is given).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void seed(std::uint64_t s);
    static std::uint64_t currentSeed();
    // min <= result < max; returns min when max <= min.
    static int range(int min, int max);
    // min <= result <= max.
    static float range(float min, float max);
    // 0 <= result <= 1.
    static float value();

private:
    static std::mt19937_64& engine();
};

}  // namespace eng
