#include "foundation/math/fvector2.h"

#include "foundation/math/fvector_length.h"

namespace qor {

fix FVector2::magnitude() const {
    if (detail::SmallForSquares(x.RawValue(), y.RawValue())) return fix::Sqrt(LengthSquared());
    return detail::LengthOf(detail::WideSquaredLength(x, y));
}

fix FVector2::Distance(const FVector2& a, const FVector2& b) {
    detail::WideSquareSum s;
    s.AddDifference(a.x.RawValue(), b.x.RawValue());
    s.AddDifference(a.y.RawValue(), b.y.RawValue());
    return detail::LengthOf(s.Sum());
}

FVector2 FVector2::Normalize(const FVector2& a) {
    const fix k = fix::One / a.magnitude();
    return {a.x * k, a.y * k};
}

FVector2 FVector2::ClampMagnitude(const FVector2& vector, fix maxLength) {
    // Both squares exact: where neither wraps nor saturates this is
    // LengthSquared() > OverflowMul(maxLength, maxLength) bit for bit, and a long
    // vector whose square would wrap is still compared by its true length.
    const bool longer = detail::WideSquaredLength(vector.x, vector.y) > detail::WideSquaredLength(maxLength, fix::Zero);
    return longer ? vector.normalized() * maxLength : vector;
}

fix FVector2::Angle(const FVector2& a, const FVector2& b) {
    return fix::Acos(Dot(a.normalized(), b.normalized())) * fix::Rad2Deg;
}

fix FVector2::SignedAngle(const FVector2& from, const FVector2& to) {
    const fix u = Angle(from, to);
    const fix cross = Cross(from, to);
    return FMath::Sign(cross) != FMath::Sign(from.x) ? -u : u;
}

FVector2 FVector2::Reflect(const FVector2& vector, const FVector2& normal) {
    const fix f = fix(2.0f) * Dot(vector, normal);
    return {vector.x - f * normal.x, vector.y - f * normal.y};
}

std::string FVector2::ToString() const { return detail::FormatTupleF1({x, y}); }

}  // namespace qor
