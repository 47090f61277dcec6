/*
 * Draws integers and floats from one shared four-word state. Each draw advances it, so the order
 * of calls decides what each caller gets.
 */
#include "platform/engine/base/random.h"

namespace qor::engine {

namespace {

struct State {
    std::uint32_t x, y, z, w;
};

// The usual spreading of one seed over the four words (never all zero).
State Seeded(std::int32_t seed) {
    State s{};
    s.x = static_cast<std::uint32_t>(seed);
    // The added 1 keeps seed 0 from giving four zero words, a state the generator could never
    // leave: x = 0 gives y = 1.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

State& Shared() {
    static State state = Seeded(0);
    return state;
}

std::uint32_t Next() {
    State& s = Shared();
    const std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

}  // namespace

void Random::InitState(std::int32_t seed) { Shared() = Seeded(seed); }

float Random::value() {
    // 23 bits over [0, 2^23 - 1], so 1 itself is reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits because the distance can exceed an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace qor::engine
