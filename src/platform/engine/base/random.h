#pragma once
// The engine's own random generator: one shared xorshift-128 state, seeded
// explicitly, so behaviours that draw from it repeat under the same seed. It is
// for presentation only; the simulation draws from FRandom.
#include <cstdint>

namespace qor::engine {

class Random {
public:
    // Starts the sequence of `seed` again. Before any call the seed is 0.
    static void InitState(std::int32_t seed);
    // A float in [0, 1], both ends included.
    static float value();
    // An integer in [min, max); min itself when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
};

}  // namespace qor::engine
