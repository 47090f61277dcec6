// The text forms of Lua numbers: exact reading, the documented tostring texts and
// string.format's conversions.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/qlua/lua/lua_number_text.h"

namespace {

using qor::fix;
using qor::LuaNumber;
using qor::detail::u128;

std::int64_t Parse(const std::string& s, std::size_t* used = nullptr) {
    char* end = nullptr;
    const LuaNumber n = qor::LuaNumberParse(s.c_str(), &end);
    if (used) *used = static_cast<std::size_t>(end - s.c_str());
    return n.raw;
}

std::string Text(std::int64_t raw) {
    char buf[64];
    const int n = qor::LuaNumberToText(buf, sizeof buf, LuaNumber::FromRaw(raw));
    EXPECT_EQ(n, static_cast<int>(std::string(buf).size()));
    return buf;
}

std::string Format(const char* format, std::int64_t raw) {
    char buf[256];
    qor::LuaNumberFormat(buf, sizeof buf, format, LuaNumber::FromRaw(raw));
    return buf;
}

// Catches rounding that is not to the nearest raw value, a wrong tie rule, a lost
// sign or exponent, and limits that do not saturate.
TEST(LuaNumberText, NumeralsReadToTheNearestRawValue) {
    struct Case {
        const char* text;
        std::int64_t raw;
        std::size_t used;
    };
    const std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const std::vector<Case> cases = {
        {"0", 0, 1},
        {"1", fix::ONE, 1},
        {"-1.5", -3 * fix::HALF, 4},
        {"0.1", 0x1999999A, 3},  // 429496729.6 raw steps
        {"0.2", 0x33333333, 3},  // 858993459.2
        {"0.3", 0x4CCCCCCD, 3},
        {".5", fix::HALF, 2},
        {"5.", 5 * fix::ONE, 2},
        {"  \t2.25e1", 0x1680000000, 9},
        {"225e-1", 0x1680000000, 6},
        {"+3", 3 * fix::ONE, 2},
        {"1e", fix::ONE, 1},  // an exponent without digits is not read
        {"1e+x", fix::ONE, 1},
        {"0x10", 16 * fix::ONE, 4},
        {"0x.8", fix::HALF, 4},
        {"0x1p-32", 1, 7},
        {"0X1.8P1", 3 * fix::ONE, 7},
        {"0x1p-33", 0, 7},                                // a half step: ties to even
        {"0x3p-33", 2, 7},                                // one and a half steps: to even
        {"0x5p-34", 1, 7},                                // 1.25 steps
        {"0.000000000116415321826934814453125", 0, 35},   // 2^-33 exactly: to even
        {"0.000000000349245965480804443359375", 2, 35},   // 3 * 2^-33: to even
        {"0.0000000001164153218269348144531251", 1, 36},  // just past the half
        {"0.00000000000000000000000000000001", 0, 34},
        {"2147483647.99999999977", kMax, 22},
        {"2147483648", kMax, 10},  // past the range: math.huge
        {"1e300", kMax, 5},
        {"-2147483648", kMin, 11},      // exactly the lowest raw value
        {"-2147483649", kMin + 1, 11},  // past it: -math.huge
        {"-1e9999", kMin + 1, 7},
        {"1e-99999999999", 0, 14},
        {"00000000000000000000001.5", 3 * fix::HALF, 25},
        {"x", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"0x", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
    };
    for (const auto& c : cases) {
        std::size_t used = 0;
        EXPECT_EQ(Parse(c.text, &used), c.raw) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
    // A long numeral is read exactly too: 1/3 to 200 digits.
    EXPECT_EQ(Parse("0." + std::string(200, '3')), 0x55555555);
}

// Catches an inexact reader: for decimals short enough to compute exactly in 128
// bits, the reader agrees with N * 2^32 / 10^k rounded to nearest.
TEST(LuaNumberText, ReadingMatchesExactArithmetic) {
    std::mt19937_64 rng(17);
    for (int i = 0; i < 200000; ++i) {
        const int k = static_cast<int>(rng() % 19);
        const std::uint64_t whole = rng() % 2147483648u;
        std::uint64_t scale = 1;
        for (int j = 0; j < k; ++j) scale *= 10;
        const std::uint64_t frac = scale > 1 ? rng() % scale : 0;
        std::string text = std::to_string(whole);
        if (k > 0) {
            std::string f = std::to_string(frac);
            // Appended piece by piece: an operator+ chain here ends in a GCC Release -Wrestrict warning.
            text += '.';
            text.append(static_cast<std::size_t>(k) - f.size(), '0');
            text += f;
        }
        const u128 n = static_cast<u128>(whole) * scale + frac;
        const u128 num = n << 32;
        u128 q = num / scale;
        const u128 twice = (num % scale) * 2;
        if (twice > scale || (twice == scale && (q & 1))) ++q;
        const std::int64_t expected = q >= (u128{1} << 63) ? INT64_MAX : static_cast<std::int64_t>(q);
        ASSERT_EQ(Parse(text), expected) << text;
        const bool negative = rng() & 1;
        if (negative && expected != INT64_MAX) {
            ASSERT_EQ(Parse("-" + text), -expected) << text;
        }
    }
}

// Catches a tostring text that depends on anything but the raw bits, or one that
// does not read back.
TEST(LuaNumberText, TostringTextsAreTheDocumentedOnes) {
    struct Case {
        std::int64_t raw;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {fix::ONE, "1"},
        {-fix::ONE, "-1"},
        {fix::HALF, "0.5"},
        {0x1999999A, "0.1"},
        {-0x1999999A, "-0.1"},
        {0x4CCCCCCD, "0.3"},
        {0x55555555, "0.3333333333"},
        {0xAAAAAAAB, "0.6666666667"},
        {1, "0.0000000002"},
        {-1, "-0.0000000002"},
        {2, "0.0000000005"},
        {4, "0.000000001"},
        {fix::PI, "3.1415926535"},
        {71582792, "0.0166666675"},  // the step interval
        {1000000000 * fix::ONE, "1000000000"},
        {INT64_MAX, "2147483647.9999999998"},  // math.huge
        {INT64_MAX - 1, "2147483647.9999999995"},
        {INT64_MIN + 1, "-2147483647.9999999998"},
        {INT64_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.raw), c.text) << c.raw;
        EXPECT_EQ(Parse(c.text), c.raw) << c.text;
    }
    char small[4];
    EXPECT_EQ(qor::LuaNumberToText(small, sizeof small, LuaNumber::FromRaw(0x55555555)), 12);
    EXPECT_STREQ(small, "0.3");
}

// Catches a text that is not the shortest, or that does not read back: print then
// read is the identity for raw values all over the range, and read, print, read
// is the identity for numerals.
TEST(LuaNumberText, PrintAndReadRoundTrip) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 300000; ++i) {
        std::int64_t raw = static_cast<std::int64_t>(rng());
        if (i % 3 == 1) raw >>= rng() % 63;  // small magnitudes too
        const std::string text = Text(raw);
        ASSERT_EQ(Parse(text), raw) << text;
        // No shorter text reads back: drop the last digit and round either way.
        const auto point = text.find('.');
        if (point != std::string::npos && text.size() - point > 2) {
            ASSERT_NE(Parse(text.substr(0, text.size() - 1)), raw) << text;
        }
    }
    for (int i = 0; i < 100000; ++i) {
        const std::string numeral = std::to_string(static_cast<int>(rng() % 4000000) - 2000000) + "." +
                                    std::to_string(rng() % 1000000000000000ull) + "e" +
                                    std::to_string(static_cast<int>(rng() % 9) - 6);
        const std::int64_t raw = Parse(numeral);
        ASSERT_EQ(Parse(Text(raw)), raw) << numeral;
    }
}

