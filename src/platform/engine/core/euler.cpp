/*
 * Converts degrees to quaternions by multiplying one half-angle rotation per axis, and back by
 * inverse trigonometry.
 */
#include "platform/engine/core/euler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/transform.h"

namespace qor::engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

Quaternion Axis(float angleDeg, float ax, float ay, float az) {
    const float half = angleDeg * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Quaternion Euler(float x, float y, float z) {
    return Multiply(Multiply(Axis(y, 0, 1, 0), Axis(x, 1, 0, 0)), Axis(z, 0, 0, 1));
}

Vector3 EulerAngles(const Quaternion& q) {
    // Rounding can push the sine just past 1, where asin gives NaN. As asin stays within 90
    // degrees of zero, Euler(100, 0, 0) reads back as about (80, 180, 180).
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return {Wrap(x * kRadToDeg), Wrap(y * kRadToDeg), Wrap(z * kRadToDeg)};
}

}  // namespace qor::engine
