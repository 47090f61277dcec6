// Elementary functions of fix: integer arithmetic on raw values plus reads of the
// constant tables written at build time, so every device gives the same bits.
#include <climits>
#include <cmath>

#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"

namespace qor {

namespace {

constexpr std::int64_t kLastEntry = fix::LUT_SIZE - 1;  // 205886

constexpr std::int64_t WholePart(fix x) { return x.RawValue() >> 32; }

// Linear between the two entries of a power table (entries 1/55 apart) around
// position, a table index with a fraction; the last entry stands alone.
fix BetweenPowEntries(const std::int64_t* lut, fix position) {
    const std::int64_t i = WholePart(position);
    const fix err = fix::FromRaw(position.RawValue() & 0xFFFFFFFF);
    const fix lo = fix::FromRaw(lut[i]);
    const fix hi = fix::FromRaw(lut[i < 55 ? i + 1 : i]);
    return lo + (hi - lo) * err;
}

}  // namespace

fix fix::Sqrt(fix x) {
    const std::int64_t raw = x.serializedValue;
    if (raw < 0) throw OutOfRangeError("Negative value passed to Sqrt");
    // The digit-by-digit root is the square root of n = raw * 2^32 rounded to
    // nearest, but for one case: when its first pass leaves a remainder of 2^32 or
    // more (only for raw >= 2^62) the remainder cannot be shifted, and the step the
    // algorithm folds into the shift leaves it 2^30 short for the rest of the root.
    // Its result is then the rounded root of n - 2^30. The hardware root only
    // proposes a candidate (within one of the floor root); exact integer checks
    // settle every bit, so the result never depends on it.
    detail::u128 n = static_cast<detail::u128>(raw) << 32;
    const auto square = [](std::uint64_t v) { return static_cast<detail::u128>(v) * v; };
    std::uint64_t s = static_cast<std::uint64_t>(__builtin_sqrt(static_cast<double>(raw) * 0x1p32));
    while (square(s) > n) --s;
    while (square(s + 1) <= n) ++s;
    if (raw >= std::int64_t{1} << 62) {
        const std::uint64_t firstPass = s >> 16;  // the floor root of raw
        if (U(raw) - firstPass * firstPass > 0xFFFFFFFFull) {
            n -= std::uint64_t{1} << 30;
            if (square(s) > n) --s;  // 2^30 < 2s: the floor root falls by one at most
        }
    }
    if (n - square(s) > s) ++s;
    return FromRaw(static_cast<std::int64_t>(s));
}

std::int64_t fix::ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical) {
    std::int64_t c2 = angle;
    // Most angles already lie in one turn; the division is only needed outside it.
    if (angle < 0 || angle >= PI_TIMES_2) {
        c2 = angle % PI_TIMES_2;
        if (angle < 0) c2 += PI_TIMES_2;
    }
    flipVertical = c2 >= PI;
    std::int64_t cPi = c2;
    while (cPi >= PI) cPi -= PI;
    flipHorizontal = cPi >= PI_OVER_2;
    return flipHorizontal ? cPi - PI_OVER_2 : cPi;
}

fix fix::Sin(fix x) {
    bool flipHorizontal = false, flipVertical = false;
    const std::int64_t clamped = ClampSinValue(x.serializedValue, flipHorizontal, flipVertical);
    std::int64_t index = WholePart(Round(FromRaw(clamped) * LutInterval));
    if (flipHorizontal) index = kLastEntry - index;
    QOR_ASSERT(index >= 0 && index <= kLastEntry, "sine table index out of range");
    const std::int64_t v = SinLut[index];
    return FromRaw(flipVertical ? -v : v);
}

fix fix::FastSin(fix x) {
    bool flipHorizontal = false, flipVertical = false;
    const std::int64_t clamped = ClampSinValue(x.serializedValue, flipHorizontal, flipVertical);
    std::int64_t index = clamped >> 15;
    if (index > kLastEntry) index = kLastEntry;
    if (flipHorizontal) index = kLastEntry - index;
    const std::int64_t v = SinLut[index];
    return FromRaw(flipVertical ? -v : v);
}

namespace {
// Cos(x) = Sin(x + d) with d chosen so the sum stays near the reduced range.
constexpr fix CosShift(fix x) {
    const std::int64_t d = x.RawValue() > 0 ? -(fix::PI + fix::PI_OVER_2) : fix::PI_OVER_2;
    return x + fix::FromRaw(d);
}
}  // namespace

fix fix::Cos(fix x) { return Sin(CosShift(x)); }
fix fix::FastCos(fix x) { return FastSin(CosShift(x)); }

fix fix::Tan(fix x) {
    std::int64_t c = x.serializedValue % PI;
    bool flip = false;
    if (c < 0) {
        c = -c;
        flip = true;
    }
    if (c > PI_OVER_2) {
        flip = !flip;
        c = PI - c;
    }
    const fix position = FromRaw(c) * LutInterval;
    const fix r = Round(position);
    const fix err = position - r;
    const std::int64_t i = WholePart(r);
    const std::int64_t j = i + Sign(err);
    QOR_ASSERT(i >= 0 && i <= kLastEntry && j >= 0 && j <= kLastEntry, "tangent table index out of range");
    const fix n = FromRaw(TanLut[i]);
    const fix s = FromRaw(TanLut[j]);
    const fix v = n + err * Abs(n - s);
    return flip ? -v : v;
}

