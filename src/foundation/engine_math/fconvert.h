#pragma once
// The border between fixed point and the host engine's floats. "To float" and
// "to fix" are the exact conversions of fix, so a captured engine value converts
// the same way on every device.
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fmatrix3x2.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/frect.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/base/math_types.h"

namespace qor {

// The FMatrix3x2 formula in floats, each field first converted to float.
constexpr engine::Vector3 operator*(const engine::Vector3& v, const FMatrix3x2& M) {
    return {v.x * M.a.AsFloat() + v.y * M.b.AsFloat() + M.x.AsFloat(),
            v.x * M.c.AsFloat() + v.y * M.d.AsFloat() + M.y.AsFloat(), 0.0f};
}

}  // namespace qor

namespace qor::FixedMathExtension {

constexpr engine::Vector3 ToVector3(const FVector3& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }
constexpr engine::Vector3 ToVector3(const FVector2& v) { return {v.x.AsFloat(), v.y.AsFloat(), 0.0f}; }
constexpr FVector3 ToFVector3(const engine::Vector3& v) { return {fix(v.x), fix(v.y), fix(v.z)}; }
constexpr FVector3 ToFVector3(const engine::Vector2& v) { return {fix(v.x), fix(v.y), fix::Zero}; }
constexpr FVector3 ToFVector3(const FVector2& v) { return {v.x, v.y, fix::Zero}; }

// z is dropped.
constexpr engine::Vector2 ToVector2(const FVector3& v) { return {v.x.AsFloat(), v.y.AsFloat()}; }
constexpr engine::Vector2 ToVector2(const FVector2& v) { return {v.x.AsFloat(), v.y.AsFloat()}; }
constexpr FVector2 ToFVector2(const engine::Vector3& v) { return {fix(v.x), fix(v.y)}; }
constexpr FVector2 ToFVector2(const engine::Vector2& v) { return {fix(v.x), fix(v.y)}; }
constexpr FVector2 ToFVector2(const FVector3& v) { return {v.x, v.y}; }

constexpr engine::Quaternion ToQuaternion(const FQuaternion& q) {
    return {q.x.AsFloat(), q.y.AsFloat(), q.z.AsFloat(), q.w.AsFloat()};
}
// Not normalised.
constexpr FQuaternion ToFQuaternion(const engine::Quaternion& q) { return {fix(q.x), fix(q.y), fix(q.z), fix(q.w)}; }

constexpr engine::Rect ToRect(const FRect& r) {
    return {r.x.AsFloat(), r.y.AsFloat(), r.width.AsFloat(), r.height.AsFloat()};
}
constexpr FRect ToFRect(const engine::Rect& r) { return {fix(r.xMin), fix(r.yMin), fix(r.width), fix(r.height)}; }
// The corner and size are computed in single precision, then converted; z is ignored.
constexpr FRect ToFRect(const engine::Bounds& b) {
    const float xMin = b.center.x - b.extents.x, yMin = b.center.y - b.extents.y;
    const float width = b.extents.x + b.extents.x, height = b.extents.y + b.extents.y;
    return {fix(xMin), fix(yMin), fix(width), fix(height)};
}

constexpr engine::Color ToColor(const FColor& c) {
    return {c.r.AsFloat(), c.g.AsFloat(), c.b.AsFloat(), c.a.AsFloat()};
}
constexpr FColor ToFColor(const engine::Color& c) { return {fix(c.r), fix(c.g), fix(c.b), fix(c.a)}; }

}  // namespace qor::FixedMathExtension
