#pragma once
// fix: signed 64-bit fixed point with 32 fraction bits, the number type of the
// simulation. Every operation is integer arithmetic with one rounding rule, so
// results are bit-identical on every device and in every replay.
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/errors/assert.h"

namespace qor {

namespace detail {

// The wide integers of exact intermediate results; a compiler extension, so named
// once here and used everywhere else.
__extension__ using i128 = __int128;
__extension__ using u128 = unsigned __int128;

// (hi:lo) / d for a 128-bit numerator whose quotient fits in 64 bits (hi < d).
constexpr std::uint64_t DivWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) {
#if defined(__x86_64__)
    if (!std::is_constant_evaluated()) {
        // One divq: the library call for a 128-bit division costs several times more.
        std::uint64_t q, r;
        __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
        return q;
    }
#endif
    const u128 n = (static_cast<u128>(hi) << 64) | lo;
    return static_cast<std::uint64_t>(n / d);
}

// The signed 128-bit product x * y as its two 64-bit halves.
constexpr void MulWide(std::int64_t x, std::int64_t y, std::uint64_t& lo, std::uint64_t& hi) {
#if defined(__x86_64__)
    if (!std::is_constant_evaluated()) {
        // One imulq straight into rdx:rax: the __int128 form makes GCC add a dead
        // stack store and two register moves to every product.
        __asm__("imulq %3" : "=a"(lo), "=d"(hi) : "a"(x), "rm"(y) : "cc");
        return;
    }
#endif
    const i128 p = static_cast<i128>(x) * y;
    lo = static_cast<std::uint64_t>(p);
    hi = static_cast<std::uint64_t>(p >> 64);
}

}  // namespace detail

class fix {
    // Float inputs: NaN gives 0; a scaled value that overflows to +infinity gives raw MIN;
    // otherwise the exact scaling by 2^32 saturates, then truncates toward zero. Defined
    // ahead of the constructors that use it: clang 14 cannot evaluate it at compile time
    // before its definition.
    template <class F>
    static constexpr std::int64_t FromFloatingRaw(F value) {
        if (value != value) return 0;
        const F scaled = value * static_cast<F>(0x1p32);
        if (scaled > std::numeric_limits<F>::max()) return MIN_VALUE;
        if (scaled >= static_cast<F>(0x1p63)) return MAX_VALUE;
        if (scaled <= static_cast<F>(-0x1p63)) return MIN_VALUE;
        return static_cast<std::int64_t>(scaled);
    }

public:
    // Integer constants of the type.
    static constexpr std::int64_t MAX_VALUE = INT64_MAX;
    static constexpr std::int64_t MIN_VALUE = INT64_MIN;
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
    static constexpr std::int64_t TEN = ONE * 10;
    static constexpr std::int64_t HALF = ONE / 2;
    // Each truncated on its own: PI_TIMES_2 is 2 * PI + 1, and the angle reduction relies on it.
    static constexpr std::int64_t PI_TIMES_2 = 26986075409;
    static constexpr std::int64_t PI = 13493037704;
    static constexpr std::int64_t PI_OVER_2 = 6746518852;
    static constexpr std::int64_t LUT_SIZE = PI_OVER_2 >> 15;

    // The raw value; the number is serializedValue / 2^32.
    std::int64_t serializedValue = 0;

