#pragma once
// One pointer that is down, followed in single precision as the input system
// delivers its samples; the records are built from it.
#include <cstdint>

#include "platform/engine/base/math_types.h"

namespace qor {

class QorActiveGesture {
public:
    QorActiveGesture(std::int32_t inputId, engine::Vector2 position, double time, float jitterThreshold);

    // False (and nothing changes) for a movement within the jitter threshold.
    bool SubmitPoint(engine::Vector2 position, double time);

    std::int32_t inputId;
    double startTime;
    double endTime;
    engine::Vector2 startPosition;
    engine::Vector2 previousPosition;
    engine::Vector2 endPosition;
    std::int32_t samples = 1;
    float swipeDirectionSameness = 1.0f;
    float travelDistance = 0.0f;
    bool isDragging = false;
    engine::Vector2 accumulatedNormalized;
    float jitterThrehold;
};

}  // namespace qor
