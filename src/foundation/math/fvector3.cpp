/*
 * Supplies the out-of-line parts of FVector3: text output, lengths, normalization and angles.
 * Angle normalizes both inputs, and normalization divides by magnitude, so all of them rest on the
 * length helpers in detail.
 */
#include "foundation/math/fvector3.h"

#include <cstdio>

namespace qor {

namespace detail {

std::string FormatF1(fix value) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value.AsFloat()));
    // No truncation, so n is the true length: a fix value prints in far fewer than 64 characters.
    return std::string(buf, static_cast<std::size_t>(n));
}

// Built by appending: chains of operator+ on temporaries trip GCC's -Wrestrict in Release.
std::string FormatTupleF1(std::initializer_list<fix> values) {
    std::string text = "(";
    const char* separator = "";
    for (const fix v : values) {
        text += separator;
        text += FormatF1(v);
        separator = ", ";
    }
    text += ')';
    return text;
}

}  // namespace detail

fix FVector3::magnitude() const {
    // Small components cannot wrap when squared, so (3, 4, 0) takes the plain root of 25.
    if (detail::SmallForSquares(x.RawValue(), y.RawValue(), z.RawValue())) return fix::Sqrt(sqrMagnitude());
    return detail::LengthOf(detail::WideSquaredLength(x, y, z));
}

fix FVector3::Distance(const FVector3& a, const FVector3& b) {
    detail::WideSquareSum s;
    // Differences are taken in 128 bits, so endpoints at opposite ends of the range do not wrap as
    // a - b would.
    s.AddDifference(a.x.RawValue(), b.x.RawValue());
    s.AddDifference(a.y.RawValue(), b.y.RawValue());
    s.AddDifference(a.z.RawValue(), b.z.RawValue());
    return detail::LengthOf(s.Sum());
}

FVector3 FVector3::Normalize(const FVector3& a) {
    const fix k = fix::One / a.magnitude();
    return {a.x * k, a.y * k, a.z * k};
}

fix FVector3::Angle(const FVector3& a, const FVector3& b) {
    return fix::Acos(Dot(a.normalized(), b.normalized())) * fix::Rad2Deg;
}

std::string FVector3::ToString() const { return detail::FormatTupleF1({x, y, z}); }

}  // namespace qor