fix fix::Acos(fix x) {
    if (x.serializedValue == 0) return PiOver2;
    const fix a = x.serializedValue < 0 ? -x : x;
    if (a >= One) return x.serializedValue > 0 ? Zero : Pi;
    const fix position = FromRaw(a.serializedValue * kLastEntry);
    const fix r = Round(position);
    const fix err = position - r;
    const std::int64_t i = WholePart(r);
    std::int64_t j = i + Sign(err);
    if (j > kLastEntry) j = kLastEntry;
    QOR_ASSERT(i >= 0 && i <= kLastEntry && j >= 0, "arc cosine table index out of range");
    const fix n = FromRaw(AcosLut[i]);
    const fix s = FromRaw(AcosLut[j]);
    const fix v = n - err * Abs(n - s);
    return x.serializedValue < 0 ? Pi - v : v;
}

fix fix::Asin(fix x) { return PiOver2 - Acos(x); }

fix fix::Atan(fix y) { return Atan2(y, One); }

fix fix::Atan2(fix y, fix x) {
    if (x.serializedValue == 0) {
        if (y.serializedValue > 0) return PiOver2;
        if (y.serializedValue == 0) return Zero;
        return -PiOver2;
    }
    constexpr fix k = FromRaw(EN2.serializedValue * 28);  // about 0.28
    const fix z = y / x;
    const fix t = (k * z) * z;
    if (One + t == MaxValue) return y.serializedValue < 0 ? -PiOver2 : PiOver2;
    if (Abs(z) < One) {
        const fix atan = z / (One + t);
        if (x.serializedValue < 0) return y.serializedValue < 0 ? atan - Pi : atan + Pi;
        return atan;
    }
    // z * z wraps once |z| passes about 46341 and the angle would come out as garbage;
    // there the quotient is taken in wider arithmetic. Smaller z keeps the plain form.
    const detail::i128 zz = (static_cast<detail::i128>(z.serializedValue) * z.serializedValue) >> 32;
    fix quotient;
    if (zz > MAX_VALUE - k.serializedValue) {
        const detail::i128 denominator = zz + k.serializedValue;
        const detail::i128 numerator = static_cast<detail::i128>(Magnitude(z.serializedValue)) << 32;
        const auto m = static_cast<std::int64_t>((2 * numerator / denominator + 1) / 2);
        quotient = FromRaw(z.serializedValue < 0 ? -m : m);
    } else {
        quotient = z / (z * z + k);
    }
    const fix atan = PiOver2 - quotient;
    return y.serializedValue < 0 ? atan - Pi : atan;
}

fix fix::Pow(fix value, int exponent) {
    fix result = One;
    if (exponent < 0) {
        if (value == Zero) return PositiveInfinity;
        if (exponent == INT_MIN) {
            // -INT_MIN does not fit: take one factor out first.
            result = One / value;
            exponent = INT_MIN + 1;
        }
        value = One / value;
        exponent = -exponent;
    }
    if (value == Zero) return Zero;
    while (exponent > 0) {
        if (exponent & 1) {
            result = result * value;
            if (exponent == 1) break;
        }
        exponent >>= 1;
        value = value * value;
    }
    return result;
}

fix fix::Pow(fix value, fix exponent) {
    if (exponent == Zero) return One;
    return Pow(value, exponent.AsInt());
}

fix fix::Exp2(fix exponent) {
    if (exponent == Zero) return One;
    if (exponent >= MaxExponentOfTwo) return PositiveInfinity;
    if (exponent < MinExponentOfTwo) return Zero;
    if (exponent < Zero) return One / Exp2(-exponent);
    // 2^whole by a shift, 2^fraction between two table entries 1/55 apart.
    const int whole = exponent.AsInt();
    const fix fraction = BetweenPowEntries(Exp2Lut, FromRaw((exponent.serializedValue & 0xFFFFFFFF) * 55));
    return FromRaw(fraction.serializedValue << whole);
}

fix fix::Exp(fix x) { return Exp2(x * Log2E); }

fix fix::Log2(fix argument) {
    if (argument <= Zero) return NegativeInfinity;
    if (argument < Epsilon) return FromRaw(-0x2000000000);
    if (argument < One) return -Log2(One / argument);
    std::int64_t whole = 0;
    fix a = argument;
    while (a > Two) {
        a = a >> 1;
        whole += ONE;
    }
    // a lies in [1, 2]: log2 between two table entries 1/55 apart.
    return FromRaw(whole) + BetweenPowEntries(Log2Lut, FromRaw((a - One).serializedValue * 55));
}

fix fix::Log(fix x) { return Log2(x) * LN2; }

}  // namespace qor
