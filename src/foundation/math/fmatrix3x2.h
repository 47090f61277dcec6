#pragma once
// FMatrix3x2: deterministic 2D affine transform. It maps p to
// (p.x * a + p.y * b + x, p.x * c + p.y * d + y): (a, c) is the image of the x
// axis, (b, d) that of the y axis, (x, y) the translation. Angles are degrees.
#include "foundation/math/fix.h"
#include "foundation/math/frect.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct FMatrix3x2 {
    fix a, b;
    fix c, d;
    fix x, y;

    constexpr FMatrix3x2() = default;
    constexpr FMatrix3x2(fix a_, fix b_, fix c_, fix d_, fix x_, fix y_) : a(a_), b(b_), c(c_), d(d_), x(x_), y(y_) {}
    // Rotation and shear in degrees; the x axis turns by rotation + shear.x, the y
    // axis by rotation + 90 + shear.y, each scaled by its component of scale.
    FMatrix3x2(const FVector2& translation_, fix rotation_, const FVector2& scale_, const FVector2& shear) {
        Set(translation_, rotation_, scale_, shear);
    }
    void Set(const FVector2& translation_, fix rotation_, const FVector2& scale_, const FVector2& shear);

    static const FMatrix3x2 identity, zero;

    constexpr FVector2 translation() const { return {x, y}; }
    fix rotation() const;
    // The lengths of the axis images, x signed as a and y signed as d; for a
    // transform without rotation or shear the scale it was built with.
    FVector2 scale() const;

    friend constexpr FMatrix3x2 operator+(const FMatrix3x2& L, const FMatrix3x2& R) {
        return {L.a + R.a, L.b + R.b, L.c + R.c, L.d + R.d, L.x + R.x, L.y + R.y};
    }
    friend constexpr FMatrix3x2 operator-(const FMatrix3x2& L, const FMatrix3x2& R) {
        return {L.a - R.a, L.b - R.b, L.c - R.c, L.d - R.d, L.x - R.x, L.y - R.y};
    }
    friend constexpr FMatrix3x2 operator*(const FMatrix3x2& L, const FMatrix3x2& R) {
        return {L.a * R.a + L.b * R.c, L.a * R.b + L.b * R.d,       L.c * R.a + L.d * R.c,
                L.c * R.b + L.d * R.d, L.x * R.a + L.y * R.c + R.x, L.x * R.b + L.y * R.d + R.y};
    }
    friend constexpr FVector2 operator*(const FVector2& v, const FMatrix3x2& M) {
        return {v.x * M.a + v.y * M.b + M.x, v.x * M.c + v.y * M.d + M.y};
    }
    friend constexpr FVector3 operator*(const FVector3& v, const FMatrix3x2& M) {
        return {v.x * M.a + v.y * M.b + M.x, v.x * M.c + v.y * M.d + M.y, fix::Zero};
    }
    // The bounding rectangle of the four transformed corners.
    friend FRect operator*(const FRect& r, const FMatrix3x2& M);
};

inline constexpr FMatrix3x2 FMatrix3x2::identity{1, 0, 0, 1, 0, 0};
inline constexpr FMatrix3x2 FMatrix3x2::zero{};

}  // namespace qor
