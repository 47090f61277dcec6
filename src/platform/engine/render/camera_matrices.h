#pragma once
// A camera's matrices, column-major as the engine's: world to camera (a
// right-handed view space looking down -z) and the lens's projection, each
// unless the camera carries an override; and the oblique projection that moves
// the near plane onto a given plane (for mirrors).
#include "platform/engine/base/math_types.h"
#include "platform/engine/render/shader_globals.h"

namespace qor::engine {

class Camera;

Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b);
Vector4 Multiply(const Matrix4x4& m, const Vector4& v);
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p);
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v);

Matrix4x4 WorldToCameraMatrix(const Camera& camera);
// A perspective projection (or orthographic for an orthographic camera) mapping
// depth to -1..1.
Matrix4x4 ProjectionMatrix(const Camera& camera);
// The projection with its near plane replaced by `clipPlane` (camera space,
// (normal, distance)); for perspective projections.
Matrix4x4 CalculateObliqueMatrix(const Matrix4x4& projection, const Vector4& clipPlane);

}  // namespace qor::engine
