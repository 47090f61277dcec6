/*
 * Converts points between world space, screen pixels and viewport fractions, passing through
 * normalised coordinates that run from -1 to 1 across the picture. WorldToScreenPoint undoes
 * ScreenPointToRay: it divides by the same half-height and aspect that the ray multiplies by. Both
 * take the picture's size from CameraPixelSize, so their results agree only while the size, pose
 * and lens stay unchanged.
 */
#include "platform/engine/render/camera_util.h"

#include <cmath>

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace {

Vector3 Add(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Mul(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
// A zero vector comes back as it is, so nothing is divided by zero.
Vector3 Normalized(const Vector3& v) {
    const float n = std::sqrt(Dot(v, v));
    return n > 0.0f ? Mul(v, 1.0f / n) : v;
}
// Half the picture's height at distance 1, from a vertical angle in degrees: 60 gives tan(30
// degrees), about 0.577.
float TanHalfFov(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * 3.14159265358979f / 180.0f); }
float Aspect(const Camera& c) {
    const Vector2 size = CameraPixelSize(c);
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

}  // namespace

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Sub(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vector2 ScreenSize() {
    const HostLoop* loop = HostLoop::instance();
    if (loop == nullptr) return {1920.0f, 1080.0f};
    return {static_cast<float>(loop->device().screenWidth), static_cast<float>(loop->device().screenHeight)};
}

// Each axis falls back on its own: a pixelWidth of 512 with a pixelHeight of 0 on a 1920 x 1080
// screen gives 512 x 1080.
Vector2 CameraPixelSize(const Camera& camera) {
    const Vector2 screen = ScreenSize();
    return {camera.pixelWidth > 0 ? static_cast<float>(camera.pixelWidth) : screen.x,
            camera.pixelHeight > 0 ? static_cast<float>(camera.pixelHeight) : screen.y};
}

Vector3 CameraForward(const Camera& camera) { return Rotate(camera.transform().rotation(), {0.0f, 0.0f, 1.0f}); }

Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint) {
    const Vector2 size = CameraPixelSize(camera);
    // Pixel 480 of 1920 becomes 0.25 * 2 - 1 = -0.5; an axis without size counts as its centre.
    const float nx = size.x > 0.0f ? screenPoint.x / size.x * 2.0f - 1.0f : 0.0f;
    const float ny = size.y > 0.0f ? screenPoint.y / size.y * 2.0f - 1.0f : 0.0f;
    const Quaternion rot = camera.transform().rotation();
    const Vector3 pos = camera.transform().position();
    const float near = camera.nearClipPlane;
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        const Vector3 local{nx * h * Aspect(camera), ny * h, near};
        return {Add(pos, Rotate(rot, local)), Rotate(rot, {0.0f, 0.0f, 1.0f})};
    }
    const float t = TanHalfFov(camera);
    const Vector3 dir{nx * t * Aspect(camera), ny * t, 1.0f};
    // The direction still has depth 1 here, so scaling it by the near distance lands on the near
    // plane. Normalising first would leave off-centre origins short of it.
    return {Add(pos, Rotate(rot, Mul(dir, near))), Normalized(Rotate(rot, dir))};
}

Vector3 WorldToScreenPoint(const Camera& camera, const Vector3& world) {
    const Vector3 local = Rotate(Inverse(camera.transform().rotation()), Sub(world, camera.transform().position()));
    const Vector2 size = CameraPixelSize(camera);
    float nx = 0.0f;
    float ny = 0.0f;
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        if (h != 0.0f) {
            nx = local.x / (h * Aspect(camera));
            ny = local.y / h;
        }
    } else if (local.z != 0.0f) {
        // A depth below 0 also divides, which mirrors x and y for points behind the camera; the
        // returned z tells them apart. Depth 0 skips this and gives the picture's centre.
        const float t = TanHalfFov(camera);
        nx = local.x / (local.z * t * Aspect(camera));
        ny = local.y / (local.z * t);
    }
    return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y, local.z};
}

Vector3 ScreenToViewportPoint(const Camera& camera, const Vector3& screen) {
    const Vector2 size = CameraPixelSize(camera);
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f, screen.z};
}

Vector3 WorldToViewportPoint(const Camera& camera, const Vector3& world) {
    return ScreenToViewportPoint(camera, WorldToScreenPoint(camera, world));
}

}  // namespace qor::engine