    constexpr fix() = default;
    // Whole numbers convert implicitly (value * 2^32; upper bits of values outside the
    // int range are lost). The raw form needs FromRaw so that an integer is never
    // mistaken for a raw value, and floating point never converts implicitly, so a
    // stray 0.5 cannot silently truncate to 0.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) constexpr fix(T value)
        : serializedValue(
              static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) << 32)) {}
    explicit constexpr fix(float value) : serializedValue(FromFloatingRaw(value)) {}
    explicit constexpr fix(double value) : serializedValue(FromFloatingRaw(value)) {}

    static constexpr fix FromRaw(std::int64_t rawValue) {
        fix f;
        f.serializedValue = rawValue;
        return f;
    }
    static constexpr fix FromInt(int value) { return fix(value); }
    static constexpr fix FromFloat(float value) { return fix(value); }
    static constexpr fix FromDouble(double value) { return fix(value); }
    // (numerator * 2^32) / denominator truncated toward zero; 0 for a zero denominator.
    static constexpr fix FromRational(int numerator, int denominator) {
        if (denominator == 0) return FromRaw(0);
        const std::int64_t n = static_cast<std::int64_t>(numerator) * ONE;
        // -2^63 / -1 does not fit; the quotient wraps.
        if (denominator == -1) return FromRaw(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(n)));
        return FromRaw(n / denominator);
    }

    constexpr std::int64_t RawValue() const { return serializedValue; }

    // Conversions out.
    constexpr float AsFloat() const { return static_cast<float>(serializedValue) * 0x1p-32f; }
    constexpr double AsDouble() const { return static_cast<double>(serializedValue) * 0x1p-32; }
    constexpr std::int64_t AsLong() const { return serializedValue >> 32; }
    constexpr int AsInt() const { return static_cast<int>(serializedValue >> 32); }
    static constexpr float ToFloat(fix value) { return value.AsFloat(); }
    static constexpr int ToInt(fix value) { return value.AsInt(); }
    explicit constexpr operator float() const { return AsFloat(); }
    explicit constexpr operator double() const { return AsDouble(); }
    explicit constexpr operator std::int64_t() const { return AsLong(); }
    explicit constexpr operator int() const { return AsInt(); }

    // Named constants (defined below the class).
    static const fix MaxValue, MinValue, One, Two, Ten, Half, Zero;
    static const fix PositiveInfinity, NegativeInfinity, NaN;
    static const fix EN1, EN2, EN3, EN4, EN5, EN6, EN7, EN8, Epsilon;
    static const fix Log2E, LN2, MaxExponentOfTwo, MinExponentOfTwo;
    static const fix Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Deg2Rad, Rad2Deg, LutInterval;

    // Arithmetic: +, - and * wrap; / rounds to nearest (halves away from zero) and saturates.
    friend constexpr fix operator+(fix x, fix y) { return FromRaw(Wrap(U(x.serializedValue) + U(y.serializedValue))); }
    friend constexpr fix operator-(fix x, fix y) { return FromRaw(Wrap(U(x.serializedValue) - U(y.serializedValue))); }
    friend constexpr fix operator*(fix x, fix y) {
        // floor(x * y / 2^32) modulo 2^64: the middle 64 bits of the exact 128-bit
        // product. Two shifts and an OR are cheaper than a double shift on some cores.
        std::uint64_t lo, hi;
        detail::MulWide(x.serializedValue, y.serializedValue, lo, hi);
        return FromRaw(Wrap((lo >> 32) | (hi << 32)));
    }
    friend constexpr fix operator/(fix x, fix y) {
        const std::int64_t xr = x.serializedValue, yr = y.serializedValue;
        if (yr == 0) return FromRaw(-ONE);
        const bool negative = (xr ^ yr) < 0;
        const std::uint64_t r = Magnitude(xr), d = Magnitude(yr);
        // q = floor(r * 2^33 / d); the numerator has at most 97 bits.
        const std::uint64_t hi = r >> 31, lo = r << 33;
        if (hi >= d) return negative ? MinValueRaw() : MaxValueRaw();
        const std::uint64_t q = detail::DivWide(hi, lo, d);
        const std::uint64_t m = (q >> 1) + (q & 1);
        if (m >> 63) return negative ? MinValueRaw() : MaxValueRaw();
        return FromRaw(negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m));
    }
    // The remainder has the sign of the dividend; % 0 gives the dividend.
    friend constexpr fix operator%(fix x, fix y) {
        const std::int64_t xr = x.serializedValue, yr = y.serializedValue;
        if (yr == 0) return x;
        if (yr == -1) return FromRaw(0);  // also covers MIN % -1, which would trap
        return FromRaw(xr % yr);
    }
    friend constexpr fix operator-(fix x) {
        return x.serializedValue == MIN_VALUE ? MaxValueRaw() : FromRaw(-x.serializedValue);
    }
    friend constexpr fix operator<<(fix x, int n) { return FromRaw(Wrap(U(x.serializedValue) << (n & 63))); }
    friend constexpr fix operator>>(fix x, int n) { return FromRaw(x.serializedValue >> (n & 63)); }

    constexpr fix& operator+=(fix y) { return *this = *this + y; }
    constexpr fix& operator-=(fix y) { return *this = *this - y; }
    constexpr fix& operator*=(fix y) { return *this = *this * y; }
    constexpr fix& operator/=(fix y) { return *this = *this / y; }
    constexpr fix& operator%=(fix y) { return *this = *this % y; }
    constexpr fix& operator<<=(int n) { return *this = *this << n; }
    constexpr fix& operator>>=(int n) { return *this = *this >> n; }

    static constexpr fix FastAdd(fix x, fix y) { return x + y; }
    static constexpr fix FastSub(fix x, fix y) { return x - y; }
    static constexpr fix FastMul(fix x, fix y) { return x * y; }
    static constexpr fix FastMod(fix x, fix y) { return x % y; }
    static constexpr fix Abs(fix x) {
        if (x.serializedValue == MIN_VALUE) return MaxValueRaw();
        return FromRaw(x.serializedValue < 0 ? -x.serializedValue : x.serializedValue);
    }
    // Magnitude modulo 2^64: raw MIN stays MIN.
    static constexpr fix FastAbs(fix x) {
        const std::uint64_t mask = U(x.serializedValue >> 63);
        return FromRaw(Wrap((U(x.serializedValue) ^ mask) - mask));
    }

    // Saturating forms.
    static constexpr fix OverflowAdd(fix x, fix y) {
        const std::int64_t xr = x.serializedValue, yr = y.serializedValue;
        const std::int64_t sum = Wrap(U(xr) + U(yr));
        if (((~(xr ^ yr) & (xr ^ sum)) & MIN_VALUE) != 0) return FromRaw(xr > 0 ? MAX_VALUE : MIN_VALUE);
        return FromRaw(sum);
    }
    static constexpr fix OverflowSub(fix x, fix y) {
        const std::int64_t xr = x.serializedValue, yr = y.serializedValue;
        const std::int64_t diff = Wrap(U(xr) - U(yr));
        if ((((xr ^ yr) & (xr ^ diff)) & MIN_VALUE) != 0) return FromRaw(xr >= 0 ? MAX_VALUE : MIN_VALUE);
        return FromRaw(diff);
    }
    static constexpr fix OverflowMul(fix x, fix y);
    // x + y modulo 2^64; ORs the sign bit of x ^ y ^ (x + y) into overflow.
    static constexpr std::int64_t AddOverflowHelper(std::int64_t x, std::int64_t y, bool& overflow) {
        const std::int64_t sum = Wrap(U(x) + U(y));
        overflow |= ((x ^ y ^ sum) & MIN_VALUE) != 0;
        return sum;
    }

    // Rounding and sign.
    static constexpr fix Floor(fix x) { return FromRaw(Wrap(U(x.serializedValue) & 0xFFFFFFFF00000000ull)); }
    static constexpr fix Ceiling(fix x) {
        const bool hasFraction = (x.serializedValue & 0xFFFFFFFF) != 0;
        return hasFraction ? Floor(x) + FromRaw(ONE) : x;
    }
    // Nearest whole number, ties to even.
    static constexpr fix Round(fix x) {
        const std::uint64_t f = U(x.serializedValue) & 0xFFFFFFFFull;
        const fix i = Floor(x);
        if (f < 0x80000000ull) return i;
        if (f > 0x80000000ull) return i + FromRaw(ONE);
        return (x.serializedValue & ONE) == 0 ? i : i + FromRaw(ONE);
    }
    static constexpr int Sign(fix x) { return x.serializedValue < 0 ? -1 : (x.serializedValue > 0 ? 1 : 0); }

    // Comparison and equality are those of the raw values.
    friend constexpr bool operator==(fix x, fix y) = default;
    friend constexpr std::strong_ordering operator<=>(fix x, fix y) = default;
    constexpr bool Equals(fix other) const { return serializedValue == other.serializedValue; }
    constexpr int CompareTo(fix other) const {
        return serializedValue < other.serializedValue ? -1 : (serializedValue > other.serializedValue ? 1 : 0);
    }
    constexpr int GetHashCode() const {
        return static_cast<int>(static_cast<std::uint32_t>(U(serializedValue) ^ (U(serializedValue) >> 32)));
    }
    static constexpr bool IsNaN(fix x) { return x.serializedValue == MIN_VALUE; }
    static constexpr bool IsInfinity(fix x) {
        return x.serializedValue == MAX_VALUE || x.serializedValue == MIN_VALUE + 1;
    }
    // The shortest text that reads back as AsFloat().
    std::string ToString() const;

    // Bit helpers on unsigned 64-bit integers.
    static constexpr int CountLeadingZeroes(std::uint64_t x) {
        QOR_ASSERT(x != 0, "CountLeadingZeroes needs a non-zero argument");
        return std::countl_zero(x);
    }
    static constexpr bool IsPowerOfTwo(std::uint64_t x) { return std::has_single_bit(x); }

    // Elementary functions, defined in fix_math.cpp. Their results are settled by integer
    // arithmetic and the constant tables alone.
    static fix Sqrt(fix x);  // throws OutOfRangeError for a negative x
    static fix Sin(fix x);
    static fix Cos(fix x);
    static fix FastSin(fix x);
    static fix FastCos(fix x);
    static std::int64_t ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical);
    static fix Tan(fix x);
    static fix Acos(fix x);
    static fix Asin(fix x);
    static fix Atan(fix y);
    static fix Atan2(fix y, fix x);
    static fix Pow(fix value, int exponent);
    static fix Pow(fix value, fix exponent);
    static fix Exp2(fix exponent);
    static fix Exp(fix x);
    static fix Log2(fix argument);
    static fix Log(fix x);

    // The constant lookup tables, written at build time (detail/gen/fix_tables_gen.cpp).
    static constexpr std::size_t EXP2_LUT_SIZE = 56;
    static constexpr std::size_t LOG2_LUT_SIZE = 56;
    static const std::int64_t SinLut[LUT_SIZE];
    static const std::int64_t TanLut[LUT_SIZE];
    static const std::int64_t AcosLut[LUT_SIZE];
    static const std::int64_t Exp2Lut[EXP2_LUT_SIZE];
    static const std::int64_t Log2Lut[LOG2_LUT_SIZE];

