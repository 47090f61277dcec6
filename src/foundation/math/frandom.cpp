/*
 * Advances the four-word state and shapes its output into integers, fix values and points. Each
 * draw goes through Step, so an added, dropped or reordered draw shifts all later results of the
 * run.
 */
#include "foundation/math/frandom.h"

#include "foundation/math/fmath.h"

namespace qor {

std::unique_ptr<FRandom> FRandom::instance_;

void FRandom::Init(int seed) { instance_.reset(new FRandom(static_cast<std::uint32_t>(seed))); }

void FRandom::Initialize(std::uint32_t seed) {
    seed_ = seed;
    mx_ = seed;
    // These nonzero words keep the state from being all zero, which xorshift could never leave,
    // even for seed 0.
    my_ = Cy;
    mz_ = Cz;
    mw_ = Cw;
}

void FRandom::Initialize(std::uint64_t seed) {
    Initialize(static_cast<std::uint32_t>(seed));
    // Must follow the call above, which sets this word to Cz.
    mz_ = 0;
}

std::uint32_t FRandom::Step() {
    const std::uint32_t t = mx_ ^ (mx_ << 11);
    mx_ = my_;
    my_ = mz_;
    mz_ = mw_;
    mw_ = mw_ ^ (mw_ >> 19) ^ t ^ (t >> 8);
    return mw_;
}

std::int32_t FRandom::Next() {
    const std::uint32_t r = Step() & 0x7FFFFFFF;
    if (r == 0x7FFFFFFF) return static_cast<std::int32_t>(Step() & 0x7FFFFFFF);
    return static_cast<std::int32_t>(r);
}

std::int32_t FRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    const std::int64_t lo = minValue < maxValue ? minValue : maxValue;
    const std::int64_t hi = minValue < maxValue ? maxValue : minValue;
    // Widths past the int range are taken whole rather than wrapped, so the result
    // still lies in [lo, hi); equal bounds have no such value and give lo.
    const std::int64_t width = hi - lo;
    // Drawn before the width test, so equal bounds also advance the state. For bounds 3 and -2, lo
    // is -2 and width 5; a draw of 13 gives -2 + 3 = 1.
    const std::int64_t r = Next();
    if (width == 0) return static_cast<std::int32_t>(lo);
    return static_cast<std::int32_t>(lo + r % width);
}

std::uint64_t FRandom::NextUInt64() {
    // A statement of its own, because the operands of | have no fixed evaluation order.
    const std::uint64_t high = Step();
    return (high << 32) | Step();
}

fix FRandom::NextFP() { return fix(Next()) / fix(MaxRandomInt); }

fix FRandom::NextFP(fix minValue, fix maxValue) {
    const fix lo = minValue > maxValue ? maxValue : minValue;
    const fix hi = minValue > maxValue ? minValue : maxValue;
    const fix width = hi - lo;
    return lo + NextFP() * width;
}

FVector2 FRandom::InsideUnitCircle() {
    const fix angle = NextFP(fix::Zero, FMath::PiTimes2);
    // The square root evens out the density: a quarter of the draws fall within half the radius,
    // which is a quarter of the area. The angle is drawn first, and that order is part of the
    // sequence.
    const fix radius = FMath::Sqrt(NextFP(fix::Zero, fix::One)) * fix::Half;
    return {radius * FMath::Cos(angle), radius * FMath::Sin(angle)};
}

}  // namespace qor
