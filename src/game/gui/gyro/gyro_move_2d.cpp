/*
 * Turns angular velocity into a shift of one object. OnCreated takes home and the bounds around
 * it. Each fixed step then compares the input with the previous one: the change in length tells
 * whether the motion grows or fades, the change per axis, scaled by GetSpeed, moves `target_`, and
 * Place eases the object toward that target. So the object follows changes in the rate, not the
 * rate itself, and a steady rate leaves the target where it is while the easing goes on.
 */
#include "game/gui/gyro/gyro_move_2d.h"

#include <cmath>

#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "game/gui/gyro/gyro_manager.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

namespace {

using engine::Vector2;

float Length(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Distance(const Vector2& a, const Vector2& b) { return Length({a.x - b.x, a.y - b.y}); }

// Not std::clamp: a negative offset from a template puts min above max.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A growing motion counts on an axis only past its threshold.
float AwayDelta(float input, float last, float threshold) { return std::abs(input) > threshold ? input - last : 0.0f; }

}  // namespace

const GyroSettings& GyroMove2D::activeSettings() const {
    static const GyroSettings kDefaults;
    if (overrideGlobal) return settings;
    return GyroManager::instance != nullptr ? GyroManager::instance->settings : kDefaults;
}

Vector2 GyroMove2D::GetSpeed() const {
    const GyroSettings& s = activeSettings();
    return {s.speedFactorXY.x * speed.x, s.speedFactorXY.y * speed.y};
}

Vector2 GyroMove2D::Position() const {
    if (const auto rect = gameObject().GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    const engine::Vector3& p = transform().localPosition();
    return {p.x, p.y};
}

void GyroMove2D::Place(const Vector2& position) {
    if (const auto rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        transform().SetLocalPosition({position.x, position.y, home_.z});
    }
}

void GyroMove2D::OnCreated() {
    if (const auto rect = gameObject().GetComponent<engine::RectTransform>()) {
        home_ = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    } else {
        home_ = transform().localPosition();
    }
    max_ = {home_.x + maxOffset.x, home_.y + maxOffset.y};
    min_ = {home_.x - maxOffset.x, home_.y - maxOffset.y};
}

void GyroMove2D::OnFixedUpdate() {
    const GyroManager* manager = GyroManager::instance;
    if (manager == nullptr || !manager->valid()) return;
    const engine::Vector3 rate = manager->angularVelocity();
    // The axes cross: a turn about the device's y shifts the object along x, and one about x along
    // y.
    const Vector2 input{rate.y, rate.x};
    const Vector2 home{home_.x, home_.y};
    // This waits for the first step with a valid manager, so `lastInput_` starts as a real
    // reading; that step compares the input with itself and leaves the target at home.
    if (!initialized_) {
        initialized_ = true;
        target_ = home;
        lastInput_ = input;
        // Formatted apart: an object's name may hold braces.
        QorLogger::Info({GyroManager::kLogTag},
                        "GyroMove2D(" + gameObject().name() + ") initialized. " +
                            Format("Original position is ({0:F2}, {1:F2}, {2:F2}).", home_.x, home_.y, home_.z));
    }
    const GyroSettings& s = activeSettings();

    const float now = Length(input);
    const float before = Length(lastInput_);
    // The lengths decide for both axes together: from (3, 0) to (2, 2) the length falls from 3 to
    // about 2.83, so the motion is fading although y grew.
    moving_ = now < before ? MovingType::Approaching : now > before ? MovingType::MovingAway : MovingType::None;
    switch (moving_) {
        case MovingType::MovingAway:
            // With a threshold of 1, a rise from 0.4 to 0.9 gives 0 and one from 0.9 to 1.2 gives
            // 0.3.
            delta_ = {AwayDelta(input.x, lastInput_.x, s.startThresholdXY.x),
                      AwayDelta(input.y, lastInput_.y, s.startThresholdXY.y)};
            break;
        case MovingType::Approaching: delta_ = {input.x - lastInput_.x, input.y - lastInput_.y}; break;
        case MovingType::None: delta_ = {}; break;
    }
    if (s.inverseX) delta_.x = -delta_.x;
    if (s.inverseY) delta_.y = -delta_.y;
    // Stored even when a threshold held the delta at zero, so a small rise isn't made up for
    // later.
    lastInput_ = input;

    const Vector2 step = GetSpeed();
    Vector2 candidate{target_.x + step.x * delta_.x, target_.y + step.y * delta_.y};
    // A fading motion only ever brings the object back.
    if (moving_ == MovingType::Approaching && Distance(candidate, home) > Distance(target_, home)) candidate = home;
    target_ = {Clamp(candidate.x, min_.x, max_.x), Clamp(candidate.y, min_.y, max_.y)};

    // With a lerp of 0.1 and the target 10 away the object moves 1, then 0.9; the limit to [0, 1]
    // keeps it from overshooting.
    const Vector2 lerp{Clamp(s.lerpSpeedXY.x, 0.0f, 1.0f), Clamp(s.lerpSpeedXY.y, 0.0f, 1.0f)};
    const Vector2 at = Position();
    Place({at.x + (target_.x - at.x) * lerp.x, at.y + (target_.y - at.y) * lerp.y});
}

}  // namespace qor
