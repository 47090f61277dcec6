/*
 * Builds a 2D affine transform from translation, rotation, scale and shear, reads rotation and
 * scale back from the axis images, and bounds a transformed rectangle. Shear is not stored apart,
 * so it shows up in what is read back.
 */
#include "foundation/math/fmatrix3x2.h"

#include "foundation/math/fmath.h"

namespace qor {

// Rotation 90 with scale (2, 3) and no shear sends the x axis to about (0, 2) and the y axis to
// about (-3, 0).
void FMatrix3x2::Set(const FVector2& translation_, fix rotation_, const FVector2& scale_, const FVector2& shear) {
    const fix r1 = (rotation_ + shear.x) * FMath::Deg2Rad;
    const fix r2 = ((rotation_ + fix(90)) + shear.y) * FMath::Deg2Rad;
    a = FMath::Cos(r1) * scale_.x;
    b = FMath::Cos(r2) * scale_.y;
    c = FMath::Sin(r1) * scale_.x;
    d = FMath::Sin(r2) * scale_.y;
    x = translation_.x;
    y = translation_.y;
}

// The angle of the x axis image, so it includes shear.x: rotation 30 with shear.x 10 reads as 40,
// and 270 reads as -90.
fix FMatrix3x2::rotation() const { return FMath::Atan2(c, a) * FMath::Rad2Deg; }

FVector2 FMatrix3x2::scale() const {
    // An axis image along its own axis keeps its exact component.
    const fix sx = c == fix::Zero ? a : FVector2(a, c).magnitude();
    const fix sy = b == fix::Zero ? d : FVector2(b, d).magnitude();
    // A component taken directly already has its sign; only a computed length needs one.
    return {c != fix::Zero && a < fix::Zero ? -sx : sx, b != fix::Zero && d < fix::Zero ? -sy : sy};
}

FRect operator*(const FRect& r, const FMatrix3x2& M) {
    const FVector2 corners[4] = {FVector2(r.xMin(), r.yMax()) * M, FVector2(r.xMax(), r.yMax()) * M,
                                 FVector2(r.xMin(), r.yMin()) * M, FVector2(r.xMax(), r.yMin()) * M};
    // Starting from the opposite extremes lets the corners set the bounds. All four are needed,
    // since a rotation can make any of them the outermost.
    FVector2 lo(fix::MaxValue, fix::MaxValue), hi(fix::MinValue, fix::MinValue);
    for (const FVector2& p : corners) {
        if (p.x < lo.x) lo.x = p.x;
        if (p.y < lo.y) lo.y = p.y;
        if (p.x > hi.x) hi.x = p.x;
        if (p.y > hi.y) hi.y = p.y;
    }
    return FRect::FromMinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace qor
