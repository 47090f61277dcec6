/*
 * Turns the device's attitude since a reference into a limited tilt of its own object. Enabling
 * and a turn of the screen both lead to StartReferenceDelay, OnUpdate calls UpdateConfig when the
 * delay has run out, and from then on each update takes the relative rotation, splits it into
 * angles and sends x and y through Tilt. `referenceSet_` gates that last part, so nothing tilts
 * while a delay is pending.
 */
#include "game/gui/gyro_floating_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/gui/gyro/gyro_rotation.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/transform.h"
#include "runtime/loop/qor_game.h"

namespace qor {

namespace {

// The engine's screen orientation of a landscape turned right.
constexpr int kLandscapeRight = 4;

QorGuiManager* CurrentGuiManager() {
    // Null without a game or when its manager is of another type; the container then runs
    // unregistered.
    return QorGame::instance ? dynamic_cast<QorGuiManager*>(QorGame::instance->guiManager()) : nullptr;
}

engine::HostLoop* Loop() { return engine::HostLoop::instance(); }

int ScreenOrientation() { return Loop() != nullptr ? Loop()->device().orientation : 0; }

float Now() { return Loop() != nullptr ? Loop()->time().timeSinceStart() : 0.0f; }

// The engine's clamp: the minimum wins when a template gives min above max.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Limit(float angle, const engine::Vector2& range) {
    // Angles come as [0, 360), so a small negative tilt reads near 360: 350 becomes -10 before the
    // limit. Between 90 and 270 the half of the circle picks the end: 120 gives the maximum, 200
    // the minimum.
    if (angle >= 270.0f) return Clamp(angle - 360.0f, range.x, range.y);
    if (angle <= 90.0f) return Clamp(angle, range.x, range.y);
    return angle < 180.0f ? range.y : range.x;
}

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

float Fraction(float value, const engine::Vector2& range) {
    // Ends that are as good as equal would divide by about zero below; the result is the middle of
    // the clamp instead.
    if (Approximately(range.x, range.y)) return 0.5f;
    if (value < range.x) return 0.0f;
    if (value > range.y) return 1.0f;
    return (value - range.x) / (range.y - range.x);
}

}  // namespace

// With range (-15, 15) and clamp (-60, 60), 352.5 becomes -7.5, a quarter of the way through the
// range, and gives -30.
float GyroFloatingContainer::Tilt(float angle, const engine::Vector2& range, const engine::Vector2& clamp) {
    return clamp.x + Fraction(Limit(angle, range), range) * (clamp.y - clamp.x);
}

void GyroFloatingContainer::OnStart() {
    if (QorGuiManager* manager = CurrentGuiManager()) manager->RegisterFloatingContainer(*this);
}

void GyroFloatingContainer::OnDestroyed() {
    if (QorGuiManager* manager = CurrentGuiManager()) manager->UnRegisterFloatingContainer(*this);
}

void GyroFloatingContainer::OnEnabled() {
    lastOrientation_ = ScreenOrientation();
    rotation_ = gameObject().GetComponent<GyroRotation>();
    StartReferenceDelay();
}

void GyroFloatingContainer::OnDisabled() {
    rotation_ = nullptr;
    referenceSet_ = false;
    reference_ = {};
    reverseReference_ = {};
    delayPending_ = false;
}

void GyroFloatingContainer::StartReferenceDelay() {
    referenceSet_ = false;
    delayPending_ = true;
    referenceAt_ = Now() + configDuration;
}

engine::Quaternion GyroFloatingContainer::CurrentAttitude() const {
    const GyroRotation* rotation = rotation_.get();
    return rotation != nullptr ? rotation->GetInputRotation() : engine::Quaternion{};
}

void GyroFloatingContainer::UpdateConfig() {
    // Dropping the pending delay keeps a later update from replacing a reference taken by a direct
    // call.
    delayPending_ = false;
    reference_ = CurrentAttitude();
    reverseReference_ = engine::Inverse(reference_);
    referenceSet_ = true;
}

void GyroFloatingContainer::OnUpdate() {
    const int orientation = ScreenOrientation();
    if (orientation != lastOrientation_) {
        lastOrientation_ = orientation;
        // Levelled here because the return below leaves the rotation alone until the new reference
        // is taken.
        transform().SetLocalRotation({});
        StartReferenceDelay();
    }
    if (delayPending_ && Now() >= referenceAt_) UpdateConfig();
    if (!referenceSet_) return;

    // Equals identity while the attitude is still the reference, so only what changed since then
    // tilts the container.
    const engine::Quaternion q = engine::Multiply(reverseReference_, CurrentAttitude());
    const float turn = orientation == kLandscapeRight ? -180.0f : 180.0f;
    const engine::Vector3 angles = engine::EulerAngles(engine::Multiply(engine::Euler(0.0f, 0.0f, turn), q));
    const float upDown = Tilt(angles.x, upDownRange, upDownClamp);
    const float leftRight = Tilt(angles.y, leftRightRange, leftRightClamp);
    transform().SetLocalRotation(engine::Euler(upDown, leftRight, 0.0f));
}

}  // namespace qor
