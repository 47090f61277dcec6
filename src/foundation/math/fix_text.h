#pragma once
// Numerals read exactly into fix: the decimal (or hexadecimal) value is rounded
// to the nearest raw value, ties to the even one, so "0.1" gives the raw value of
// fix::One / 10 and not that of a float or double on the way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/math/fix.h"

namespace qor {

namespace fix_text_detail {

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

// Parses a numeral at s: its sign and its magnitude in raw steps, not yet
// limited; sets `used` to the characters read (0 when none).
constexpr u128 ParseMagnitude(const char* s, std::size_t& used, bool& negative) {
    const char* p = s;
    while (IsSpace(*p)) ++p;
    negative = false;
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
    return hex ? HexMagnitude(m, whole, whole + fraction, exponent)
               : DecimalMagnitude(m, whole, whole + fraction, exponent);
}

// Parses a numeral at s; a value past the range gives an infinity.
constexpr std::int64_t Parse(const char* s, std::size_t& used) {
    bool negative = false;
    const u128 magnitude = ParseMagnitude(s, used, negative);
    return used == 0 ? 0 : Limit(negative, magnitude);
}

}  // namespace fix_text_detail

// Reads `text` as one numeral (as strtod reads one: an optional sign, decimal
// digits with an optional point and "e" exponent, or "0x" hexadecimal digits with
// an optional point and "p" exponent; no blanks around it). False, leaving `out`
// alone, when the text is anything else or its value lies outside fix's range.
constexpr bool TryParseFix(std::string_view text, fix& out) {
    // The reader stops at the first character that is no part of a numeral; a
    // copy ends in one, so a view that is not NUL-terminated is read within bounds.
    char buffer[128] = {};
    if (text.empty() || text.size() >= sizeof buffer) return false;
    for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = text[i];
    if (fix_text_detail::IsSpace(buffer[0])) return false;
    std::size_t used = 0;
    bool negative = false;
    const fix_text_detail::u128 magnitude = fix_text_detail::ParseMagnitude(buffer, used, negative);
    constexpr fix_text_detail::u128 kTop = fix_text_detail::u128{1} << 63;
    if (used != text.size() || (negative ? magnitude > kTop : magnitude >= kTop)) return false;
    out = fix::FromRaw(fix_text_detail::Limit(negative, magnitude));
    return true;
}

}  // namespace qor
