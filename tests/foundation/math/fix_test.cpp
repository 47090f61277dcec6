/*
 * Pins the 64-bit fixed-point type fix, which has 32 fractional bits, to exact raw results instead
 * of approximate ones. Most tests build a table of RawCase rows and pass them to ExpectRaw, so a
 * change of a single raw step fails. Multiplication and division are also compared with a
 * reference computed in 128-bit integers. Further tests cover conversions, comparison, hashing and
 * the text reader TryParseFix. The tests share no mutable state and may run in any order.
 */
#include "foundation/math/fix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>

#include "foundation/math/fix_text.h"

namespace qor {
namespace {

// Two overloads let signed samples and unsigned bit patterns both be passed. A plain int literal
// converts equally well to either and would be ambiguous, which is why the tables write
// std::int64_t{1} instead of 1.
constexpr fix R(std::int64_t raw) { return fix::FromRaw(raw); }
constexpr fix R(std::uint64_t raw) { return fix::FromRaw(static_cast<std::int64_t>(raw)); }
// A decimal value, exact when it is a sum of powers of two.
fix D(double v) { return fix(v); }

// The expected raw value is unsigned so that negative results can be written as bit patterns: -1
// is 0xFFFFFFFF00000000, which would be a narrowing error in a signed field.
struct RawCase {
    const char* name;
    fix value;
    std::uint64_t raw;
};

// Compares bits, not numeric closeness, and uses EXPECT so that a failing row does not hide the
// rows after it. The name is what identifies the row in the failure text.
void ExpectRaw(const RawCase& c) {
    EXPECT_EQ(static_cast<std::uint64_t>(c.value.RawValue()), c.raw)
        << c.name << ": got 0x" << std::hex << static_cast<std::uint64_t>(c.value.RawValue());
}

// Catches a constant that drifts from its published raw value (several come from division).
TEST(FixTest, ConstantsHaveTheirRawValues) {
    // These checks run at compile time, so they also require the constants to stay usable in
    // constant expressions.
    static_assert(fix::MAX_VALUE == 0x7FFFFFFFFFFFFFFF);
    static_assert(fix::MIN_VALUE == std::numeric_limits<std::int64_t>::min());
    static_assert(fix::NUM_BITS == 64 && fix::FRACTIONAL_PLACES == 32);
    static_assert(fix::ONE == 4294967296 && fix::TEN == 42949672960 && fix::HALF == 2147483648);
    static_assert(fix::PI_TIMES_2 == 26986075409 && fix::PI == 13493037704 && fix::PI_OVER_2 == 6746518852);
    // The constants are rounded separately: doubling PI gives 26986075408, one raw step below
    // PI_TIMES_2. Deriving one from the other would change results that depend on the last bit.
    static_assert(fix::PI_TIMES_2 != 2 * fix::PI);
    static_assert(fix::LUT_SIZE == 205887);

    // The special values sit at the ends of the raw range: PositiveInfinity is the top value with
    // MaxValue one step below it, and NaN is the bottom value. EN1 is rounded to nearest, since
    // 0.1 * 2^32 is 429496729.6 and the raw value is 429496730.
    const RawCase cases[] = {
        {"MaxValue", fix::MaxValue, 0x7FFFFFFFFFFFFFFE},
        {"MinValue", fix::MinValue, 0x8000000000000002},
        {"One", fix::One, 0x0000000100000000},
        {"Two", fix::Two, 0x0000000200000000},
        {"Ten", fix::Ten, 0x0000000A00000000},
        {"Half", fix::Half, 0x0000000080000000},
        {"Zero", fix::Zero, 0},
        {"PositiveInfinity", fix::PositiveInfinity, 0x7FFFFFFFFFFFFFFF},
        {"NegativeInfinity", fix::NegativeInfinity, 0x8000000000000001},
        {"NaN", fix::NaN, 0x8000000000000000},
        {"EN1", fix::EN1, 0x000000001999999A},
        {"EN2", fix::EN2, 0x00000000028F5C29},
        {"EN3", fix::EN3, 0x0000000000418937},
        {"EN4", fix::EN4, 0x0000000000068DB9},
        {"EN5", fix::EN5, 0x000000000000A7C6},
        {"EN6", fix::EN6, 0x00000000000010C7},
        {"EN7", fix::EN7, 0x00000000000001AD},
        {"EN8", fix::EN8, 0x000000000000002B},
        {"Epsilon", fix::Epsilon, 0x0000000000418937},
        {"Log2E", fix::Log2E, 0x0000000171547652},
        {"LN2", fix::LN2, 0x00000000B17217F7},
        {"MaxExponentOfTwo", fix::MaxExponentOfTwo, 0x0000001F00000000},
        {"MinExponentOfTwo", fix::MinExponentOfTwo, 0xFFFFFFE000000000},
        {"Pi", fix::Pi, 0x00000003243F6A88},
        {"PiOver2", fix::PiOver2, 0x00000001921FB544},
        {"PiTimes2", fix::PiTimes2, 0x00000006487ED511},
        {"PiInv", fix::PiInv, 0x00000000517CC1B7},
        {"PiOver2Inv", fix::PiOver2Inv, 0x00000000A2F9836E},
        {"Deg2Rad", fix::Deg2Rad, 0x000000000477D1A9},
        {"Rad2Deg", fix::Rad2Deg, 0x000000394BB834D1},
        {"LutInterval", fix::LutInterval, 0x0001FFFF19349798},
    };
    for (const auto& c : cases) ExpectRaw(c);
    // The most negative raw values are NaN, NegativeInfinity, MinValue in that order.
    EXPECT_LT(fix::NaN, fix::NegativeInfinity);
    // NaN takes part in the ordering as an ordinary smallest number, unlike a floating-point NaN,
    // for which such a comparison is false.
    EXPECT_LT(fix::NegativeInfinity, fix::MinValue);
    EXPECT_LT(fix::MaxValue, fix::PositiveInfinity);
}

// Catches wrong rounding of the product (it must floor) or a product that traps instead of wrapping.
TEST(FixTest, ArithmeticWrapsAndRounds) {
    // The row raw-1*raw1 separates flooring from truncation: the exact product -1 shifted right by
    // 32 stays -1, where truncation gives 0. For 2^20*2^20 the raw product is 2^104, the shift
    // leaves 2^72, and the low 64 bits are 0. A shift count of 65 acts as 1. Negating NaN gives
    // MaxValue because its true negation does not fit; Abs does the same, while FastAbs returns
    // NaN unchanged.
    const RawCase cases[] = {
        {"1.5*1.5", D(1.5) * D(1.5), 0x240000000},
        {"raw-1*raw1", R(std::int64_t{-1}) * R(std::int64_t{1}), 0xFFFFFFFFFFFFFFFF},
        {"raw1*raw1", R(std::int64_t{1}) * R(std::int64_t{1}), 0},
        {"-2*3", fix(-2) * fix(3), 0xFFFFFFFA00000000},
        {"-0.5*-0.5", D(-0.5) * D(-0.5), 0x40000000},
        {"MaxValue+One", fix::MaxValue + fix::One, 0x80000000FFFFFFFE},
        {"MinValue-One", fix::MinValue - fix::One, 0x7FFFFFFF00000002},
        {"FastAdd", fix::FastAdd(fix(2), fix(3)), 0x500000000},
        {"FastSub", fix::FastSub(fix(2), fix(3)), 0xFFFFFFFF00000000},
        {"FastMul", fix::FastMul(D(1.5), D(1.5)), 0x240000000},
        {"2^20*2^20 wraps", fix(1 << 20) * fix(1 << 20), 0},
        {"shl", fix::One << 3, 0x800000000},
        {"shl wraps count", fix::One << 65, 0x200000000},
        {"shr arithmetic", fix(-4) >> 1, 0xFFFFFFFE00000000},
        {"-x", -fix::One, 0xFFFFFFFF00000000},
        {"-NaN", -fix::NaN, 0x7FFFFFFFFFFFFFFE},
        {"-PositiveInfinity", -fix::PositiveInfinity, 0x8000000000000001},
        {"Abs(-1)", fix::Abs(fix(-1)), 0x100000000},
        {"Abs(NaN)", fix::Abs(fix::NaN), 0x7FFFFFFFFFFFFFFE},
        {"FastAbs(-1)", fix::FastAbs(fix(-1)), 0x100000000},
        {"FastAbs(NaN)", fix::FastAbs(fix::NaN), 0x8000000000000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // The multiplication equals the exact product floored, reduced modulo 2^64.
    const std::int64_t samples[] = {0,
                                    1,
                                    -1,
                                    3,
                                    -7,
                                    0x100000000,
                                    0x7FFFFFFF,
                                    -0x80000001,
                                    0x123456789ABCDEF,
                                    -0x76543210FEDCBA,
                                    fix::MAX_VALUE,
                                    fix::MIN_VALUE};
    // Pairs the samples in both orders, so operands of mixed sign and size also check that
    // swapping them makes no difference.
    for (std::int64_t a : samples) {
        for (std::int64_t b : samples) {
            // One operand is widened before the multiplication; otherwise the product would
            // overflow in 64 bits. The largest magnitude here is 2^126, which fits.
            const detail::i128 exact = static_cast<detail::i128>(a) * b;
            // The right shift of a negative 128-bit value keeps the sign and so rounds toward
            // minus infinity, which gives the floor directly.
            const detail::i128 floored = exact >> 32;
            // The cast keeps the low 64 bits, which is the reduction modulo 2^64.
            EXPECT_EQ((R(a) * R(b)).RawValue(), static_cast<std::int64_t>(floored)) << a << " * " << b;
        }
    }
    // Constant evaluation takes another path than the run-time product; both must agree.
    constexpr std::int64_t ka = 0x123456789ABCDEF, kb = -0x76543210FEDCBA;
    // Declaring the result constexpr forces the product to be evaluated by the compiler.
    constexpr fix atCompileTime = fix::FromRaw(ka) * fix::FromRaw(kb);
    // Reading the operands through volatile keeps the compiler from folding this product, so the
    // run-time path really executes.
    volatile std::int64_t va = ka, vb = kb;
    EXPECT_EQ((R(va) * R(vb)).RawValue(), atCompileTime.RawValue());
    // Agreement of the two paths would not reveal an error they share, so the value is also
    // checked against the 128-bit reference.
    EXPECT_EQ(atCompileTime.RawValue(), static_cast<std::int64_t>((static_cast<detail::i128>(ka) * kb) >> 32));
}

// Catches a division that truncates, forgets the zero-divisor convention or wraps instead of saturating.
TEST(FixTest, DivisionRoundsHalvesAwayAndSaturates) {
    // Halves go away from zero on both sides: raw 1 / 2 is half a step and gives 1, raw -1 / 2
    // gives -1. A zero divisor gives -1 whatever the dividend, 0/0 included. Quotients out of
    // range stop at MaxValue or MinValue, not at the infinities: 2^30 / 0.5 is 2^31, one more than
    // the integer part can hold. NaN is divided as a plain raw number, so NaN/NaN is 1.
    const RawCase cases[] = {
        {"1/3", fix(1) / fix(3), 0x55555555},
        {"2/3", fix(2) / fix(3), 0xAAAAAAAB},
        {"-1/3", fix(-1) / fix(3), 0xFFFFFFFFAAAAAAAB},
        {"1/-3", fix(1) / fix(-3), 0xFFFFFFFFAAAAAAAB},
        {"-2/-3", fix(-2) / fix(-3), 0xAAAAAAAB},
        {"raw1/2", R(std::int64_t{1}) / fix(2), 1},
        {"raw-1/2", R(std::int64_t{-1}) / fix(2), 0xFFFFFFFFFFFFFFFF},
        {"7/2", fix(7) / fix(2), 0x380000000},
        {"1/0", fix(1) / fix(0), 0xFFFFFFFF00000000},
        {"0/0", fix(0) / fix(0), 0xFFFFFFFF00000000},
        {"-5/0", fix(-5) / fix(0), 0xFFFFFFFF00000000},
        {"MaxValue/0", fix::MaxValue / fix(0), 0xFFFFFFFF00000000},
        {"2^30/0.5", fix(1 << 30) / fix::Half, 0x7FFFFFFFFFFFFFFE},
        {"-2^30/0.5", fix(-(1 << 30)) / fix::Half, 0x8000000000000002},
        {"NaN/raw1", fix::NaN / R(std::int64_t{1}), 0x8000000000000002},
        {"NaN/-One", fix::NaN / fix(-1), 0x7FFFFFFFFFFFFFFE},
        {"NaN/NaN", fix::NaN / fix::NaN, 0x100000000},
        {"raw1/MaxValue", R(std::int64_t{1}) / fix::MaxValue, 0},
        {"MaxValue/MaxValue", fix::MaxValue / fix::MaxValue, 0x100000000},
        {"0/5", fix(0) / fix(5), 0},
        {"1/raw16", fix(1) / R(std::int64_t{16}), 0x1000000000000000},
        {"compound",
         [] {
             // The lambda turns the compound assignment into a single expression that fits in a
             // table row; 3 / 4 is 0.75, raw 0xC0000000.
             fix v = fix(3);
             v /= fix(4);
             return v;
         }(),
         0xC0000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // Against the exact quotient rounded half away from zero, for divisors with and without low zero nibbles.
    const std::int64_t samples[] = {1,
                                    -1,
                                    3,
                                    16,
                                    -256,
                                    0x100000000,
                                    0x7FFFFFFF,
                                    0x123456789,
                                    -0x98765432100,
                                    0x10000000000000,
                                    fix::MAX_VALUE,
                                    fix::MIN_VALUE + 1,
                                    0x3FFFFFFFFFFF};
    // The samples must not contain zero, because the reference below divides by the magnitude of
    // b. The zero-divisor result is covered by the table above.
    for (std::int64_t a : samples) {
        for (std::int64_t b : samples) {
            // Scales by multiplying, since a left shift of a negative value was undefined before
            // C++20. The result stays within 2^95 in magnitude.
            const detail::i128 num = static_cast<detail::i128>(a) * (static_cast<detail::i128>(1) << 32);
            // The rounding is done on magnitudes and the sign is put back afterwards; that is what
            // sends halves away from zero for negative quotients too.
            detail::i128 n = num < 0 ? -num : num;
            const detail::i128 d = b < 0 ? -static_cast<detail::i128>(b) : b;
            // Rounds to nearest in integers. For n / d = 2.5 the doubled quotient is 5 and (5 + 1)
            // / 2 is 3; for 2.25 it is 4 and (4 + 1) / 2 is 2.
            detail::i128 m = (2 * n / d + 1) / 2;
            const bool neg = (a < 0) != (b < 0);
            std::int64_t want;
            // The limit is 2^63 for both signs, so a quotient of exactly -2^63 saturates although
            // 64 bits could hold it. A magnitude of 2^63 - 1 passes through, so MAX_VALUE divided
            // by One keeps the raw value of PositiveInfinity.
            if (m >= (static_cast<detail::i128>(1) << 63)) {
                // These are the raw values of MinValue and MaxValue, which lie just inside the
                // special values.
                want = neg ? fix::MIN_VALUE + 2 : fix::MAX_VALUE - 1;
            } else {
                want = static_cast<std::int64_t>(neg ? -m : m);
            }
            EXPECT_EQ((R(a) / R(b)).RawValue(), want) << a << " / " << b;
        }
    }
}

// Catches a remainder with the divisor's sign, a trap on MIN % -1, or a zero-divisor trap.
TEST(FixTest, RemainderHasTheSignOfTheDividend) {
    // The remainder follows the dividend: -5.5 % 2 is -1.5, not 0.5. A zero divisor returns the
    // dividend unchanged, unlike division, which gives -1. The smallest 64-bit integer % -1
    // overflows in plain C++, so that pair has to yield 0 by another route.
    const RawCase cases[] = {
        {"5%0", fix(5) % fix(0), 0x500000000},
        {"-5.5%2", D(-5.5) % fix(2), 0xFFFFFFFE80000000},
        {"5.5%-2", D(5.5) % fix(-2), 0x180000000},
        {"7%2.5", fix(7) % D(2.5), 0x200000000},
        {"MIN%raw-1", fix::NaN % R(std::int64_t{-1}), 0},
        {"FastMod", fix::FastMod(D(-5.5), fix(2)), 0xFFFFFFFE80000000},
    };
    for (const auto& c : cases) ExpectRaw(c);
}

// Catches saturation on the wrong side or saturation where the plain sum is representable.
TEST(FixTest, SaturatingForms) {
    // The saturation limits differ by operation. OverflowAdd and OverflowSub stop at the raw
    // extremes, which are PositiveInfinity and NaN, while OverflowMul stops at MaxValue and
    // MinValue. In OverflowSub(0, NaN) the exact result is 2^63, one step too large, so it ends at
    // the top.
    const RawCase cases[] = {
        {"OverflowAdd(MaxValue,One)", fix::OverflowAdd(fix::MaxValue, fix::One), 0x7FFFFFFFFFFFFFFF},
        {"OverflowAdd(MinValue,-One)", fix::OverflowAdd(fix::MinValue, fix(-1)), 0x8000000000000000},
        {"OverflowAdd(1,2)", fix::OverflowAdd(fix(1), fix(2)), 0x300000000},
        {"OverflowAdd(MaxValue,-One)", fix::OverflowAdd(fix::MaxValue, fix(-1)), 0x7FFFFFFEFFFFFFFE},
        {"OverflowSub(MinValue,One)", fix::OverflowSub(fix::MinValue, fix::One), 0x8000000000000000},
        {"OverflowSub(MaxValue,-One)", fix::OverflowSub(fix::MaxValue, fix(-1)), 0x7FFFFFFFFFFFFFFF},
        {"OverflowSub(0,NaN)", fix::OverflowSub(fix(0), fix::NaN), 0x7FFFFFFFFFFFFFFF},
        {"OverflowSub(5,3)", fix::OverflowSub(fix(5), fix(3)), 0x200000000},
        {"OverflowMul(1.5,1.5)", fix::OverflowMul(D(1.5), D(1.5)), 0x240000000},
        {"OverflowMul(-1.5,1.5)", fix::OverflowMul(D(-1.5), D(1.5)), 0xFFFFFFFDC0000000},
        {"OverflowMul(2^20,2^20)", fix::OverflowMul(fix(1 << 20), fix(1 << 20)), 0x7FFFFFFFFFFFFFFE},
        {"OverflowMul(-2^20,2^20)", fix::OverflowMul(fix(-(1 << 20)), fix(1 << 20)), 0x8000000000000002},
        {"OverflowMul(-2^20,-2^20)", fix::OverflowMul(fix(-(1 << 20)), fix(-(1 << 20))), 0x7FFFFFFFFFFFFFFE},
        {"OverflowMul(2^16,2^14)", fix::OverflowMul(fix(1 << 16), fix(1 << 14)), 0x4000000000000000},
        {"OverflowMul(MaxValue,0)", fix::OverflowMul(fix::MaxValue, fix(0)), 0},
        {"OverflowMul(-3,0.5)", fix::OverflowMul(fix(-3), fix::Half), 0xFFFFFFFE80000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // The caller has to clear the flag before the first use, because the helper does not reset it.
    // One flag can therefore cover a whole chain of sums.
    bool overflow = false;
    EXPECT_EQ(fix::AddOverflowHelper(1, 2, overflow), 3);
    EXPECT_FALSE(overflow);
    // The helper returns the wrapped sum and reports the overflow through the flag; saturating is
    // left to its caller.
    EXPECT_EQ(fix::AddOverflowHelper(fix::MAX_VALUE, 1, overflow), fix::MIN_VALUE);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(fix::AddOverflowHelper(1, 1, overflow), 2);
    EXPECT_TRUE(overflow) << "the flag is only ever ORed";
}

// Catches rounding toward zero where the value must go down, and ties that do not go to even.
TEST(FixTest, RoundingAndSign) {
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0. Flooring works on
    // the raw value, so -0.5 (0xFFFFFFFF80000000) loses its low 32 bits and becomes -1. Near the
    // top, rounding up needs 2^31, which does not fit and wraps to the lowest raw value instead of
    // saturating.
    const RawCase cases[] = {
        {"Round(0.5)", fix::Round(D(0.5)), 0},
        {"Round(1.5)", fix::Round(D(1.5)), 0x200000000},
        {"Round(2.5)", fix::Round(D(2.5)), 0x200000000},
        {"Round(-0.5)", fix::Round(D(-0.5)), 0},
        {"Round(-1.5)", fix::Round(D(-1.5)), 0xFFFFFFFE00000000},
        {"Round(2.75)", fix::Round(D(2.75)), 0x300000000},
        {"Round(-2.25)", fix::Round(D(-2.25)), 0xFFFFFFFE00000000},
        {"Round(PositiveInfinity) wraps", fix::Round(fix::PositiveInfinity), 0x8000000000000000},
        {"Floor(-0.5)", fix::Floor(D(-0.5)), 0xFFFFFFFF00000000},
        {"Floor(1.75)", fix::Floor(D(1.75)), 0x100000000},
        {"Ceiling(-0.5)", fix::Ceiling(D(-0.5)), 0},
        {"Ceiling(0.25)", fix::Ceiling(D(0.25)), 0x100000000},
        {"Ceiling(3)", fix::Ceiling(fix(3)), 0x300000000},
        {"Ceiling(MaxValue) wraps", fix::Ceiling(fix::MaxValue), 0x8000000000000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    EXPECT_EQ(fix::Sign(fix(-3)), -1);
    EXPECT_EQ(fix::Sign(fix(0)), 0);
    // One raw step is enough for a positive sign, although Floor or Round would turn it into 0.
    EXPECT_EQ(fix::Sign(R(std::int64_t{1})), 1);
    // Conversion to an integer floors, so -0.5 becomes -1 where a C++ cast from double would give
    // 0.
    EXPECT_EQ(D(-0.5).AsInt(), -1);
    EXPECT_EQ(D(-0.5).AsLong(), -1);
    EXPECT_EQ(fix::ToInt(D(2.75)), 2);
}

// Catches conversions that round instead of truncating, or give infinities the wrong raw value.
TEST(FixTest, ConversionsFromFloatingPoint) {
    const float inf = std::numeric_limits<float>::infinity();
    const double dinf = std::numeric_limits<double>::infinity();
    // Fractions are cut toward zero: -2^-33 gives 0, and 0.1 gives 0x19999999, one step below EN1.
    // Finite values out of range saturate at the raw extremes, but an infinity of either sign
    // gives the lowest raw value. The scaling by 2^32 happens in the source type, so 2^96 as a
    // float becomes 2^128, overflows to infinity and lands at the bottom, while 2^95 still
    // saturates at the top.
    const RawCase cases[] = {
        {"1.5f", fix(1.5f), 0x180000000},
        {"-1.5f", fix(-1.5f), 0xFFFFFFFE80000000},
        {"2^-33 f", fix(0x1p-33f), 0},
        {"-2^-33 f", fix(-0x1p-33f), 0},
        {"2^-32 f", fix::FromFloat(0x1p-32f), 1},
        {"0.1 double", fix(0.1), 0x19999999},
        {"0.1f", fix(0.1f), 0x199999A0},
        {"-0.1 double", fix(-0.1), 0xFFFFFFFFE6666667},
        {"2147483648f", fix(2147483648.0f), 0x7FFFFFFFFFFFFFFF},
        {"2147483648 double", fix(2147483648.0), 0x7FFFFFFFFFFFFFFF},
        {"largest below 2^31 double", fix(2147483647.75), 0x7FFFFFFFC0000000},
        {"-2147483648 double", fix(-2147483648.0), 0x8000000000000000},
        {"-1e10f", fix(-1e10f), 0x8000000000000000},
        {"-1e10", fix(-1e10), 0x8000000000000000},
        {"+inf f", fix(inf), 0x8000000000000000},
        {"-inf f", fix(-inf), 0x8000000000000000},
        {"+inf", fix(dinf), 0x8000000000000000},
        {"-inf", fix(-dinf), 0x8000000000000000},
        {"2^96 f scales to infinity", fix(0x1p96f), 0x8000000000000000},
        {"2^95 f", fix(0x1p95f), 0x7FFFFFFFFFFFFFFF},
        {"2^992 scales to infinity", fix(0x1p992), 0x8000000000000000},
        {"2^991", fix(0x1p991), 0x7FFFFFFFFFFFFFFF},
        {"NaN f", fix(std::numeric_limits<float>::quiet_NaN()), 0},
        {"NaN", fix(std::numeric_limits<double>::quiet_NaN()), 0},
    };
    for (const auto& c : cases) ExpectRaw(c);
}

// Catches integer conversions that forget the scaling, or raw construction that scales.
TEST(FixTest, IntegerConversionsAndRawAccess) {
    // A 64-bit integer keeps just its low 32 bits as the integer part: 2^32 + 5 becomes 5, and
    // 2^31 becomes the lowest raw value. FromRational truncates, so 2/3 ends in A where the
    // division operator gives B, and its zero denominator yields 0 instead of -1.
    const RawCase cases[] = {
        {"int 3", fix(3), 0x300000000},
        {"FromInt(-1)", fix::FromInt(-1), 0xFFFFFFFF00000000},
        {"long 2^31 loses upper bits", fix(std::int64_t{1} << 31), 0x8000000000000000},
        {"long 2^32+5 loses upper bits", fix((std::int64_t{1} << 32) + 5), 0x500000000},
        {"FromRaw", fix::FromRaw(12345), 12345},
        {"FromRational(2,3)", fix::FromRational(2, 3), 0xAAAAAAAA},
        {"FromRational(-2,3)", fix::FromRational(-2, 3), 0xFFFFFFFF55555556},
        {"FromRational(5,0)", fix::FromRational(5, 0), 0},
        {"FromRational(MIN,-1)", fix::FromRational(std::numeric_limits<int>::min(), -1), 0x8000000000000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    EXPECT_EQ(fix(1.5f).AsFloat(), 1.5f);
    EXPECT_EQ(fix::ToFloat(R(std::int64_t{1})), 0x1p-32f);
    // Nearest float to the raw integer: 2^24 + 1 raw steps round to even.
    EXPECT_EQ(R(std::int64_t{(1 << 24) + 1}).AsFloat(), 0x1p-8f);
    // A double holds 53 significant bits, so this 29-bit raw value converts without rounding and
    // can be compared exactly.
    EXPECT_EQ(fix::EN1.AsDouble(), 0x1999999A * 0x1p-32);
    EXPECT_EQ(static_cast<double>(fix(-3)), -3.0);
    EXPECT_EQ(fix(-3).AsLong(), -3);
    // The infinities get no special treatment here: the result is simply the upper 32 bits of the
    // raw value.
    EXPECT_EQ(static_cast<int>(fix::PositiveInfinity), 0x7FFFFFFF);
}

// Catches comparisons or hashing that do not follow the raw value.
TEST(FixTest, ComparisonEqualityHashAndText) {
    EXPECT_TRUE(fix(1) == fix::One);
    EXPECT_TRUE(fix(1) != fix(2));
    EXPECT_TRUE(fix::NaN < fix::MinValue);
    EXPECT_TRUE(fix(-1) <= fix(-1));
    EXPECT_TRUE(fix(2) > fix::One && fix(2) >= fix::Two);
    EXPECT_TRUE(fix::One.Equals(fix(1)));
    EXPECT_EQ(fix(1).CompareTo(fix(2)), -1);
    EXPECT_EQ(fix(2).CompareTo(fix(2)), 0);
    EXPECT_EQ(fix(3).CompareTo(fix(2)), 1);

    // The hash is the upper half of the raw value XOR the lower half: for One 1 ^ 0 is 1, and for
    // 0x0000000500000003 it is 5 ^ 3 = 6. Small whole numbers therefore hash to themselves.
    EXPECT_EQ(fix::One.GetHashCode(), 1);
    EXPECT_EQ(fix(-1).GetHashCode(), -1);
    EXPECT_EQ(R(std::int64_t{0x0000000500000003}).GetHashCode(), 6);
    // Needs both a std::hash specialization and equality for fix; the second fix(1) must be
    // recognised as a duplicate.
    std::unordered_set<fix> set{fix(1), fix(2), fix(1)};
    EXPECT_EQ(set.size(), 2u);

    EXPECT_TRUE(fix::IsNaN(fix::NaN));
    EXPECT_FALSE(fix::IsNaN(fix::MinValue));
    EXPECT_TRUE(fix::IsInfinity(fix::PositiveInfinity));
    EXPECT_TRUE(fix::IsInfinity(fix::NegativeInfinity));
    EXPECT_FALSE(fix::IsInfinity(fix::MaxValue));

    EXPECT_EQ(fix(1).ToString(), "1");
    EXPECT_EQ(fix(-2.5).ToString(), "-2.5");
    // The raw value of EN1 is slightly above 0.1, so the text has to be rounded to a short decimal
    // instead of listing the exact fraction.
    EXPECT_EQ(fix::EN1.ToString(), "0.1");
    EXPECT_EQ(fix(0).ToString(), "0");

    EXPECT_EQ(fix::CountLeadingZeroes(1), 63);
    EXPECT_EQ(fix::CountLeadingZeroes(~std::uint64_t{0}), 0);
    EXPECT_TRUE(fix::IsPowerOfTwo(std::uint64_t{1} << 40));
    // Zero needs its own condition, because the usual test x & (x - 1) == 0 accepts it.
    EXPECT_FALSE(fix::IsPowerOfTwo(0));
    EXPECT_FALSE(fix::IsPowerOfTwo(6));
}

// Catches a reader that takes blanks or trailing characters, or wraps a value
// past the range instead of refusing it.
TEST(FixTextTest, TryParseFixTakesOneNumeralOfTheRange) {
    // Text is rounded to nearest, so "0.1" gives 429496730, one step more than fix(0.1). A value
    // of 2^31 is refused here, whereas the conversion from double saturates; -2^31 is accepted
    // because its raw value just fits.
    const struct {
        const char* text;
        bool ok;
        std::int64_t raw;
    } cases[] = {
        {"0.1", true, 429496730}, {"-0.5", true, -(std::int64_t{1} << 31)},
        {"0x1p-32", true, 1},     {"2147483647", true, std::int64_t{2147483647} << 32},
        {"2147483648", false, 0}, {"-2147483648", true, std::numeric_limits<std::int64_t>::min()},
        {"1e10", false, 0},       {" 1", false, 0},
        {"1 ", false, 0},         {"1.5x", false, 0},
        {"", false, 0},           {".", false, 0},
    };
    for (const auto& c : cases) {
        // Starts from a recognisable value so that the check below can show that a refused text
        // leaves the output untouched.
        fix out = fix(7);
        EXPECT_EQ(TryParseFix(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out.RawValue(), c.ok ? c.raw : fix(7).RawValue()) << c.text;
    }
    // Two hundred digits are far beyond the range and must be refused like any other value that
    // does not fit.
    const std::string longText(200, '1');
    fix out;
    EXPECT_FALSE(TryParseFix(longText, out));
    // A view into a longer text is read only up to its end.
    EXPECT_TRUE(TryParseFix(std::string_view("0.25999", 4), out));
    // Reading past the view would give 0.25999; the exact comparison with a quarter rules that
    // out.
    EXPECT_EQ(out, fix::One / fix(4));
}

}  // namespace
}  // namespace qor