private:
    static constexpr std::uint64_t U(std::int64_t v) { return static_cast<std::uint64_t>(v); }
    static constexpr std::int64_t Wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }
    static constexpr std::uint64_t Magnitude(std::int64_t v) { return v < 0 ? 0 - U(v) : U(v); }
    static constexpr fix MaxValueRaw() { return FromRaw(MAX_VALUE - 1); }
    static constexpr fix MinValueRaw() { return FromRaw(MIN_VALUE + 2); }
};

inline constexpr fix fix::MaxValue = fix::FromRaw(fix::MAX_VALUE - 1);
inline constexpr fix fix::MinValue = fix::FromRaw(fix::MIN_VALUE + 2);
inline constexpr fix fix::One = fix::FromRaw(fix::ONE);
inline constexpr fix fix::Two = fix::FromRaw(fix::ONE * 2);
inline constexpr fix fix::Ten = fix::FromRaw(fix::TEN);
inline constexpr fix fix::Half = fix::FromRaw(fix::HALF);
inline constexpr fix fix::Zero = fix::FromRaw(0);
inline constexpr fix fix::PositiveInfinity = fix::FromRaw(fix::MAX_VALUE);
inline constexpr fix fix::NegativeInfinity = fix::FromRaw(fix::MIN_VALUE + 1);
inline constexpr fix fix::NaN = fix::FromRaw(fix::MIN_VALUE);
inline constexpr fix fix::EN1 = fix::One / fix(10);
inline constexpr fix fix::EN2 = fix::One / fix(100);
inline constexpr fix fix::EN3 = fix::One / fix(1000);
inline constexpr fix fix::EN4 = fix::One / fix(10000);
inline constexpr fix fix::EN5 = fix::One / fix(100000);
inline constexpr fix fix::EN6 = fix::One / fix(1000000);
inline constexpr fix fix::EN7 = fix::One / fix(10000000);
inline constexpr fix fix::EN8 = fix::One / fix(100000000);
inline constexpr fix fix::Epsilon = fix::EN3;
inline constexpr fix fix::Log2E = fix::FromRaw(0x0000000171547652);
inline constexpr fix fix::LN2 = fix::FromRaw(0x00000000B17217F7);
inline constexpr fix fix::MaxExponentOfTwo = fix(31);
inline constexpr fix fix::MinExponentOfTwo = fix(-32);
inline constexpr fix fix::Pi = fix::FromRaw(fix::PI);
inline constexpr fix fix::PiOver2 = fix::FromRaw(fix::PI_OVER_2);
inline constexpr fix fix::PiTimes2 = fix::FromRaw(fix::PI_TIMES_2);
inline constexpr fix fix::PiInv = fix::FromRaw(0x00000000517CC1B7);
inline constexpr fix fix::PiOver2Inv = fix::FromRaw(0x00000000A2F9836E);
inline constexpr fix fix::Deg2Rad = fix::Pi / fix(180);
inline constexpr fix fix::Rad2Deg = fix(180) / fix::Pi;
inline constexpr fix fix::LutInterval = fix(205886) / fix::PiOver2;

