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

#include "foundation/math/fix_text.h"
#include "platform/qlua/lua/lua_number.h"

namespace qor {

// The numeral reader is fix's own (foundation/math/fix_text.h).
namespace lua_number_detail = fix_text_detail;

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
