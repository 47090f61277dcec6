#pragma once
// Screen, viewport and world conversions of a camera (the main camera is
// Camera::main). A camera looks along its transform's forward (+z); its pixel size is
// its own or, when 0, the host loop's screen.
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

class Camera;
class Scene;

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const {
        return {origin.x + direction.x * distance, origin.y + direction.y * distance,
                origin.z + direction.z * distance};
    }
};

// The width and height of the screen the host loop's device reports (1920 x 1080 without a loop).
Vector2 ScreenSize();
Vector2 CameraPixelSize(const Camera& camera);
Vector3 CameraForward(const Camera& camera);
// The ray from the near plane through the screen point, direction normalised.
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint);
// x and y in pixels, z the distance along the camera's forward.
Vector3 WorldToScreenPoint(const Camera& camera, const Vector3& world);
Vector3 ScreenToViewportPoint(const Camera& camera, const Vector3& screen);
Vector3 WorldToViewportPoint(const Camera& camera, const Vector3& world);

float Dot(const Vector3& a, const Vector3& b);
Vector3 Sub(const Vector3& a, const Vector3& b);

}  // namespace qor::engine
