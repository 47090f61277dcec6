#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

constexpr fix R(std::uint64_t raw) { return fix::FromRaw(static_cast<std::int64_t>(raw)); }
constexpr std::uint64_t Raw(fix x) { return static_cast<std::uint64_t>(x.RawValue()); }

struct RawCase {
    const char* name;
    fix value;
    std::uint64_t raw;
};

void ExpectRaw(const RawCase& c) { EXPECT_EQ(Raw(c.value), c.raw) << c.name << ": got 0x" << std::hex << Raw(c.value); }

// zlib's CRC-32 over the entries as little-endian 64-bit integers.
std::uint32_t Crc32(const std::int64_t* entries, std::size_t count) {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        const auto v = static_cast<std::uint64_t>(entries[i]);
        for (int b = 0; b < 8; ++b) crc = table[(crc ^ (v >> (8 * b))) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

// Catches a table that differs in any entry from the published one (generator drift, wrong rule).
TEST(FixMathTest, LookupTablesMatchTheirChecksumsAndTellingEntries) {
    struct Table {
        const char* name;
        const std::int64_t* entries;
        std::size_t count;
        std::uint32_t crc;
    };
    const Table tables[] = {
        {"SinLut", fix::SinLut, fix::LUT_SIZE, 0xF8C52D84},
        {"TanLut", fix::TanLut, fix::LUT_SIZE, 0x3926769C},
        {"AcosLut", fix::AcosLut, fix::LUT_SIZE, 0x150CD908},
        {"Exp2Lut", fix::Exp2Lut, fix::EXP2_LUT_SIZE, 0x265D1A1B},
        {"Log2Lut", fix::Log2Lut, fix::LOG2_LUT_SIZE, 0xA49662D8},
    };
    for (const auto& t : tables) EXPECT_EQ(Crc32(t.entries, t.count), t.crc) << t.name;

    struct Entry {
        const std::int64_t* table;
        std::size_t index;
        std::uint64_t raw;
    };
    const Entry entries[] = {
        {fix::SinLut, 0, 0},
        {fix::SinLut, 1, 0x8000},
        {fix::SinLut, 102943, 0xB504F333},
        {fix::SinLut, 205885, 0xFFFFFFFF},
        {fix::SinLut, 205886, 0x100000000},
        {fix::TanLut, 1, 0x8000},
        {fix::TanLut, 205885, 0x1FFFF19342BB8},
        {fix::TanLut, 205886, 0x7FFFFFFFFFFFFFFF},
        {fix::AcosLut, 0, 0x1921FB544},
        {fix::AcosLut, 1, 0x1921F63C7},
        {fix::AcosLut, 205885, 0xCBA596},
        {fix::AcosLut, 205886, 0},
        {fix::Exp2Lut, 0, 0x100000000},
        {fix::Exp2Lut, 1, 0x1033F27C6},
        {fix::Exp2Lut, 55, 0x200000000},
        {fix::Log2Lut, 0, 0},
        {fix::Log2Lut, 1, 0x6A79F3A},
        {fix::Log2Lut, 55, 0x100000000},
    };
    for (const auto& e : entries) {
        EXPECT_EQ(static_cast<std::uint64_t>(e.table[e.index]), e.raw) << "entry " << e.index;
    }
}

// The square root as the algorithm states it, step by step in wrapping unsigned
// 64-bit arithmetic; kept apart from the library's own copy on purpose.
std::uint64_t DigitByDigitRoot(std::uint64_t rem) {
    std::uint64_t res = 0, bit = std::uint64_t{1} << 62;
    while (bit > rem) bit >>= 2;
    for (int pass = 1; pass <= 2; ++pass) {
        while (bit != 0) {
            if (rem >= res + bit) {
                rem -= res + bit;
                res = (res >> 1) + bit;
            } else {
                res >>= 1;
            }
            bit >>= 2;
        }
        if (pass == 1) {
            if (rem > 0xFFFFFFFFull) {
                rem = ((rem - res) << 32) - 0x80000000ull;
                res = (res << 32) + 0x80000000ull;
            } else {
                rem <<= 32;
                res <<= 32;
            }
            bit = std::uint64_t{1} << 30;
        }
    }
    if (rem > res) ++res;
    return res;
}

// Catches a square root that truncates instead of rounding, or a fast road that differs from the rule.
TEST(FixMathTest, SqrtRoundsToNearestAndRejectsNegatives) {
    const RawCase cases[] = {
        {"Sqrt(One)", fix::Sqrt(fix::One), 0x100000000},
        {"Sqrt(Two)", fix::Sqrt(fix::Two), 0x16A09E668},
        {"Sqrt(4)", fix::Sqrt(fix(4)), 0x200000000},
        {"Sqrt(raw1)", fix::Sqrt(R(1)), 0x10000},
        {"Sqrt(PositiveInfinity)", fix::Sqrt(fix::PositiveInfinity), 0xB504F333F9DE},
        {"Sqrt(Zero)", fix::Sqrt(fix::Zero), 0},
        {"Sqrt(0.25)", fix::Sqrt(fix(0.25)), 0x80000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    try {
        fix::Sqrt(R(~std::uint64_t{0}));
        ADD_FAILURE() << "raw -1 must raise";
    } catch (const OutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "Negative value passed to Sqrt");
    }
    EXPECT_EQ(test::ThrownMessage<OutOfRangeError>([] { fix::Sqrt(fix::NaN); }), "Negative value passed to Sqrt");

    // Every bit equals the digit-by-digit root: powers of two and their neighbours, then random raws.
    std::vector<std::uint64_t> raws;
    for (int k = 0; k < 63; ++k) {
        for (std::int64_t d = -2; d <= 2; ++d) {
            const std::int64_t v = (std::int64_t{1} << k) + d;
            if (v >= 0) raws.push_back(static_cast<std::uint64_t>(v));
        }
    }
    for (std::uint64_t s = 1; s < (1u << 20); s += 7919) {
        raws.push_back(s * s);  // perfect squares and the values beside them
        raws.push_back(s * s - 1);
        raws.push_back(s * s + s);
        raws.push_back(s * s + s + 1);
    }
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 20000; ++i) raws.push_back(rng() >> (1 + rng() % 63));
    for (std::uint64_t raw : raws) {
        ASSERT_EQ(Raw(fix::Sqrt(R(raw))), DigitByDigitRoot(raw)) << "raw 0x" << std::hex << raw;
    }
}

// Catches a fast road that rounds large raws (2^62 and above) as the exact root where
// the algorithm's first-pass remainder no longer fits its shift and it rounds lower.
TEST(FixMathTest, SqrtOfLargeRawsKeepsTheAlgorithmsBits) {
    struct Case {
        std::uint64_t raw, root;
    };
    const Case cases[] = {
        {0x784b02e97382643f, 0xaf7c2dd7c724},  // the exact rounded root is ...725
        {0x62fed525cc565bc8, 0x9f31bf2dee46}, {0x74c922da0fe6ab3b, 0xace86b0bceb0},
        {0x7b2455d54f42b883, 0xb18d0a37b8bf}, {0x7FFFFFFFFFFFFFFF, 0xB504F333F9DE},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(DigitByDigitRoot(c.raw), c.root) << "transcription, raw 0x" << std::hex << c.raw;
        EXPECT_EQ(Raw(fix::Sqrt(R(c.raw))), c.root) << "raw 0x" << std::hex << c.raw;
    }

    const auto check = [](std::uint64_t raw) {
        ASSERT_EQ(Raw(fix::Sqrt(R(raw))), DigitByDigitRoot(raw)) << "raw 0x" << std::hex << raw;
    };
    for (std::uint64_t raw = (std::uint64_t{1} << 62) - 64; raw < (std::uint64_t{1} << 62) + 64; ++raw) check(raw);
    for (std::uint64_t raw = fix::MAX_VALUE - 64; raw < fix::MAX_VALUE; ++raw) check(raw);

    std::mt19937_64 rng(20240611);
    // Uniform raws of the upper quarter of the range.
    for (int i = 0; i < 2'000'000; ++i) check((rng() >> 2) | (std::uint64_t{1} << 62));
    // For roots s of that range: the smallest raws whose n = raw * 2^32 reaches s^2 and
    // s^2 + s, where the floor and the rounding of the root turn, and their neighbours.
    constexpr std::uint64_t lowRoot = std::uint64_t{1} << 47, highRoot = 0xB504F333F9DE;
    for (int i = 0; i < 400'000; ++i) {
        const std::uint64_t root = lowRoot + rng() % (highRoot - lowRoot);
        const detail::u128 sq = static_cast<detail::u128>(root) * root;
        for (const detail::u128 turn : {sq, sq + root}) {
            const auto raw = static_cast<std::uint64_t>((turn + 0xFFFFFFFFu) >> 32);
            for (std::uint64_t r : {raw - 1, raw, raw + 1}) {
                if (r <= static_cast<std::uint64_t>(fix::MAX_VALUE)) check(r);
            }
        }
    }
}

// Catches a wrong angle reduction (it depends on PI_TIMES_2 being 2*PI + 1), a wrong table index or a lost sign.
TEST(FixMathTest, SineAndCosineTakeTheNearestEntry) {
    const fix sinOne = fix::Sin(fix::One);
    const RawCase cases[] = {
        {"Sin(0)", fix::Sin(fix::Zero), 0},
        {"Sin(PiOver2)", fix::Sin(fix::PiOver2), 0x100000000},
        {"Sin(Pi)", fix::Sin(fix::Pi), 0},
        {"Sin(-PiOver2)", fix::Sin(-fix::PiOver2), 0xFFFFFFFF00000000},
        {"Cos(0)", fix::Cos(fix::Zero), 0x100000000},
        {"Cos(Pi)", fix::Cos(fix::Pi), 0xFFFFFFFF00000000},
        {"Sin(1)", sinOne, 0xD76A9DA9},
        {"Sin(-1)", fix::Sin(-fix::One), Raw(-sinOne)},
        {"FastSin(1)", fix::FastSin(fix::One), 0xD76AE2D1},
        {"Sin(1 + 2Pi)", fix::Sin(fix::One + fix::PiTimes2), 0xD76A9DA9},
        {"Sin(1 - 2Pi)", fix::Sin(fix::One - fix::PiTimes2), 0xD76A9DA9},
        {"Sin(-PiTimes2)", fix::Sin(-fix::PiTimes2), 0},
        {"Cos(-1) = Cos(1)", fix::Cos(-fix::One), Raw(fix::Cos(fix::One))},
        {"FastCos(0)", fix::FastCos(fix::Zero), 0x100000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // Extreme angles reduce without leaving the table.
    for (fix x : {fix::MaxValue, fix::MinValue, fix::NaN, fix::PositiveInfinity, fix(-1000000)}) {
        EXPECT_LE(fix::Abs(fix::Sin(x)), fix::One);
        EXPECT_LE(fix::Abs(fix::Cos(x)), fix::One);
        EXPECT_LE(fix::Abs(fix::FastSin(x)), fix::One);
        EXPECT_LE(fix::Abs(fix::FastCos(x)), fix::One);
    }

    bool flipHorizontal = true, flipVertical = true;
    EXPECT_EQ(fix::ClampSinValue(fix::One.RawValue(), flipHorizontal, flipVertical), fix::ONE);
    EXPECT_FALSE(flipHorizontal);
    EXPECT_FALSE(flipVertical);
    EXPECT_EQ(fix::ClampSinValue(fix::PI + fix::PI_OVER_2 + 5, flipHorizontal, flipVertical), 5);
    EXPECT_TRUE(flipHorizontal);
    EXPECT_TRUE(flipVertical);
    // A negative whole turn lands on PI_TIMES_2 before the mirrors: both flips, reduced angle 1.
    EXPECT_EQ(fix::ClampSinValue(-fix::PI_TIMES_2, flipHorizontal, flipVertical), 1);
    EXPECT_FALSE(flipHorizontal);
    EXPECT_TRUE(flipVertical);
}

// Catches interpolation toward the wrong neighbour, a table read past its end, or a lost mirror.
TEST(FixMathTest, TangentAndArcFunctions) {
    const RawCase cases[] = {
        {"Tan(0)", fix::Tan(fix::Zero), 0},
        {"Tan(1)", fix::Tan(fix::One), 0x18EB245CB},
        {"Tan(-1)", fix::Tan(-fix::One), Raw(-fix::FromRaw(0x18EB245CB))},
        {"Tan(PiOver2)", fix::Tan(fix::PiOver2), 0x7FFFFFFF8001FFFE},
        {"Tan(1 + Pi)", fix::Tan(fix::One + fix::Pi), Raw(fix::Tan(fix::One))},
        {"Acos(0)", fix::Acos(fix::Zero), Raw(fix::PiOver2)},
        {"Acos(1)", fix::Acos(fix::One), 0},
        {"Acos(-1)", fix::Acos(-fix::One), Raw(fix::Pi)},
        {"Acos(0.5)", fix::Acos(fix::Half), 0x10C152382},
        {"Acos(-0.5)", fix::Acos(-fix::Half), Raw(fix::Pi - fix::FromRaw(0x10C152382))},
        {"Acos(2)", fix::Acos(fix::Two), 0},
        {"Acos(-2)", fix::Acos(-fix::Two), Raw(fix::Pi)},
        {"Acos(NaN)", fix::Acos(fix::NaN), Raw(fix::Pi)},
        {"Acos(1 - raw1)", fix::Acos(fix::One - R(1)), 0x280},
        {"Asin(1)", fix::Asin(fix::One), Raw(fix::PiOver2)},
        {"Asin(0)", fix::Asin(fix::Zero), 0},
        {"Atan2(0,0)", fix::Atan2(fix::Zero, fix::Zero), 0},
        {"Atan2(1,0)", fix::Atan2(fix::One, fix::Zero), Raw(fix::PiOver2)},
        {"Atan2(-1,0)", fix::Atan2(-fix::One, fix::Zero), Raw(-fix::PiOver2)},
        {"Atan2(0,-1)", fix::Atan2(fix::Zero, -fix::One), Raw(fix::Pi)},
        {"Atan2(1,1)", fix::Atan2(fix::One, fix::One), 0xCA1FB545},
        {"Atan2(1,-1)", fix::Atan2(fix::One, -fix::One), 0x25A1FB543},
        {"Atan2(-1,-1)", fix::Atan2(-fix::One, -fix::One), 0xFFFFFFFDA5E04ABD},
        {"Atan(1)", fix::Atan(fix::One), 0xCA1FB545},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // Steep angles: z * z would wrap; the angle must still be close to a quarter turn.
    const struct {
        fix y, x, want;
    } steep[] = {
        {fix(1000), fix(1), fix::FromRaw(0x191DE2C0E)},  // below the wrap: the plain formula
        {fix(50000), fix(1), fix::PiOver2 - fix(1) / fix(50000)},
        {fix::MaxValue, R(1), fix::PiOver2},
        {-fix::MaxValue, R(1), -fix::PiOver2},
        {fix::MaxValue, -R(1), fix::PiOver2},
        {-fix::MaxValue, -R(1), -fix::PiOver2},
        {fix(-1000000), fix(-3), -fix::PiOver2},
    };
    for (const auto& c : steep) {
        EXPECT_LE(fix::Abs(fix::Atan2(c.y, c.x) - c.want), fix::EN4) << c.y.ToString() << ", " << c.x.ToString();
    }

    // Near the table ends the neighbour index stays inside the table.
    for (std::int64_t raw = fix::ONE - 4096; raw < fix::ONE; raw += 37) {
        EXPECT_GE(fix::Acos(fix::FromRaw(raw)), fix::Zero);
        EXPECT_LE(fix::Acos(fix::FromRaw(-raw)), fix::Pi);
    }
    for (std::int64_t raw = fix::PI_OVER_2 - 4096; raw <= fix::PI_OVER_2; raw += 37) {
        EXPECT_GT(fix::Tan(fix::FromRaw(raw)), fix(1000));
    }
    // Small angles: tangent close to the angle itself.
    EXPECT_LE(fix::Abs(fix::Tan(fix::EN2) - fix::EN2), fix::EN6);
}

// Catches a power loop that squares once too often, or zero and negative exponents handled wrongly.
TEST(FixMathTest, PowersAndLogarithms) {
    const RawCase cases[] = {
        {"Pow(2,10)", fix::Pow(fix::Two, 10), 0x40000000000},
        {"Pow(2,-1)", fix::Pow(fix::Two, -1), 0x80000000},
        {"Pow(1.5,3)", fix::Pow(fix(1.5), 3), 0x360000000},
        {"Pow(0,-1)", fix::Pow(fix::Zero, -1), 0x7FFFFFFFFFFFFFFF},
        {"Pow(0,0) int", fix::Pow(fix::Zero, 0), 0},
        {"Pow(0,Zero) fix", fix::Pow(fix::Zero, fix::Zero), 0x100000000},
        {"Pow(5,0)", fix::Pow(fix(5), 0), 0x100000000},
        {"Pow(2,2.5)", fix::Pow(fix::Two, fix(2.5)), 0x400000000},
        {"Pow(2,-0.5)", fix::Pow(fix::Two, fix(-0.5)), 0x80000000},
        {"Pow(-2,3)", fix::Pow(fix(-2), 3), 0xFFFFFFF800000000},
        {"Pow(1,INT_MIN)", fix::Pow(fix::One, INT_MIN), 0x100000000},
        {"Pow(-1,INT_MIN)", fix::Pow(-fix::One, INT_MIN), 0x100000000},
        {"Pow(-1,INT_MAX)", fix::Pow(-fix::One, INT_MAX), 0xFFFFFFFF00000000},
        {"Exp2(0)", fix::Exp2(fix::Zero), 0x100000000},
        {"Exp2(3)", fix::Exp2(fix(3)), 0x800000000},
        {"Exp2(31)", fix::Exp2(fix(31)), 0x7FFFFFFFFFFFFFFF},
        {"Exp2(-33)", fix::Exp2(fix(-33)), 0},
        {"Exp2(-1)", fix::Exp2(fix(-1)), 0x80000000},
        {"Log2(0)", fix::Log2(fix::Zero), 0x8000000000000001},
        {"Log2(-1)", fix::Log2(fix(-1)), 0x8000000000000001},
        {"Log2(raw1)", fix::Log2(R(1)), 0xFFFFFFE000000000},
        {"Log2(1)", fix::Log2(fix::One), 0},
        {"Log2(2)", fix::Log2(fix::Two), 0x100000000},
        {"Log2(8)", fix::Log2(fix(8)), 0x300000000},
        {"Log2(0.5)", fix::Log2(fix::Half), 0xFFFFFFFF00000000},
    };
    for (const auto& c : cases) ExpectRaw(c);

    // Between the table entries the approximations stay close to the true values.
    const fix tolerance = fix(0.0002);
    EXPECT_LE(fix::Abs(fix::Exp2(fix(0.5)) - fix(1.4142135623730951)), tolerance);
    EXPECT_LE(fix::Abs(fix::Exp2(fix(10.25)) - fix(1217.7434)), fix(0.25));
    EXPECT_LE(fix::Abs(fix::Log2(fix(3)) - fix(1.584962500721156)), tolerance);
    EXPECT_LE(fix::Abs(fix::Exp(fix::One) - fix(2.718281828459045)), tolerance * 10);
    EXPECT_LE(fix::Abs(fix::Log(fix(10)) - fix(2.302585092994046)), tolerance * 10);
}

// Catches a wrong table position or mirror somewhere between the pinned values.
TEST(FixMathTest, FunctionsStayCloseToTheTrueValuesEverywhere) {
    for (double x = -20; x <= 20; x += 0.000731) {
        const fix f(x);
        const double xd = f.AsDouble();
        ASSERT_NEAR(fix::Sin(f).AsDouble(), std::sin(xd), 5e-6) << xd;
        ASSERT_NEAR(fix::Cos(f).AsDouble(), std::cos(xd), 5e-6) << xd;
        ASSERT_NEAR(fix::FastSin(f).AsDouble(), std::sin(xd), 5e-5) << xd;
        const double t = std::tan(xd);
        if (std::abs(t) < 100) {
            ASSERT_NEAR(fix::Tan(f).AsDouble(), t, 1e-6 * std::max(1.0, std::abs(t))) << xd;
        }
    }
    for (double x = -1; x <= 1; x += 0.0000731) {
        const fix f(x);
        const double xd = f.AsDouble();
        ASSERT_NEAR(fix::Acos(f).AsDouble(), std::acos(xd), 2e-6) << xd;
        ASSERT_NEAR(fix::Asin(f).AsDouble(), std::asin(xd), 2e-6) << xd;
    }
    // The rational arc tangent is off by up to about 0.005 radians.
    for (double y = -5; y <= 5; y += 0.0173) {
        for (double x = -5; x <= 5; x += 0.0191) {
            ASSERT_NEAR(fix::Atan2(fix(y), fix(x)).AsDouble(), std::atan2(fix(y).AsDouble(), fix(x).AsDouble()), 0.005);
        }
    }
}

// Catches any change in the bits the functions return: replays recorded earlier rely on them.
TEST(FixMathTest, ResultsArePinnedBitForBit) {
    std::mt19937_64 rng(2024);  // the engine's sequence is fixed by the standard
    std::uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](fix v) { h = (h ^ static_cast<std::uint64_t>(v.RawValue())) * 0x100000001B3ull; };
    for (int i = 0; i < 20000; ++i) {
        const auto raw = static_cast<std::int64_t>(rng()) >> (rng() % 64);
        const fix x = fix::FromRaw(raw);
        const fix unit = fix::FromRaw(raw % (fix::ONE + 1));
        mix(fix::Sin(x));
        mix(fix::Cos(x));
        mix(fix::FastSin(x));
        mix(fix::FastCos(x));
        mix(fix::Tan(x));
        mix(fix::Acos(unit));
        mix(fix::Asin(unit));
        mix(fix::Atan2(x, fix::FromRaw(static_cast<std::int64_t>(rng()) >> (rng() % 64))));
        mix(fix::Sqrt(fix::Abs(x)));
        mix(fix::Pow(fix::FromRaw(raw >> 40), static_cast<int>(rng() % 9) - 4));
        mix(fix::Exp2(fix::FromRaw(raw >> 28)));
        mix(fix::Log2(fix::Abs(x)));
    }
    EXPECT_EQ(h, 0x99218CE467AB04FEull) << "0x" << std::hex << h;
}

}  // namespace
}  // namespace qor
