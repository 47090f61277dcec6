#include "foundation/math/fbounds.h"

#include "foundation/math/fvector_length.h"

namespace qor {

std::string FBoundingBox::ToString() const {
    return "Center: " + center.ToString() + ", Extends: " + extents.ToString();
}

bool FBoundingSphere::Intersects(const FBoundingSphere& other) const {
    // Summed exactly in 128 bits: where nothing wraps this equals the fix
    // arithmetic Dot(d, d) <= s * s bit for bit, and beyond it stays right.
    detail::WideSquareSum dd;
    dd.AddDifference(other.center.x.RawValue(), center.x.RawValue());
    dd.AddDifference(other.center.y.RawValue(), center.y.RawValue());
    dd.AddDifference(other.center.z.RawValue(), center.z.RawValue());
    const detail::i128 s = static_cast<detail::i128>(radius.RawValue()) + other.radius.RawValue();
    return dd.Sum() <= detail::SquareShift32(detail::Magnitude128(s));
}

std::string FBoundingSphere::ToString() const {
    return "Position: " + center.ToString() + ", Radius: " + radius.ToString();
}

}  // namespace qor
