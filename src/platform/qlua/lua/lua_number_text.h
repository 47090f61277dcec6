#pragma once
// The text forms of LuaNumber. Numerals are read exactly: the decimal (or
// hexadecimal) value is rounded to the nearest raw value, ties to the even one.
// Printing depends on nothing but the raw bits, so the same number gives the same
// text on every machine:
// - tostring: the shortest decimal that reads back as the same raw value, without
//   an exponent ("0.1", "0.3333333333", "-2147483648"; Lua adds ".0" to whole
//   numbers). At most 10 fraction digits are ever needed.
// - string.format %f %e %g %a (and upper-case forms): C's printf rules applied
//   to the exact value (a raw value has at most 32 decimal fraction digits),
//   rounding halves to even.
#include <cstddef>
#include <cstdint>

#include "platform/qlua/lua/lua_number.h"

namespace qor {

namespace lua_number_detail {

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

using qor::detail::u128;

// A magnitude in raw steps (not yet limited) with its sign, as a raw value. A
// value past the range reads as math.huge or -math.huge.
constexpr std::int64_t Limit(bool negative, u128 magnitude) {
    constexpr u128 kTop = u128{1} << 63;
    if (!negative) return magnitude >= kTop ? fix::PositiveInfinity.RawValue() : static_cast<std::int64_t>(magnitude);
    if (magnitude > kTop) return fix::NegativeInfinity.RawValue();
    return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude));
}

// Digit k of a mantissa whose first `whole` digits stand before the point.
constexpr int DigitAt(const char* m, int whole, long long k, bool hex) {
    const char c = m[k < whole ? k : k + 1];
    return hex ? HexValue(c) : c - '0';
}

// Reads an exponent ("e12", "p-3") at p when one is there; returns its end.
constexpr const char* ReadExponent(const char* p, char letter, long long& exponent) {
    if ((*p | 0x20) != letter) return p;
    const char* q = p + 1;
    bool negative = false;
    if (*q == '+' || *q == '-') negative = *q++ == '-';
    if (!IsDigit(*q)) return p;
    long long e = 0;
    for (; IsDigit(*q); ++q)
        if (e < 100000000) e = e * 10 + (*q - '0');  // far past any value's reach
    exponent = negative ? -e : e;
    return q;
}

// value = (first 34 fraction digits as n) / 10^34 plus a sticky tail: the raw
// fraction bits, rounded to nearest, ties to even (34 digits decide every tie,
// since a half step has 33 decimal fraction digits).
constexpr u128 DecimalMagnitude(const char* m, int whole, long long count, long long exponent) {
    long long z = 0;
    while (z < count && DigitAt(m, whole, z, false) == 0) ++z;
    if (z == count) return 0;
    const long long n = count - z;
    const long long point = whole - z + exponent;  // significant digits before the point
    if (point > 10) return u128{1} << 64;          // >= 10^10: past the range
    std::uint64_t ip = 0;
    for (long long j = 0; j < point; ++j)
        ip = ip * 10 + static_cast<std::uint64_t>(j < n ? DigitAt(m, whole, z + j, false) : 0);
    constexpr int kDigits = 34;
    u128 d = 1;
    for (int i = 0; i < kDigits; ++i) d *= 10;
    u128 r = 0;
    for (long long j = 0; j < kDigits; ++j) {
        const long long idx = point + j;
        r = r * 10 + static_cast<u128>(idx >= 0 && idx < n ? DigitAt(m, whole, z + idx, false) : 0);
    }
    bool sticky = false;
    for (long long idx = point + kDigits < 0 ? 0 : point + kDigits; idx < n && !sticky; ++idx)
        sticky = DigitAt(m, whole, z + idx, false) != 0;
    std::uint64_t q = 0;
    for (int i = 0; i < 33; ++i) {
        r <<= 1;
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1;
        }
    }
    // q now holds 32 fraction bits and one more: the half bit.
    const bool half = q & 1;
    q >>= 1;
    const bool up = half && (r != 0 || sticky || (q & 1));
    return ((static_cast<u128>(ip) << 32) | q) + (up ? 1 : 0);
}

