#pragma once
// The tuning of the tilt-following interface, shared by the manager and kept
// per object by a GyroMove2D that overrides it.
#include "platform/engine/base/math_types.h"

namespace qor {

struct GyroSettings {
    // Multipliers of an object's own speed.
    engine::Vector2 speedFactorXY{1.0f, 1.0f};
    // The input per axis above which a growing motion starts to move an object.
    engine::Vector2 startThresholdXY{1.0f, 1.0f};
    bool inverseX = false;
    bool inverseY = false;
    // The part of the remaining distance covered per fixed step, within [0, 1].
    engine::Vector2 lerpSpeedXY{0.1f, 0.1f};
};

}  // namespace qor
