#pragma once
// FColor: the colour of the deterministic side, four fix channels. No range is
// enforced; channel sums wrap like every fix sum. The native library receives it by
// value as four raw 64-bit values in the order r, g, b, a.
#include <cstddef>
#include <functional>
#include <string>

#include "foundation/math/fix.h"

namespace qor {

struct FColor {
    fix r;
    fix g;
    fix b;
    fix a;

    constexpr FColor() = default;
    constexpr FColor(fix r_, fix g_, fix b_, fix a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr FColor(fix r_, fix g_, fix b_) : r(r_), g(g_), b(b_), a(fix::One) {}

    static const FColor clear, white, black, red, green, blue;

    // Alpha is left as it was.
    constexpr void Set(fix r_, fix g_, fix b_) {
        r = r_;
        g = g_;
        b = b_;
    }
    constexpr void Set(fix r_, fix g_, fix b_, fix a_) {
        Set(r_, g_, b_);
        a = a_;
    }

    friend constexpr FColor operator+(const FColor& x, const FColor& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr FColor operator-(const FColor& x, const FColor& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr FColor operator*(const FColor& x, fix s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr FColor operator*(fix s, const FColor& x) { return x * s; }
    // Each channel divided on its own; a zero factor gives the fix zero-divisor result.
    friend constexpr FColor operator/(const FColor& x, fix s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    friend constexpr bool operator==(const FColor& x, const FColor& y) = default;

    static constexpr FColor Add(const FColor& value1, const FColor& value2) { return value1 + value2; }
    static constexpr void Add(const FColor& value1, const FColor& value2, FColor& result) { result = value1 + value2; }
    static constexpr FColor Subtract(const FColor& value1, const FColor& value2) { return value1 - value2; }
    static constexpr void Subtract(const FColor& value1, const FColor& value2, FColor& result) {
        result = value1 - value2;
    }
    static constexpr FColor Multiply(const FColor& value1, fix scaleFactor) { return value1 * scaleFactor; }
    static constexpr void Multiply(const FColor& value1, fix scaleFactor, FColor& result) {
        result = value1 * scaleFactor;
    }
    static constexpr FColor Divide(const FColor& value1, fix scaleFactor) { return value1 / scaleFactor; }
    static constexpr void Divide(const FColor& value1, fix scaleFactor, FColor& result) {
        result = value1 / scaleFactor;
    }
    // percent is not clamped: values outside 0..1 extrapolate.
    static constexpr FColor Lerp(const FColor& from, const FColor& to, fix percent) {
        return from + (to - from) * percent;
    }

    constexpr bool Equals(const FColor& other) const { return *this == other; }
    constexpr int GetHashCode() const { return r.GetHashCode() ^ g.GetHashCode() ^ b.GetHashCode() ^ a.GetHashCode(); }
    // "(r, g, b, a)", each channel as float with one decimal.
    std::string ToString() const;
};

static_assert(sizeof(FColor) == 4 * sizeof(std::int64_t), "passed to the native library as four raw values");

inline constexpr FColor FColor::clear{fix::Zero, fix::Zero, fix::Zero, fix::Zero};
inline constexpr FColor FColor::white{fix::One, fix::One, fix::One, fix::One};
inline constexpr FColor FColor::black{fix::Zero, fix::Zero, fix::Zero, fix::One};
inline constexpr FColor FColor::red{fix::One, fix::Zero, fix::Zero, fix::One};
inline constexpr FColor FColor::green{fix::Zero, fix::One, fix::Zero, fix::One};
inline constexpr FColor FColor::blue{fix::Zero, fix::Zero, fix::One, fix::One};

}  // namespace qor

template <>
struct std::hash<qor::FColor> {
    std::size_t operator()(const qor::FColor& c) const noexcept { return static_cast<std::size_t>(c.GetHashCode()); }
};
