/*
 * Turns UTF-8 bytes into code points and back, and answers case and letter questions from two
 * constant tables. Decode repeats DecodeOne until the input is used up. The case methods share
 * kRanges: ToLower adds a range's delta and ToUpper takes it off again. IsLetter builds on both
 * and falls back to kOtherLetters for what has no pair there.
 */
#include "foundation/util/utilities_text.h"

#include <cstdint>

namespace qor {
namespace {

// In a paired range the upper forms stand at even distances from upperFirst: 0x100 is upper with
// 0x101 as its lower form, 0x102 is the next upper.
struct CaseRange {
    char32_t upperFirst;
    char32_t upperLast;
    int delta;    // lower = upper + delta
    bool paired;  // alternating upper/lower pairs; upperFirst is an upper one
};

// Upper-case ranges and how their lower forms are found.
constexpr CaseRange kRanges[] = {
    {0x41, 0x5A, 32, false},     {0xC0, 0xD6, 32, false},   {0xD8, 0xDE, 32, false},   {0x100, 0x12E, 1, true},
    {0x132, 0x136, 1, true},     {0x139, 0x147, 1, true},   {0x14A, 0x176, 1, true},   {0x179, 0x17D, 1, true},
    {0x386, 0x386, 38, false},   {0x388, 0x38A, 37, false}, {0x38C, 0x38C, 64, false}, {0x38E, 0x38F, 63, false},
    {0x391, 0x3A1, 32, false},   {0x3A3, 0x3AB, 32, false}, {0x3D8, 0x3EE, 1, true},   {0x400, 0x40F, 80, false},
    {0x410, 0x42F, 32, false},   {0x460, 0x480, 1, true},   {0x48A, 0x4BE, 1, true},   {0x4C1, 0x4CD, 1, true},
    {0x4D0, 0x52E, 1, true},     {0x531, 0x556, 48, false}, {0x1E00, 0x1E94, 1, true}, {0x1EA0, 0x1EFE, 1, true},
    {0xFF21, 0xFF3A, 32, false},
};

// The lower bound is tested first, so the unsigned subtraction cannot wrap.
bool InRange(const CaseRange& r, char32_t c) {
    return c >= r.upperFirst && c <= r.upperLast && (!r.paired || (c - r.upperFirst) % 2 == 0);
}

// Shifts the whole range by delta: 0x41-0x5A with 32 becomes 0x61-0x7A.
bool InLowerRange(const CaseRange& r, char32_t c) {
    const char32_t first = static_cast<char32_t>(static_cast<int>(r.upperFirst) + r.delta);
    const char32_t last = static_cast<char32_t>(static_cast<int>(r.upperLast) + r.delta);
    return c >= first && c <= last && (!r.paired || (c - first) % 2 == 0);
}

// Both ends belong to the span.
struct Span {
    char32_t first;
    char32_t last;
};

// Letters without case in the scripts we meet, and the case-less Latin ones.
constexpr Span kOtherLetters[] = {
    {0xAA, 0xAA},     {0xB5, 0xB5},     {0xBA, 0xBA},     {0xDF, 0xDF},     {0x137, 0x138},   {0x180, 0x24F},
    {0x250, 0x2AF},   {0x3AC, 0x3CE},   {0x3D0, 0x3D7},   {0x430, 0x45F},   {0x561, 0x587},   {0x5D0, 0x5EA},
    {0x620, 0x64A},   {0x671, 0x6D3},   {0x904, 0x939},   {0xE01, 0xE30},   {0x1E95, 0x1E9F}, {0x1F00, 0x1FFC},
    {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFF41, 0xFF5A}, {0xFF66, 0xFF9D},
};

}  // namespace

// On a bad sequence, length covers only the bytes before the offending one, which then starts the
// next character: E2 82 41 gives U+FFFD with length 2, then "A". Empty input gives 0 with length
// 0.
char32_t QorText::DecodeOne(std::string_view s, std::size_t& length) {
    // char may be signed; without the cast, bytes from 0x80 up would compare as negative.
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    length = 1;
    if (s.empty()) {
        length = 0;
        return 0;
    }
    const std::uint8_t lead = b(0);
    if (lead < 0x80) return lead;
    int need = 0;
    char32_t cp = 0;
    // Bounds of the first continuation byte only. The narrowed values reject overlong forms (after
    // E0 and F0), surrogates (after ED) and code points above 0x10FFFF (after F4).
    std::uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall through to the error case with stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0xFFFD;
    }
    for (int k = 1; k <= need; ++k) {
        // The input ends inside the sequence: all remaining bytes are consumed as one error.
        if (static_cast<std::size_t>(k) >= s.size()) {
            length = static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        const std::uint8_t c = b(static_cast<std::size_t>(k));
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
            length = static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    length = static_cast<std::size_t>(need) + 1;
    return cp;
}

// Ends because DecodeOne reports at least one byte for non-empty input.
std::u32string QorText::Decode(std::string_view s) {
    std::u32string out;
    while (!s.empty()) {
        std::size_t len = 0;
        out.push_back(DecodeOne(s, len));
        s.remove_prefix(len);
    }
    return out;
}

// The value picks the byte count: 0x20AC is below 0x10000 and becomes E2 82 AC.
std::string QorText::Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string QorText::Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out += Encode(c);
    return out;
}

bool QorText::IsUpper(char32_t c) {
    for (const auto& r : kRanges) {
        if (InRange(r, c)) return true;
    }
    // Its lower form 0xFF lies below it and outside the table, so all three case methods treat the
    // pair apart.
    return c == 0x178;
}

char32_t QorText::ToLower(char32_t c) {
    if (c == 0x178) return 0xFF;
    for (const auto& r : kRanges) {
        if (InRange(r, c)) return static_cast<char32_t>(static_cast<int>(c) + r.delta);
    }
    return c;
}

char32_t QorText::ToUpper(char32_t c) {
    if (c == 0xFF) return 0x178;
    for (const auto& r : kRanges) {
        if (InLowerRange(r, c)) return static_cast<char32_t>(static_cast<int>(c) - r.delta);
    }
    return c;
}

// A lower-case letter shows itself by having a different upper form. The signs 0xD7 and 0xF7 sit
// in gaps of the ranges and are not letters.
bool QorText::IsLetter(char32_t c) {
    if (IsUpper(c) || ToUpper(c) != c) return true;
    for (const auto& s : kOtherLetters) {
        if (c >= s.first && c <= s.last) return true;
    }
    return false;
}

}  // namespace qor
