#pragma once
// LuaNumber: the float type of our Lua build. It is `fix` in the form that can
// live in Lua's value union: a trivial type (fix itself zero-initialises, and a
// union member may not have a non-trivial default constructor). Every operation
// is the `fix` operation, so a script computes the host's bits:
//   + - * wrap; / is fix division (x / 0 gives -1.0); comparisons are raw;
//   // is Floor(x / y); % is x - Floor(x / y) * y taken from fix's remainder,
//   so it has the sign of the divisor (x % 0 gives x);
//   ^ with a whole exponent is fix Pow; with a fractional one Exp2(y * Log2(x))
//   for x > 0, 0 for x = 0 and y > 0, and fix's NaN for x < 0.
// An integer becomes a LuaNumber as fix converts a 64-bit integer: value * 2^32,
// so integers outside +-2^31 wrap. There is no NaN: every raw value is a number.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "foundation/math/fix.h"

namespace qor {

struct LuaNumber {
    std::int64_t raw;  // no initialiser: the type must stay trivial

    LuaNumber() = default;
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) constexpr LuaNumber(T value)
        : raw(fix(value).RawValue()) {}
    constexpr LuaNumber(fix value) : raw(value.RawValue()) {}
    // C doubles reach Lua only from the library's own C side (string.unpack of
    // "d" and "f", os.difftime): fix's conversion, except that an infinity gives
    // math.huge or -math.huge.
    explicit constexpr LuaNumber(double value) : raw(FromDoubleRaw(value)) {}

    static constexpr LuaNumber FromRaw(std::int64_t r) {
        LuaNumber n;
        n.raw = r;
        return n;
    }
    constexpr fix Fix() const { return fix::FromRaw(raw); }
    // string.pack's "d" and "f": fix's conversions out.
    explicit constexpr operator double() const { return Fix().AsDouble(); }
    explicit constexpr operator float() const { return Fix().AsFloat(); }

    friend constexpr LuaNumber operator+(LuaNumber a, LuaNumber b) { return a.Fix() + b.Fix(); }
    friend constexpr LuaNumber operator-(LuaNumber a, LuaNumber b) { return a.Fix() - b.Fix(); }
    friend constexpr LuaNumber operator*(LuaNumber a, LuaNumber b) { return a.Fix() * b.Fix(); }
    friend constexpr LuaNumber operator/(LuaNumber a, LuaNumber b) { return a.Fix() / b.Fix(); }
    friend constexpr LuaNumber operator-(LuaNumber a) { return -a.Fix(); }
    constexpr LuaNumber& operator+=(LuaNumber b) { return *this = *this + b; }
    constexpr LuaNumber& operator-=(LuaNumber b) { return *this = *this - b; }
    constexpr LuaNumber& operator*=(LuaNumber b) { return *this = *this * b; }
    constexpr LuaNumber& operator/=(LuaNumber b) { return *this = *this / b; }
    friend constexpr bool operator==(LuaNumber a, LuaNumber b) { return a.raw == b.raw; }
    friend constexpr auto operator<=>(LuaNumber a, LuaNumber b) { return a.raw <=> b.raw; }

    static constexpr LuaNumber Floor(LuaNumber x) { return fix::Floor(x.Fix()); }
    // Lua's modulo: fix's remainder (sign of the dividend), moved to the sign of the divisor.
    static constexpr LuaNumber Mod(LuaNumber a, LuaNumber b) {
        std::int64_t m = (a.Fix() % b.Fix()).RawValue();
        if (m > 0 ? b.raw < 0 : (m < 0 && b.raw > 0)) m += b.raw;
        return FromRaw(m);
    }
    static LuaNumber Pow(LuaNumber a, LuaNumber b);
    // A table hash of the raw value: non-negative, and the same in every process.
    static constexpr int Hash(LuaNumber x) {
        const std::uint64_t u = static_cast<std::uint64_t>(x.raw);
        return static_cast<int>((u ^ (u >> 32)) & 0x7FFFFFFFu);
    }

private:
    static constexpr std::int64_t FromDoubleRaw(double value) {
        if (value == __builtin_huge_val()) return fix::PositiveInfinity.RawValue();
        if (value == -__builtin_huge_val()) return fix::NegativeInfinity.RawValue();
        return fix::FromDouble(value).RawValue();
    }
};

static_assert(std::is_trivial_v<LuaNumber> && std::is_standard_layout_v<LuaNumber>);
static_assert(sizeof(LuaNumber) == sizeof(std::int64_t));

}  // namespace qor