constexpr u128 HexMagnitude(const char* m, int whole, long long count, long long exponent) {
    long long z = 0;
    while (z < count && DigitAt(m, whole, z, true) == 0) ++z;
    if (z == count) return 0;
    const long long n = count - z;
    const long long taken = n < 30 ? n : 30;
    u128 mant = 0;
    for (long long j = 0; j < taken; ++j) mant = (mant << 4) | static_cast<u128>(DigitAt(m, whole, z + j, true));
    bool sticky = false;
    for (long long j = taken; j < n && !sticky; ++j) sticky = DigitAt(m, whole, z + j, true) != 0;
    const long long shift = 4 * (whole - z - taken) + exponent + 32;  // value * 2^32 = mant * 2^shift
    if (shift >= 0) {
        if (n > taken || shift > 64) return u128{1} << 64;
        int bits = 0;
        for (u128 v = mant; v != 0; v >>= 1) ++bits;
        if (bits + shift > 64) return u128{1} << 64;
        return mant << shift;
    }
    const long long s = -shift;
    if (s >= 128) return 0;
    const u128 q = mant >> s;
    const u128 rest = mant & ((u128{1} << s) - 1);
    const bool half = (rest >> (s - 1)) & 1;
    const bool below = (rest & ((u128{1} << (s - 1)) - 1)) != 0 || sticky;
    return q + ((half && (below || (q & 1))) ? 1 : 0);
}

// Parses a numeral at s; sets `used` to the characters read (0 when none).
constexpr std::int64_t Parse(const char* s, std::size_t& used) {
    const char* p = s;
    while (IsSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    const bool hex = p[0] == '0' && (p[1] | 0x20) == 'x';
    if (hex) p += 2;
    const char* m = p;
    int whole = 0, fraction = 0;
    while (hex ? HexValue(*p) >= 0 : IsDigit(*p)) ++p, ++whole;
    if (*p == '.') {
        ++p;
        while (hex ? HexValue(*p) >= 0 : IsDigit(*p)) ++p, ++fraction;
    }
    if (whole + fraction == 0) {
        used = 0;
        return 0;
    }
    long long exponent = 0;
    p = ReadExponent(p, hex ? 'p' : 'e', exponent);
    used = static_cast<std::size_t>(p - s);
    const u128 magnitude = hex ? HexMagnitude(m, whole, whole + fraction, exponent)
                               : DecimalMagnitude(m, whole, whole + fraction, exponent);
    return Limit(negative, magnitude);
}

}  // namespace lua_number_detail

// Reads a numeral as strtod reads one (leading blanks, a sign, decimal digits
// with an optional point and "e" exponent, or "0x" hexadecimal digits with an
// optional point and "p" exponent; no "inf" or "nan"). *end is set past it, or
// to s when there is none.
inline LuaNumber LuaNumberParse(const char* s, char** end) {
    std::size_t used = 0;
    const std::int64_t raw = lua_number_detail::Parse(s, used);
    if (end) *end = const_cast<char*>(s + used);
    return LuaNumber::FromRaw(raw);
}

// tostring's text of n into buffer (NUL-terminated when size > 0); returns its length.
int LuaNumberToText(char* buffer, std::size_t size, LuaNumber n);
// One printf conversion "%[flags][width][.precision]c" of n, c one of a A e E f F g G.
int LuaNumberFormat(char* buffer, std::size_t size, const char* format, LuaNumber n);

}  // namespace qor

// Literals in Lua's own sources (l_mathop(1.0) and the like): read at compile time.
consteval qor::LuaNumber operator""_qlua(const char* text) {
    std::size_t used = 0;
    return qor::LuaNumber::FromRaw(qor::lua_number_detail::Parse(text, used));
}
