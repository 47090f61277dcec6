#pragma once
// Vector lengths that stay right past the wrap of the squared length.
//
// The squared length of a vector is a sum of fix squares, and it wraps once it
// reaches 2^31 (a length of about 46341). Lengths are therefore summed exactly
// in 128 bits; a sum that fits the fix range takes the ordinary fix::Sqrt, so
// every length that never wrapped is bit-identical, and a larger sum gets the
// same rounded root computed in wide arithmetic.
#include <cstdint>

#include "foundation/math/fix.h"

namespace qor::detail {

// floor(m * m / 2^32) for m <= 2^64, exact: the fix product of a magnitude with itself.
constexpr u128 SquareShift32(u128 m) {
    const u128 h = m >> 32, l = m & 0xFFFFFFFFu;
    return ((h * h) << 32) + 2 * h * l + ((l * l) >> 32);
}

constexpr u128 Magnitude128(i128 v) { return v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v); }

// Exact sum of fix squares of raw values or of exact raw differences.
class WideSquareSum {
public:
    constexpr void Add(std::int64_t raw) { sum_ += SquareShift32(Magnitude128(raw)); }
    constexpr void AddDifference(std::int64_t a, std::int64_t b) {
        sum_ += SquareShift32(Magnitude128(static_cast<i128>(a) - b));
    }
    constexpr u128 Sum() const { return sum_; }

private:
    u128 sum_ = 0;
};

// The exact raw squared length x * x + y * y + z * z, without wrapping.
constexpr u128 WideSquaredLength(fix x, fix y, fix z = fix::Zero) {
    WideSquareSum s;
    s.Add(x.RawValue());
    s.Add(y.RawValue());
    s.Add(z.RawValue());
    return s.Sum();
}

// Rounded square root of a raw squared length that does not fit in 64 bits
// (the digit-by-digit root of raw * 2^32, rounded as fix::Sqrt rounds).
fix WideSqrt(u128 rawSquare);

// The fix square root of an exact raw squared length.
inline fix LengthOf(u128 rawSquare) {
    if (rawSquare <= static_cast<u128>(fix::MAX_VALUE)) {
        return fix::Sqrt(fix::FromRaw(static_cast<std::int64_t>(rawSquare)));
    }
    return WideSqrt(rawSquare);
}

// Raw magnitudes below 2^46 (values below 16384) give squared lengths of at most
// three terms that cannot wrap: the plain fix arithmetic is exact there.
constexpr bool SmallForSquares(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
    constexpr std::uint64_t limit = std::uint64_t{1} << 46;
    const auto m = [](std::int64_t v) {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    return (m(a) | m(b) | m(c)) < limit;
}

}  // namespace qor::detail
