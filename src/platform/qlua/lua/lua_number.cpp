// The out-of-line parts of LuaNumber: powers and the printed forms.
#include <algorithm>
#include <cstring>

#include "platform/qlua/lua/lua_number_text.h"

namespace qor {

// Four cases, taken in order. A raw value holds 32 fraction bits, so zero low bits mean a whole
// exponent, and that test comes first because it also serves negative bases: (-2)^3 never reaches
// the logarithm. An exponent of 0.5 has the low bits 0x80000000 and needs a base above zero.
LuaNumber LuaNumber::Pow(LuaNumber a, LuaNumber b) {
    const fix x = a.Fix(), y = b.Fix();
    if ((y.RawValue() & 0xFFFFFFFF) == 0) return fix::Pow(x, y);  // whole exponent (0 gives 1)
    if (x > fix::Zero) return fix::Exp2(y * fix::Log2(x));
    if (x == fix::Zero) return y > fix::Zero ? fix::Zero : fix::PositiveInfinity;
    return fix::NaN;  // no real power of a negative base
}

namespace {

using lua_number_detail::u128;

// Appends to a bounded buffer and counts what would have been written, as snprintf does.
class Out {
public:
    Out(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
    void Put(char c) {
        // The last byte is kept for the terminator. Writing the test as length_ + 1 < size_ also
        // holds for size 0, where size_ - 1 would wrap around.
        if (length_ + 1 < size_) buffer_[length_] = c;
        ++length_;
    }
    void Put(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) Put(s[i]);
    }
    void Repeat(char c, int n) {
        for (int i = 0; i < n; ++i) Put(c);
    }
    // Terminates the text and returns its full length, even when it was cut. With a size of 4,
    // "12345" leaves "123" in the buffer and returns 5; with size 0 the buffer is not touched and
    // may be null.
    int Finish() {
        if (size_ > 0) buffer_[length_ < size_ ? length_ : size_ - 1] = '\0';
        return static_cast<int>(length_);
    }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// Writes v in decimal without a terminator and returns the digit count, at most 20. The do loop
// makes zero come out as "0", so Decimal has at least one digit before its point.
int WriteUnsigned(char* out, std::uint64_t v) {
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    return n;
}

// Negates in unsigned arithmetic, since the lowest raw value has no positive counterpart in 64
// signed bits; it gives 2^63, which is 2147483648.0.
std::uint64_t Magnitude(LuaNumber n) {
    return n.raw < 0 ? 0 - static_cast<std::uint64_t>(n.raw) : static_cast<std::uint64_t>(n.raw);
}

// The exact decimal of a magnitude: whole digits, then 32 fraction digits.
struct Decimal {
    // Holds at most 10 whole digits and 32 fraction digits, without a terminator.
    char digits[48];
    int length = 0;
    int point = 0;  // digits before the decimal point

