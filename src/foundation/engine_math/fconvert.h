#pragma once
// The border between fixed point and the host engine's floats. "To float" and
// "to fix" are the exact conversions of fix, so a captured engine value converts
// the same way on every device.
#include "foundation/fix.h"
#include "foundation/fquaternion.h"
#include "foundation/frect.h"
#include "foundation/fvector2.h"
#include "foundation/fvector3.h"
#include "platform/engine/math_types.h"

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

constexpr FRect ToFRect(const engine::Rect& r) { return {fix(r.xMin), fix(r.yMin), fix(r.width), fix(r.height)}; }
// The corner and size are computed in single precision, then converted; z is ignored.
constexpr FRect ToFRect(const engine::Bounds& b) {
    const float xMin = b.center.x - b.extents.x, yMin = b.center.y - b.extents.y;
    const float width = b.extents.x + b.extents.x, height = b.extents.y + b.extents.y;
    return {fix(xMin), fix(yMin), fix(width), fix(height)};
}

}  // namespace qor::FixedMathExtension
