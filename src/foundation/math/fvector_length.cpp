#include "foundation/math/fvector_length.h"

#include <cmath>

namespace qor::detail {

fix WideSqrt(u128 rawSquare) {
    // A root of 2^64 raw or more is beyond the fix range.
    if (rawSquare >> 96) return fix::MaxValue;
    const u128 n = rawSquare << 32;
    // The long double root is only a first guess; the integer steps below make the
    // floor root exact whatever its last bits, so the result is the same everywhere.
    u128 res = static_cast<u128>(std::sqrt(static_cast<long double>(n)));
    // Far beyond the guess's error: saturated whatever the exact root. This also
    // keeps (res + 1)^2 below 2^128.
    if (res > (u128{1} << 63) + (u128{1} << 20)) return fix::MaxValue;
    while (res * res > n) --res;
    while ((res + 1) * (res + 1) <= n) ++res;
    // Rounded to nearest as fix::Sqrt rounds: up when n - res^2 exceeds res.
    if (n - res * res > res) ++res;
    if (res >= static_cast<u128>(fix::MaxValue.RawValue())) return fix::MaxValue;
    return fix::FromRaw(static_cast<std::int64_t>(res));
}

}  // namespace qor::detail