    explicit Decimal(std::uint64_t magnitude) {
        point = WriteUnsigned(digits, magnitude >> 32);
        // The fraction is below 2^32 and 5^32 is below 2^75, so the product stays under 2^107 and
        // the 128 bits lose nothing. For 0.5 it is 5 followed by 31 zeros.
        u128 f = static_cast<u128>(magnitude & 0xFFFFFFFFu);
        for (int i = 0; i < 32; ++i) f *= 5;  // f / 2^32 = f * 5^32 / 10^32
        for (int i = 31; i >= 0; --i) {
            digits[point + i] = static_cast<char>('0' + static_cast<int>(f % 10));
            f /= 10;
        }
        length = point + 32;
    }
    // Positions outside the stored digits read as zero, which is exact because the expansion ends
    // after 32 fraction digits. A precision above 32 relies on this.
    char At(int i) const { return i >= 0 && i < length ? digits[i] : '0'; }
};

// The digits of d kept up to position `keep` (exclusive, may lie past the end),
// rounded half to even. Writes them to out and returns how many; *carried tells
// whether rounding added a leading digit.
int RoundTo(const Decimal& d, int keep, char* out, bool* carried) {
    *carried = false;
    if (keep < 0) {
        for (int i = 0; i < -keep; ++i) out[i] = '0';
        return 0;
    }
    for (int i = 0; i < keep; ++i) out[i] = d.At(i);
    bool up = false;
    // Past the stored digits nothing is dropped, so nothing is rounded.
    if (keep < d.length) {
        const char next = d.At(keep);
        bool rest = false;
        for (int i = keep + 1; i < d.length && !rest; ++i) rest = d.digits[i] != '0';
        const bool odd = keep > 0 && ((out[keep - 1] - '0') & 1);
        // A lone 5 is a tie only when zeros follow it. With one digit kept, 2.5 stays 2 because 2
        // is even, and 3.5 becomes 4.
        up = next > '5' || (next == '5' && (rest || odd));
    }
    if (up) {
        int i = keep - 1;
        while (i >= 0 && out[i] == '9') out[i--] = '0';
        if (i >= 0) {
            ++out[i];
        } else {
            // All kept digits were 9 and are now 0, so they move up to admit a leading 1; out
            // needs room for keep + 1 characters. 9.96875 kept to two digits goes from "99" to
            // "100", and the caller must shift its point by one to read 10.0.
            std::memmove(out + 1, out, static_cast<std::size_t>(keep));
            out[0] = '1';
            *carried = true;
            return keep + 1;
        }
    }
    return keep;
}

struct FormatDirective {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    // -1 means that none was given, which differs from 0: %e, %f and %g then use 6, and %a prints
    // as many digits as the value needs.
    int precision = -1;
    char conversion = 'g';
};

FormatDirective ReadFormatDirective(const char* f) {
    FormatDirective s;
    if (*f == '%') ++f;
    for (;; ++f) {
        if (*f == '-')
            s.left = true;
        else if (*f == '+')
            s.plus = true;
        else if (*f == ' ')
            s.space = true;
        else if (*f == '#')
            s.alt = true;
        else if (*f == '0')
            s.zero = true;
        else
            break;
    }
    // string.format allows two digits for each; more would not fit the buffers.
    while (lua_number_detail::IsDigit(*f)) s.width = std::min(s.width * 10 + (*f++ - '0'), 999);
    // A point without digits means precision 0, as in C.
    if (*f == '.') {
        ++f;
        s.precision = 0;
        while (lua_number_detail::IsDigit(*f)) s.precision = std::min(s.precision * 10 + (*f++ - '0'), 99);
    }
    while (*f == 'l' || *f == 'L' || *f == 'h') ++f;
    // A format that ends early keeps the default 'g'.
    if (*f) s.conversion = *f;
    return s;
}

// The body of a conversion (without sign and padding), at most ~130 characters.
struct Body {
    // Put does not check the length; the cap of 99 on the precision keeps bodies within this size.
    // The longest %f body is 10 whole digits, a point and 99 more.
    char text[160];
    int length = 0;
    void Put(char c) { text[length++] = c; }
    void Put(const char* s, int n) {
        for (int i = 0; i < n; ++i) Put(s[i]);
    }
};

void FixedBody(const Decimal& d, int precision, bool alt, Body& b) {
    char digits[160];
    bool carried = false;
    // Positions count from the first whole digit, so the digits to keep are the whole ones plus
    // the precision.
    const int n = RoundTo(d, d.point + precision, digits, &carried);
    const int whole = d.point + (carried ? 1 : 0);
    int start = 0;
    while (start < whole - 1 && digits[start] == '0') ++start;  // "0" stays
    b.Put(digits + start, whole - start);
    if (precision > 0 || alt) b.Put('.');
    for (int i = 0; i < precision; ++i) b.Put(whole + i < n ? digits[whole + i] : '0');
}

// Significant digits rounded to `count` places and the decimal exponent of the first.
int Significant(const Decimal& d, int count, char* out, int* exponent) {
    int first = 0;
    while (first < d.length && d.digits[first] == '0') ++first;
    // Zero has no significant digit; a zero exponent makes %e print it as 0.000000e+00.
    if (first == d.length) {
        for (int i = 0; i < count; ++i) out[i] = '0';
        *exponent = 0;
        return count;
    }
    char rounded[160];
    bool carried = false;
    // Leading zeros do not count as significant, so they are added to the digits kept. For 0.0625
    // and one digit, the kept text is "006", lead is 2 and the exponent is 1 - 1 - 2 = -2, giving
    // 6e-02.
    const int length = RoundTo(d, first + count, rounded, &carried);
    // A carry may move the first significant digit one place up (0.0999 -> 0.1000).
    int lead = 0;
    while (lead < length && rounded[lead] == '0') ++lead;
    *exponent = d.point + (carried ? 1 : 0) - 1 - lead;
    for (int i = 0; i < count; ++i) out[i] = lead + i < length ? rounded[lead + i] : '0';
    return count;
}

void ExponentBody(const Decimal& d, int precision, bool alt, bool upper, Body& b) {
    char digits[160];
    int exponent = 0;
    Significant(d, precision + 1, digits, &exponent);
    b.Put(digits[0]);
    if (precision > 0 || alt) b.Put('.');
    b.Put(digits + 1, precision);
    b.Put(upper ? 'E' : 'e');
    b.Put(exponent < 0 ? '-' : '+');
    const int e = exponent < 0 ? -exponent : exponent;
    // C prints at least two exponent digits.
    if (e < 10) b.Put('0');
    char tmp[8];
    b.Put(tmp, WriteUnsigned(tmp, static_cast<std::uint64_t>(e)));
}

void GeneralBody(const Decimal& d, int precision, bool alt, bool upper, Body& b) {
    const int p = precision < 0 ? 6 : (precision == 0 ? 1 : precision);
    char digits[160];
    int x = 0;
    // The style depends on the exponent after rounding, so this must run first: 999999.5 at six
    // digits rounds to 1000000, x becomes 6, and the result is 1e+06.
    Significant(d, p, digits, &x);
    const int start = b.length;
    if (p > x && x >= -4)
        FixedBody(d, p - 1 - x, alt, b);
    else
        ExponentBody(d, p - 1, alt, upper, b);
    if (alt) return;
    // Trailing zeros of the fraction go, and the point with them.
    int mantissaEnd = b.length;
    // In exponent style the zeros to remove lie before the 'e', not at the end of the text.
    for (int i = start; i < b.length; ++i)
        if (b.text[i] == 'e' || b.text[i] == 'E') mantissaEnd = i;
    bool hasPoint = false;
    for (int i = start; i < mantissaEnd; ++i) hasPoint |= b.text[i] == '.';
    // Without a point the trailing zeros belong to the whole part: 100 must stay "100".
    if (!hasPoint) return;
    int cut = mantissaEnd;
    while (b.text[cut - 1] == '0') --cut;
    if (b.text[cut - 1] == '.') --cut;
    // Closes the gap before the exponent, so 1.50000e-05 becomes 1.5e-05. In fixed style there is
    // no tail and only the length shrinks.
    std::memmove(b.text + cut, b.text + mantissaEnd, static_cast<std::size_t>(b.length - mantissaEnd));
    b.length -= mantissaEnd - cut;
}

// C's %a of the exact value: 0x1.<hex digits>p<binary exponent>.
void HexBody(std::uint64_t m, int precision, bool alt, bool upper, Body& b) {
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    b.Put('0');
    b.Put(upper ? 'X' : 'x');
    int exponent = 0;
    int lead = 0;
    char digits[80];
    int count = 0;
    if (m != 0) {
        const int top = 63 - std::countl_zero(m);
        // The raw value is scaled by 2^32, so 1.0 has its top bit at 32 and exponent 0.
        exponent = top - 32;
        const int fractionBits = top;
        const int fullDigits = (fractionBits + 3) / 4;
        // Drops the leading 1 and shifts the remaining bits left to fill whole hex digits. A raw
        // value of 3 has one fraction bit, which becomes the digit 8: 0x1.8p-31.
        u128 fraction = (static_cast<u128>(m) - (static_cast<u128>(1) << top)) << (fullDigits * 4 - fractionBits);
        lead = 1;
        for (int i = fullDigits - 1; i >= 0; --i) {
            // Digits are kept as values 0 to 15, so rounding can add to them; they become
            // characters only when printed.
            digits[i] = static_cast<char>(fraction & 0xF);
            fraction >>= 4;
        }
        count = fullDigits;
        if (precision >= 0 && precision < count) {
            const int next = digits[precision];
            bool rest = false;
            for (int i = precision + 1; i < count; ++i) rest |= digits[i] != 0;
            // With no digits kept, the leading 1 decides the tie. It is odd, so 1.5 under %.0a
            // gives 0x2p+0.
            const bool odd = precision > 0 ? (digits[precision - 1] & 1) : (lead & 1);
            count = precision;
            if (next > 8 || (next == 8 && (rest || odd))) {
                int i = count - 1;
                while (i >= 0 && digits[i] == 15) digits[i--] = 0;
                if (i >= 0)
                    ++digits[i];
                else
                    ++lead;  // 0x1.f rounds to 0x2, as C prints it
            }
        }
        if (precision < 0)
            while (count > 0 && digits[count - 1] == 0) --count;
    }
    b.Put(hex[lead]);
    const int shown = precision < 0 ? count : precision;
    if (shown > 0 || alt) b.Put('.');
    for (int i = 0; i < shown; ++i) b.Put(i < count ? hex[static_cast<int>(digits[i])] : '0');
    b.Put(upper ? 'P' : 'p');
    b.Put(exponent < 0 ? '-' : '+');
    char tmp[8];
    b.Put(tmp, WriteUnsigned(tmp, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent)));
}

}  // namespace

int LuaNumberToText(char* buffer, std::size_t size, LuaNumber n) {
    const std::uint64_t m = Magnitude(n);
    const std::uint64_t whole = m >> 32, f = m & 0xFFFFFFFFu;
    std::uint64_t scale = 1;
    // Tries 0, 1, 2... fraction digits and stops at the first that reads back as m. Ten suffice:
    // the decimal is then off by at most 0.5e-10, less than half the raw step of about 2.3e-10.
    for (int k = 0; k <= 10; ++k, scale *= 10) {
        // The nearest k-digit decimal, and whether it reads back as m.
        std::uint64_t digits = static_cast<std::uint64_t>((static_cast<u128>(f) * scale + 0x80000000u) >> 32);
        std::uint64_t w = whole;
        // The fraction rounded up to a whole one, as 0.96 does at one digit, so it carries into
        // the whole part.
        if (digits == scale) {
            ++w;
            digits = 0;
        }
        const u128 num = static_cast<u128>(digits) << 32;
        std::uint64_t back = static_cast<std::uint64_t>(num / scale);
        const u128 twice = (num % scale) * 2;
        // Rounds as the numeral reader does, ties to even; otherwise the text might not read back.
        // For 0.1, 2^32 / 10 leaves 429496729 with remainder 6, which rounds to 429496730, the raw
        // value of 0.1.
        if (twice > scale || (twice == scale && (back & 1))) ++back;
        if (((static_cast<u128>(w) << 32) + back) != m && k < 10) continue;
        char text[40];
        int len = 0;
        if (n.raw < 0) text[len++] = '-';
        len += WriteUnsigned(text + len, w);
        if (k > 0 && digits != 0) {
            char frac[12];
            // Filled from the right to keep leading zeros: 5 at two digits is "05".
            for (int i = k - 1; i >= 0; --i, digits /= 10) frac[i] = static_cast<char>('0' + digits % 10);
            int shown = k;
            while (frac[shown - 1] == '0') --shown;
            text[len++] = '.';
            for (int i = 0; i < shown; ++i) text[len++] = frac[i];
        }
        Out out(buffer, size);
        out.Put(text, static_cast<std::size_t>(len));
        return out.Finish();
    }
    return 0;  // not reached: ten fraction digits always read back
}

int LuaNumberFormat(char* buffer, std::size_t size, const char* format, LuaNumber n) {
    const FormatDirective s = ReadFormatDirective(format);
    const std::uint64_t m = Magnitude(n);
    const bool upper = s.conversion >= 'A' && s.conversion <= 'Z';
    Body body;
    // Setting bit 0x20 folds upper case to lower; the case itself survives in `upper`.
    switch (s.conversion | 0x20) {
        case 'a': HexBody(m, s.precision, s.alt, upper, body); break;
        case 'e': ExponentBody(Decimal(m), s.precision < 0 ? 6 : s.precision, s.alt, upper, body); break;
        case 'f': FixedBody(Decimal(m), s.precision < 0 ? 6 : s.precision, s.alt, body); break;
        default: GeneralBody(Decimal(m), s.precision, s.alt, upper, body); break;
    }
    // The sign comes from the raw value, not the rounded digits, so -0.25 under %.0f prints "-0".
    // A plus flag wins over a space.
    const char sign = n.raw < 0 ? '-' : (s.plus ? '+' : (s.space ? ' ' : 0));
    const int prefix = (s.conversion | 0x20) == 'a' ? 2 : 0;  // "0x" stays ahead of zero padding
    const int length = body.length + (sign ? 1 : 0);
    const int pad = s.width > length ? s.width - length : 0;
    Out out(buffer, size);
    if (!s.left && !s.zero) out.Repeat(' ', pad);
    if (sign) out.Put(sign);
    out.Put(body.text, static_cast<std::size_t>(prefix));
    // Zeros go after the sign and the "0x": -1.5 under %08.2f is "-0001.50". The '-' flag
    // overrides '0'.
    if (!s.left && s.zero) out.Repeat('0', pad);
    out.Put(body.text + prefix, static_cast<std::size_t>(body.length - prefix));
    if (s.left) out.Repeat(' ', pad);
    return out.Finish();
}

}  // namespace qor