// Saturating product: the 64-bit assembly of the plain product with its overflow checks.
constexpr fix fix::OverflowMul(fix x, fix y) {
    const std::int64_t xr = x.serializedValue, yr = y.serializedValue;
    const std::uint64_t xlo = U(xr) & 0xFFFFFFFFull, ylo = U(yr) & 0xFFFFFFFFull;
    const std::int64_t xhi = xr >> 32, yhi = yr >> 32;
    const std::uint64_t ll = xlo * ylo;
    const std::int64_t lh = Wrap(xlo * U(yhi));
    const std::int64_t hl = Wrap(U(xhi) * ylo);
    const std::int64_t hh = Wrap(U(xhi) * U(yhi));

    bool overflow = false;
    const std::int64_t s1 = AddOverflowHelper(Wrap(ll >> 32), lh, overflow);
    const std::int64_t s2 = AddOverflowHelper(s1, hl, overflow);
    const std::int64_t sum = AddOverflowHelper(s2, Wrap(U(hh) << 32), overflow);

    const bool sameSign = ((xr ^ yr) & MIN_VALUE) == 0;
    if (sameSign) {
        if (sum < 0 || (overflow && xr > 0)) return MaxValue;
    } else if (sum > 0) {
        return MinValue;
    }
    const std::int64_t top = hh >> 32;
    if (top != 0 && top != -1) return sameSign ? MaxValue : MinValue;
    if (!sameSign) {
        const std::int64_t larger = xr > yr ? xr : yr;
        const std::int64_t smaller = xr > yr ? yr : xr;
        if (sum > smaller && smaller < -ONE && larger > ONE) return MinValue;
    }
    return FromRaw(sum);
}

}  // namespace qor

template <>
struct std::hash<qor::fix> {
    std::size_t operator()(qor::fix x) const noexcept { return static_cast<std::size_t>(x.GetHashCode()); }
};
