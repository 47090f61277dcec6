/*
 * Expands composite format strings such as "{0,8:F2}" into text. FormatArgs walks the string,
 * copies literal text and hands each placeholder's format to its argument; the functions in
 * format_detail then write the value by type. Numbers take one of two routes: a pattern of 0, #
 * and point goes to Custom, other formats are parsed into a letter and a precision. Fixed, Percent
 * and Custom share RoundedDecimal, which rounds on decimal digits rather than in floating point,
 * so they round alike. Malformed input raises FormatError, and no partial text is returned.
 */
#include "foundation/util/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/errors/errors.h"

namespace qor {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";

// A standard numeric format: a letter and an optional precision ("F1", "D3", "X").
struct NumericFormat {
    char kind = 0;       // upper-cased letter, 0 for the default form
    bool lower = false;  // "x" gives lower-case hex digits
    int precision = -1;  // -1 when not given
};

// Callers ask this before ParseNumericFormat, which would refuse such text for not starting with a
// letter. An empty format is no pattern, so it reaches the default form.
bool IsCustomPattern(std::string_view fmt) {
    if (fmt.empty()) return false;
    for (char c : fmt) {
        if (c != '0' && c != '#' && c != '.') return false;
    }
    return true;
}

// Checks the shape only: "x4" gives kind 'X', lower set and precision 4. Whether the letter suits
// the value is decided by the switch in the caller.
NumericFormat ParseNumericFormat(std::string_view fmt) {
    NumericFormat s;
    if (fmt.empty()) return s;
    const char c = fmt[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) throw FormatError(kBadSpecifier);
    // Only ASCII letters get this far, and the lower-case ones sort after the upper-case ones, so
    // one comparison is enough.
    s.lower = c >= 'a';
    s.kind = static_cast<char>(s.lower ? c - 'a' + 'A' : c);
    if (fmt.size() > 1) {
        int p = 0;
        const auto* end = fmt.data() + fmt.size();
        auto r = std::from_chars(fmt.data() + 1, end, p);
        // The end test refuses a tail such as "F2a"; the upper limit bounds how many zeros or
        // decimals a format can demand.
        if (r.ec != std::errc() || r.ptr != end || p > 999) throw FormatError(kBadSpecifier);
        s.precision = p;
    }
    return s;
}

// Builds a new string rather than inserting at 0 (GCC 12 misreports that as overlapping).
void Prepend(std::string& s, char c) {
    std::string t(1, c);
    t += s;
    s = std::move(t);
}

void PadLeft(std::string& digits, int width, char fill) {
    // Compared as int so that a precision of -1, meaning not given, adds nothing; as an unsigned
    // size it would become a huge width. Longer text is left whole.
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), fill);
    }
}

