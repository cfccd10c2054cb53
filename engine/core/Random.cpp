/*
 * Draws random numbers from two Mersenne Twister engines: integers and floats share one, doubles
 * use the other, so NextDouble calls leave the integer and float sequence unchanged. Both start
 * from fixed seeds, which makes runs repeat even before Seed is called. Neither engine is locked,
 * so callers on several threads must synchronise.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {
namespace {
std::mt19937_64& Main() {
    static std::mt19937_64 g(0x5eed5eedULL);
    return g;
}
std::mt19937_64& Doubles() {
    static std::mt19937_64 g(0xd0b1e5eedULL);
    return g;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    Main().seed(seed);
    Doubles().seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span from INT_MIN to INT_MAX overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do r = Main()(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    uint64_t bits = Main()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

double Random::NextDouble() { return static_cast<double>(Doubles()() >> 11) * 0x1.0p-53; }

}  // namespace eng
