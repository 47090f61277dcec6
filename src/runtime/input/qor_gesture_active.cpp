/*
 * Follows one pointer, sample by sample. The constructor puts both ends of the path at the press
 * point; each accepted sample then moves the end, adds to the travelled distance and rates how
 * straight the path is.
 */
#include "runtime/input/qor_gesture_active.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

QorActiveGesture::QorActiveGesture(std::int32_t id, engine::Vector2 position, double time, float jitterThreshold)
    : inputId(id),
      startTime(time),
      endTime(time),
      startPosition(position),
      endPosition(position),
      jitterThrehold(jitterThreshold) {}

namespace {
float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

bool QorActiveGesture::SubmitPoint(engine::Vector2 position, double time) {
    const engine::Vector2 step{position.x - endPosition.x, position.y - endPosition.y};
    const float d = Length(step);
    // A rejected sample leaves endPosition alone, so slow movement adds up: with a threshold of
    // 0.6, two steps of 0.4 the same way are refused at 0.4 and accepted at 0.8.
    if (d <= jitterThrehold) return false;
    const float tiny = std::max(1e-6f * std::fabs(d), 8.0f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(d) < tiny) return false;

    endTime = time;
    samples += 1;
    engine::Vector2 toEnd{position.x - startPosition.x, position.y - startPosition.y};
    const float toEndLength = Length(toEnd);
    toEnd = toEndLength > 1e-5f ? engine::Vector2{toEnd.x / toEndLength, toEnd.y / toEndLength} : engine::Vector2{};

    previousPosition = endPosition;
    accumulatedNormalized.x += step.x / d;
    accumulatedNormalized.y += step.y / d;
    // The press point counts as a sample, so n is the number of steps taken and at least 1.
    const float n = static_cast<float>(samples - 1);
    // Mean of the unit steps projected on the direction from start to end. Going 10 right, then 10
    // up gives (0.5, 0.5) against (0.71, 0.71), so about 0.71; a straight path gives 1.
    swipeDirectionSameness = toEnd.x * (accumulatedNormalized.x / n) + toEnd.y * (accumulatedNormalized.y / n);

    endPosition = position;
    travelDistance += d;
    return true;
}

}  // namespace qor