// "1234567" -> "1,234,567" for the integer part of a plain number.
std::string Group(std::string_view digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three; i > 0 keeps "123456" from
        // starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Adds one to a string of decimal digits, growing it on a carry out of the top.
void Increment(std::string& digits) {
    std::size_t i = digits.size();
    // Trailing nines turn to zero until a smaller digit takes the carry: "199" becomes "200". Only
    // when no such digit is found does the string grow, as "99" to "100".
    while (i > 0) {
        --i;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    Prepend(digits, '1');
}

// v times 10^shift in fixed notation with `decimals` places. With `significant`
// above 0 the value is first cut to that many significant digits; both
// roundings take halves away from zero on the exact decimal value.
std::string RoundedDecimal(double v, int significant, int shift, int decimals) {
    // 800 significant digits hold every double exactly.
    static thread_local char buf[900];
    // Sign, 801 digits, point and exponent take fewer than the 900 bytes of buf. The buffer is
    // reused by the next call on this thread, so the digits are copied out below.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 800);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const bool neg = sci[0] == '-';
    if (neg) sci.remove_prefix(1);
    const auto e = sci.find('e');
    // Adding shift to the exponent multiplies by a power of ten without the error a floating-point
    // product could bring.
    int exp = std::atoi(std::string(sci.substr(e + 1)).c_str()) + shift;
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    if (significant > 0 && static_cast<int>(digits.size()) > significant) {
        // The first dropped digit alone decides, because the digits are exact: 5 or more means at
        // least half.
        const bool up = digits[static_cast<std::size_t>(significant)] >= '5';
        digits.resize(static_cast<std::size_t>(significant));
        if (up) {
            Increment(digits);
            // A carry out of the top adds a digit. "9995" cut to three becomes "999", then "1000";
            // dropping the last zero and raising exp keeps both length and value.
            if (static_cast<int>(digits.size()) > significant) {
                digits.pop_back();
                ++exp;
            }
        }
    }
    // The digits of v * 10^decimals before the point.
    const long keep = static_cast<long>(exp) + 1 + decimals;
    // scaled holds the rounded value as a whole number of units of the last decimal place. For
    // 0.125 with 2 decimals, exp is -1 and keep is 2: "12" is followed by a 5 and becomes "13",
    // which is padded to "013" and split into "0.13".
    std::string scaled;
    if (keep <= 0) {
        // With keep at 0 the first digit sits just below the last place and can still round up, as
        // 0.5 to "1" with no decimals. Below 0 the value is under a tenth of that place and gives
        // zero.
        scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
    } else if (keep >= static_cast<long>(digits.size())) {
        // Runs out of digits before the last place, for instance after a cut to significant
        // digits: "1234568" with keep 9 becomes "123456800".
        scaled = digits;
        scaled.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        scaled = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') Increment(scaled);
    }
    // Guarantees at least one digit before the point, so the subtraction for intLen cannot wrap.
    PadLeft(scaled, decimals + 1, '0');
    const std::size_t intLen = scaled.size() - static_cast<std::size_t>(decimals);
    std::string out = scaled.substr(0, intLen);
    const auto lead = out.find_first_not_of('0');
    // Zero as a percentage arrives here as "000", because the shift raised its exponent by 2. One
    // zero is kept when there is no other digit.
    out.erase(0, lead == std::string::npos ? out.size() - 1 : lead);
    if (decimals > 0) {
        out += '.';
        out.append(scaled, intLen);
    }
    // A negative value that rounds to zero loses its sign: -0.004 with 2 decimals gives "0.00".
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (neg && !allZero) Prepend(out, '-');
    return out;
}

// Thousands separators in the integer part of a fixed-notation number.
std::string Grouped(const std::string& s) {
    const bool neg = !s.empty() && s[0] == '-';
    std::string_view body(s);
    // The sign must come off first, as Group counts characters and would turn "-123" into "-,123".
    if (neg) body.remove_prefix(1);
    const auto dot = body.find('.');
    std::string out = neg ? "-" : "";
    out += Group(body.substr(0, dot));
    if (dot != std::string_view::npos) out += body.substr(dot);
    return out;
}

// Fixed notation with `decimals` places; `grouped` adds thousands separators.
std::string Fixed(double v, int decimals, bool grouped) {
    std::string s = RoundedDecimal(v, 0, 0, decimals);
    return grouped ? Grouped(s) : s;
}

// The percentage form: the value times 100, grouped, then " %".
std::string Percent(double v, int decimals) { return Grouped(RoundedDecimal(v, 0, 2, decimals)) + " %"; }

// Patterns such as "0.00", "#.##" and "000": digits required before and after
// the point, and optional ones after it.
// The value counts only to `significant` digits, as a reader of the printed
// number would see it, so 1.005 gives "1.01" with "0.##".
std::string Custom(double v, std::string_view pattern, int significant) {
    const auto dot = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    // Zeros before the point set the least number of integer digits. After it, zeros set the least
    // number of decimals, and zeros and # together the most.
    int minInt = 0;
    for (char c : intPart) minInt += c == '0' ? 1 : 0;
    int required = 0;
    for (char c : fracPart) required += c == '0' ? 1 : 0;
    const int places = static_cast<int>(fracPart.size());
    if (places > 999) throw FormatError(kBadSpecifier);
    // The double nearest 1.005 lies just below it and would round to 1.00. Cut to 15 significant
    // digits it is 1.00500000000000, whose 5 then rounds up to 1.01. A significant of 0 skips the
    // cut.
    std::string s = RoundedDecimal(v, significant, 0, places);
    const bool neg = !s.empty() && s[0] == '-';
    // The sign is put back last, so that zero padding lands behind it: -7 with "000" gives "-007".
    if (neg) s.erase(0, 1);
    auto point = s.find('.');
    std::string ip = s.substr(0, point);
    std::string fp = point == std::string::npos ? std::string() : s.substr(point + 1);
    while (static_cast<int>(fp.size()) > required && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Without a 0 before the point a lone zero is dropped, so 0.5 with "#.##" gives ".5".
    if (ip == "0" && minInt == 0) ip.clear();
    PadLeft(ip, minInt, '0');
    std::string out = ip;
    if (!fp.empty()) {
        out += '.';
        out += fp;
    }
    // Zero with a pattern such as "#" has lost its only digit by now and still has to print
    // something.
    if (out.empty()) out.push_back('0');
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (neg && !allZero) Prepend(out, '-');
    return out;
}

// Shortest text that reads back as the same value, switching to "1E+15" style
// beyond `maxDigits` integer digits or below 1E-05.
template <typename F>
std::string Shortest(F v, int maxDigits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
    char buf[64];
    // Converts in the type F itself: a float 0.1 gives "0.1", while the same value widened to
    // double would need many more digits.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const auto e = sci.find('e');
    std::string_view mant = sci.substr(0, e);
    const int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
    const bool neg = !mant.empty() && mant[0] == '-';
    if (neg) mant.remove_prefix(1);
    std::string digits;
    for (char c : mant) {
        if (c != '.') digits += c;
    }
    // Negative zero keeps its sign here and prints as "-0", unlike in the fixed forms.
    std::string out = neg ? "-" : "";
    const int n = static_cast<int>(digits.size());
    // exp is one less than the number of integer digits, so a double of 1e15 prints as "1E+15"
    // while 1e14 is written out. At the low end 0.00001 stays plain and 0.000001 becomes "1E-06".
    if (exp >= maxDigits || exp < -5) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        std::string ex = std::to_string(exp < 0 ? -exp : exp);
        PadLeft(ex, 2, '0');
        out += exp < 0 ? "E-" : "E+";
        out += ex;
    } else if (exp < 0) {
        out += "0.";
        // For 0.00123 the digits are "123" and exp is -3, so two zeros follow the point.
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    } else if (exp + 1 >= n) {
        // The digits end before the units place: 1200 has digits "12" and exp 3, so two zeros are
        // added.
        out += digits;
        out.append(static_cast<std::size_t>(exp + 1 - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exp + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exp + 1));
    }
    return out;
}

// maxDigits does two jobs: it is the number of significant digits a custom pattern sees, and the
// length at which Shortest changes to exponent form.
template <typename F>
void AppendReal(std::string& out, F v, std::string_view fmt, int maxDigits) {
    if (IsCustomPattern(fmt)) {
        out += Custom(static_cast<double>(v), fmt, maxDigits);
        return;
    }
    const NumericFormat s = ParseNumericFormat(fmt);
    switch (s.kind) {
        case 0:
        case 'G':
        case 'R': out += Shortest(v, maxDigits); return;
        case 'P':
            // NaN and the infinities have no digits to round, so they print as plain text without
            // " %".
            if (std::isnan(v) || std::isinf(v)) {
                out += Shortest(v, maxDigits);
                return;
            }
            out += Percent(static_cast<double>(v), s.precision < 0 ? 2 : s.precision);
            return;
        case 'F':
        case 'N':
            if (std::isnan(v) || std::isinf(v)) {
                out += Shortest(v, maxDigits);
                return;
            }
            out += Fixed(static_cast<double>(v), s.precision < 0 ? 2 : s.precision, s.kind == 'N');
            return;
        // D and X end up here too: they are accepted for integers only.
        default: throw FormatError(kBadSpecifier);
    }
}

std::string Hex(std::uint64_t v, bool lower) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    // to_chars writes hex letters in lower case, so only the upper-case form needs a pass.
    if (!lower) {
        for (auto& c : s) {
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// Sign and magnitude come separately so that the lowest int64 can be printed; bitsForHex carries
// the two's complement pattern, which only X uses.
void AppendInteger(std::string& out, bool neg, std::uint64_t magnitude, std::uint64_t bitsForHex,
                   std::string_view fmt) {
    if (IsCustomPattern(fmt)) {
        const double d = neg ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
        out += Custom(d, fmt, 0);
        return;
    }
    const NumericFormat s = ParseNumericFormat(fmt);
    std::string digits = std::to_string(magnitude);
    switch (s.kind) {
        case 0:
        case 'G':
        case 'R': break;
        // The precision is a least number of digits and does not count the sign: -5 with "D3"
        // gives "-005".
        case 'D': PadLeft(digits, s.precision, '0'); break;
        case 'X': {
            std::string h = Hex(bitsForHex, s.lower);
            PadLeft(h, s.precision, '0');
            // Returns before the sign is added, since the bit pattern already expresses a negative
            // value: a 32-bit -1 gives "FFFFFFFF".
            out += h;
            return;
        }
        case 'P': {
            const double d = neg ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
            out += Percent(d, s.precision < 0 ? 2 : s.precision);
            return;
        }
        case 'F':
        case 'N': {
            const int places = s.precision < 0 ? 2 : s.precision;
            // Grouping comes before the decimals, because Group counts from the end of the text.
            // Working on the digit string also keeps large values exact where a double would round
            // them.
            if (s.kind == 'N') digits = Group(digits);
            if (places > 0) {
                digits += '.';
                digits.append(static_cast<std::size_t>(places), '0');
            }
            break;
        }
        default: throw FormatError(kBadSpecifier);
    }
    if (neg) out += '-';
    out += digits;
}

// Needs at least one digit at i and leaves i just past the last one.
int ParseNumber(std::string_view f, std::size_t& i) {
    if (i >= f.size() || f[i] < '0' || f[i] > '9') throw FormatError(kBadFormat);
    long long v = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        v = v * 10 + (f[i] - '0');
        // Tested after every digit, so v cannot overflow however long the run is, and the result
        // fits an int.
        if (v > 1000000) throw FormatError(kBadFormat);
        ++i;
    }
    return static_cast<int>(v);
}

void SkipBlanks(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

}  // namespace

namespace format_detail {

// Bools, chars and texts accept a format in the placeholder but ignore it.
void AppendBool(std::string& out, bool v, std::string_view) { out += v ? "True" : "False"; }
void AppendChar(std::string& out, char v, std::string_view) { out += v; }

void AppendSigned(std::string& out, std::int64_t v, int bits, std::string_view fmt) {
    const bool neg = v < 0;
    // Negated as unsigned, which is defined even for the lowest int64, whose magnitude does not
    // fit the signed type.
    const std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::uint64_t raw = static_cast<std::uint64_t>(v);
    // Removes the sign extension of narrower types, so an 8-bit -1 gives FF. The test is needed
    // because shifting a 64-bit value by 64 is undefined.
    if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
    AppendInteger(out, neg, mag, raw, fmt);
}

void AppendUnsigned(std::string& out, std::uint64_t v, std::string_view fmt) { AppendInteger(out, false, v, v, fmt); }

// With a limit of 7, a float of 12345678 prints as "1.2345678E+07"; the same value as a double
// prints in full.
void AppendFloat(std::string& out, float v, std::string_view fmt) { AppendReal(out, v, fmt, 7); }
void AppendDouble(std::string& out, double v, std::string_view fmt) { AppendReal(out, v, fmt, 15); }
void AppendText(std::string& out, std::string_view v, std::string_view) { out += v; }

}  // namespace format_detail

std::string FormatArgs(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        // Outside a placeholder a closing brace must be doubled; a single one is an error rather
        // than literal text.
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Tested before the placeholder is parsed, so "{{0}}" prints "{0}" and uses no argument.
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const int index = ParseNumber(f, i);
        SkipBlanks(f, i);
        int width = 0;
        bool leftAlign = false;
        if (i < f.size() && f[i] == ',') {
            ++i;
            SkipBlanks(f, i);
            // The minus only chooses the side: 42 gives "   42" with "{0,5}" and "42   " with
            // "{0,-5}".
            if (i < f.size() && f[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = ParseNumber(f, i);
            SkipBlanks(f, i);
        }
        std::string_view fmt;
        if (i < f.size() && f[i] == ':') {
            const std::size_t start = ++i;
            while (i < f.size() && f[i] != '}') {
                // The format runs to the first closing brace, blanks included, and cannot contain
                // a brace of either kind.
                if (f[i] == '{') throw FormatError(kBadFormat);
                ++i;
            }
            fmt = f.substr(start, i - start);
        }
        // Catches a placeholder cut off by the end of the string as well as stray characters in
        // it.
        if (i >= f.size() || f[i] != '}') throw FormatError(kBadFormat);
        ++i;
        // The syntax is checked first, so a malformed placeholder is reported as such even when
        // its index is out of range too. ParseNumber yields no negative index, so the upper bound
        // is enough.
        if (index >= static_cast<int>(args.size())) throw FormatError(kBadIndex);
        if (width == 0) {
            args[static_cast<std::size_t>(index)].AppendTo(out, fmt);
            continue;
        }
        // The value is written apart because its length, and so the padding in front of it, is
        // known only afterwards.
        std::string piece;
        args[static_cast<std::size_t>(index)].AppendTo(piece, fmt);
        // The comparison keeps the unsigned subtraction from wrapping; a piece longer than the
        // width is kept whole. Lengths are in bytes.
        const std::size_t pad =
            piece.size() < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - piece.size() : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += piece;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

}  // namespace qor
