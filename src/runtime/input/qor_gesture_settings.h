#pragma once
// Gesture settings, the "gesture" block of the input settings.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/touch_gestures/touch_host.h"

namespace qor {

enum class QorGestureBackendType : std::int32_t { Touch = 0, InputSystem = 1 };

struct QorGestureSettings {
    QorGestureBackendType backendType = QorGestureBackendType::Touch;
    fix maxTapDuration = fix(0.2f);
    fix maxTapDrift = fix(5);
    fix maxSwipeDuration = fix(0.5f);
    fix minSwipeDistance = fix(10);
    fix swipeDirectionSamenessThreshold = fix(0.6f);
    fix jitterThreshold = fix(0.6f);
    std::string pointerMapName = "Pointer";
    std::vector<std::string> pointActionNames;
    bool simulatePinch = false;
    std::string simulateMapName = "Simulate";
    std::optional<std::string> simulatePinchScaleActionName;
    std::optional<std::string> simulatePinchBeginEndActionName;
    // Template of the touch-gesture host object; none makes the touch backend fail.
    std::shared_ptr<const touch::TouchHostTemplate> touchScriptPrefab;
};

}  // namespace qor
