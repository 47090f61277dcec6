#pragma once
// The engine's critically damped follow in float, for presentation such as
// scroll views; the simulation has its own in fixed point.
#include <algorithm>
#include <limits>

namespace qor::engine {

// The next value on the way from current to target; updates currentVelocity.
// The smoothing time is kept at 1e-4 or more, and a step of dt <= 0 leaves both
// the value and the velocity as they are, so neither becomes infinite or NaN.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float original = target;
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace qor::engine
