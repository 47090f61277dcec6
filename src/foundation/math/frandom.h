#pragma once
// FRandom: the deterministic random generator of a run, xorshift128 on four 32-bit
// words. The same seed and the same calls give the same draws on every device.
#include <cstdint>
#include <memory>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"

namespace qor {

class FRandom {
public:
    static constexpr std::int32_t MaxRandomInt = 0x7FFFFFFF;
    static constexpr std::uint32_t Cy = 362436069;
    static constexpr std::uint32_t Cz = 521288629;
    static constexpr std::uint32_t Cw = 88675123;

    // Makes a new generator from seed (its 32-bit pattern) the shared instance,
    // replacing and destroying the previous one.
    static void Init(int seed);
    // The shared generator, nullptr before the first Init. Valid until the next Init.
    static FRandom* instance() { return instance_.get(); }

    // The seed this generator was last started from.
    std::uint32_t seed() const { return seed_; }

    void Initialize(std::uint32_t seed);
    // Takes the low 32 bits; the third word starts at zero here, not at Cz.
    void Initialize(std::uint64_t seed);

    std::uint32_t NextUInt32() { return Step(); }
    std::int32_t NextInt32() { return static_cast<std::int32_t>(Step() & 0x7FFFFFFF); }
    // 0 to MaxRandomInt; a draw of MaxRandomInt is redrawn once, and the second draw stands.
    std::int32_t Next();
    // lo <= result < hi with the bounds in either order; equal bounds give that bound.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    std::int32_t Range(std::int32_t minValue, std::int32_t maxValue) { return Next(minValue, maxValue); }
    // Two steps: the first output in the high half, the second in the low half.
    std::uint64_t NextUInt64();

    // Next() / MaxRandomInt in fix: 0 to 1, one only when Next() gives MaxRandomInt.
    fix NextFP();
    fix value() { return NextFP(); }
    // lo + NextFP() * (hi - lo); equal bounds still take one draw.
    fix NextFP(fix minValue, fix maxValue);
    fix Range(fix minValue, fix maxValue) { return NextFP(minValue, maxValue); }
    // A point spread evenly over the disc of radius one half around the origin; two draws.
    FVector2 InsideUnitCircle();
    FVector2 insideUnitCircle() { return InsideUnitCircle(); }

private:
    explicit FRandom(std::uint32_t seed) { Initialize(seed); }
    std::uint32_t Step();

    static std::unique_ptr<FRandom> instance_;

    std::uint32_t seed_ = 0;
    std::uint32_t mx_ = 0, my_ = 0, mz_ = 0, mw_ = 0;
};

}  // namespace qor
