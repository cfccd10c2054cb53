// One seedable random source: integers in [a, b) (a when b <= a), floats in [a, b] inclusive,
// and a separate double generator in [0, 1). Seed() fixes all of them.
#pragma once
#include <cstdint>

namespace eng {

struct Random {
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    static float Value();
    // The separate generator: double in [0, 1).
    static double NextDouble();
};

}  // namespace eng