// Catches a string.format conversion that differs from C's printf of the exact
// value: below 2^21 a raw value is an exact double, so glibc is the reference.
TEST(LuaNumberText, FormatMatchesPrintfOfTheExactValue) {
    const char* formats[] = {"%f",      "%.0f",  "%.3f",  "%.10f", "%.40f", "%#.0f", "%+10.2f", "%-12.4e",
                             "%012.3f", "%e",    "%.0e",  "%#.0e", "%E",    "%g",    "%.14g",   "%.3g",
                             "%#g",     "% g",   "%G",    "%.0g",  "%a",    "%.3a",  "%.0a",    "%A",
                             "%#a",     "%020a", "%.20a", "%5.1f", "%.99f"};
    std::mt19937_64 rng(7);
    std::vector<std::int64_t> raws = {0,
                                      1,
                                      -1,
                                      fix::ONE,
                                      fix::HALF,
                                      3 * fix::HALF,
                                      -5 * fix::HALF,
                                      0x1999999A,
                                      fix::PI,
                                      (std::int64_t{1} << 53) - 1,
                                      -((std::int64_t{1} << 53) - 1),
                                      0x80000000,
                                      0x180000000,
                                      0xFFFFFFFF};
    for (int i = 0; i < 4000; ++i) raws.push_back(static_cast<std::int64_t>(rng()) >> (11 + rng() % 50));
    for (const char* f : formats)
        for (std::int64_t raw : raws) {
            char expected[256];
            std::snprintf(expected, sizeof expected, f, static_cast<double>(raw) * 0x1p-32);
            ASSERT_EQ(Format(f, raw), expected) << f << " of raw " << raw;
        }
}

// Catches a format that breaks past 2^21, where no double holds the value.
TEST(LuaNumberText, FormatOfLargeValues) {
    EXPECT_EQ(Format("%.10f", INT64_MAX), "2147483647.9999999998");
    EXPECT_EQ(Format("%.32f", INT64_MAX), "2147483647.99999999976716935634613037109375");
    EXPECT_EQ(Format("%.3e", INT64_MIN), "-2.147e+09");
    EXPECT_EQ(Format("%g", (std::int64_t{3000000} << 32) + 1), "3e+06");
    EXPECT_EQ(Format("%.17g", (std::int64_t{3000000} << 32) + 1), "3000000.0000000002");
    EXPECT_EQ(Format("%a", INT64_MAX), "0x1.fffffffffffffffcp+30");
    EXPECT_EQ(Format("%a", INT64_MIN), "-0x1p+31");
    // Widths and precisions past string.format's two digits are held to what fits.
    EXPECT_EQ(Format("%.500f", fix::ONE), "1." + std::string(99, '0'));
    EXPECT_EQ(Format("%5000.1f", fix::ONE).size(), 255u);  // the test's buffer, filled
    char tiny[6];
    EXPECT_EQ(qor::LuaNumberFormat(tiny, sizeof tiny, "%.3f", LuaNumber::FromRaw(fix::PI)), 5);
    EXPECT_STREQ(tiny, "3.142");
}

}  // namespace
