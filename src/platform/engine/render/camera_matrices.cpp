/*
 * Builds a camera's view and projection matrices and the small matrix products they need. Vectors
 * are columns multiplied on the right, and camera space looks down negative z. An override set on
 * the camera is returned unchanged in place of the computed matrix.
 */
#include "platform/engine/render/camera_matrices.h"

#include <cmath>

#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace {

// Storage is column by column: row 1, column 3 is element 13.
float& At(Matrix4x4& m, int row, int column) { return m.m[static_cast<std::size_t>(column * 4 + row)]; }

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

// The product applies b first and then a to a vector.
Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            At(r, row, column) = sum;
        }
    }
    return r;
}

Vector4 Multiply(const Matrix4x4& m, const Vector4& v) {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k) out[row] += m.at(row, k) * in[k];
    }
    return {out[0], out[1], out[2], out[3]};
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p) {
    // A w of 1 brings in the translation column. The resulting w is dropped without a divide, so
    // this does not suit a perspective matrix.
    const Vector4 r = Multiply(m, Vector4{p.x, p.y, p.z, 1.0f});
    return {r.x, r.y, r.z};
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) {
    // A w of 0 leaves the translation out, so directions are only turned and scaled.
    const Vector4 r = Multiply(m, Vector4{v.x, v.y, v.z, 0.0f});
    return {r.x, r.y, r.z};
}

Matrix4x4 WorldToCameraMatrix(const Camera& camera) {
    if (camera.worldToCameraMatrixOverride) return *camera.worldToCameraMatrixOverride;
    const Transform& t = camera.transform();
    // The inverse of the camera's rotation and position, then z flipped.
    Matrix4x4 view = Matrix4x4::Rotate(Inverse(t.rotation()));
    // The view still holds just the inverse rotation here; its translation is the negated, rotated
    // camera position. For an unrotated camera at (0, 0, -10), row 2 becomes (0, 0, 1, 10), and
    // the flip below makes it (0, 0, -1, -10), which puts the world origin at z = -10.
    const Vector3 p = MultiplyVector(view, t.position());
    At(view, 0, 3) = -p.x;
    At(view, 1, 3) = -p.y;
    At(view, 2, 3) = -p.z;
    // Runs last because the translation in column 3 must change sign too.
    for (int column = 0; column < 4; ++column) At(view, 2, column) = -view.at(2, column);
    return view;
}

Matrix4x4 ProjectionMatrix(const Camera& camera) {
    if (camera.projectionMatrixOverride) return *camera.projectionMatrixOverride;
    const Vector2 size = CameraPixelSize(camera);
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    Matrix4x4 m;
    m.m.fill(0.0f);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        // orthographicSize is half the visible height, so y = h lands on 1.
        At(m, 0, 0) = 1.0f / (h * aspect);
        At(m, 1, 1) = 1.0f / h;
        At(m, 2, 2) = -2.0f / (f - n);
        At(m, 2, 3) = -(f + n) / (f - n);
        At(m, 3, 3) = 1.0f;
        return m;
    }
    // The field of view is the full vertical angle in degrees: 90 gives tan(45°) = 1 and so c = 1.
    const float c = 1.0f / std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    At(m, 0, 0) = c / aspect;
    At(m, 1, 1) = c;
    // Depth runs from -1 at the near plane to 1 at the far one. With n = 1 and f = 3 the row is
    // (0, 0, -2, -3): z = -3 gives 3, divided by w = 3.
    At(m, 2, 2) = (f + n) / (n - f);
    At(m, 2, 3) = 2.0f * f * n / (n - f);
    At(m, 3, 2) = -1.0f;
    return m;
}

Matrix4x4 CalculateObliqueMatrix(const Matrix4x4& projection, const Vector4& clipPlane) {
    // The clip-space corner opposite the plane, taken back to camera space.
    const Vector4 q{(Sign(clipPlane.x) + projection.at(0, 2)) / projection.at(0, 0),
                    (Sign(clipPlane.y) + projection.at(1, 2)) / projection.at(1, 1), -1.0f,
                    (1.0f + projection.at(2, 2)) / projection.at(2, 3)};
    const float dot = clipPlane.x * q.x + clipPlane.y * q.y + clipPlane.z * q.z + clipPlane.w * q.w;
    // A plane through the eye (or a projection without depth) has no oblique form.
    if (dot == 0.0f || !std::isfinite(dot)) return projection;
    // Rows 2 and 3 of the result add up to k times the plane, so points on the plane get z = -w,
    // the near limit. With n = 1, f = 3 and the plane (0, 0, -1, -1), dot is 2/3 and k is 3, which
    // gives back the row (0, 0, -2, -3).
    const float k = 2.0f / dot;
    Matrix4x4 m = projection;
    At(m, 2, 0) = clipPlane.x * k - projection.at(3, 0);
    At(m, 2, 1) = clipPlane.y * k - projection.at(3, 1);
    At(m, 2, 2) = clipPlane.z * k - projection.at(3, 2);
    At(m, 2, 3) = clipPlane.w * k - projection.at(3, 3);
    return m;
}

}  // namespace qor::engine
