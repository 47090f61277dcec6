/*
 * Turns presses, drags and releases into pinch records. The first press fills one slot, the second
 * fills the other and starts the pinch; each drag of either pointer then queues a Pinching record,
 * and the release of either queues an End record and resets the tracking. Records wait in
 * cachedPinchInfos_ until Collect. Positions are read through the shared gestures, so a sample
 * must be submitted to its gesture before Drag is called.
 */
#include "runtime/input/qor_gesture_pinch_state.h"

#include <cmath>

#include "foundation/engine_math/fconvert.h"
#include "runtime/input/qor_gesture_blocker.h"

namespace qor {

namespace {
float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float x = a.x - b.x, y = a.y - b.y;
    return std::sqrt(x * x + y * y);
}
}  // namespace

void QorPinchScale::Initialize(GesturePtr g1, GesturePtr g2) {
    gesture1_ = g1;
    gesture2_ = g2;
    // The pointers' current positions, not where they were pressed: the first may have moved
    // before the second came down, and the scale has to start at 1.
    startPosition1_ = g1->endPosition;
    startPosition2_ = g2->endPosition;
    Update();
}

void QorPinchScale::Update() {
    // Done before the null check, so without gestures both scales become equal.
    previousScale = scale;
    if (gesture1_ == nullptr || gesture2_ == nullptr) return;
    const float start = Distance(startPosition1_, startPosition2_);
    // Two pointers pressed at one spot have no start distance to divide by.
    scale = start > 0.0f ? fix(Distance(gesture1_->endPosition, gesture2_->endPosition) / start) : fix::One;
}

void QorPinchScale::Clear() {
    gesture1_.reset();
    gesture2_.reset();
    startPosition1_ = startPosition2_ = {};
    previousScale = scale = fix::One;
}

void QorPinchState::Press(GesturePtr g) {
    // The eleventh press since the last Clear drops the tracking, a running pinch included, and
    // becomes the first gesture of a new one.
    if (++pressCount_ > MaxPressCount) Clear();
    // Further pointers are ignored while a pinch runs.
    if (pinchBegin_) return;
    if (gesture1_ == nullptr) {
        gesture1_ = g;
    } else if (gesture2_ == nullptr) {
        gesture2_ = g;
        pinchBegin_ = true;
        scale_.Initialize(gesture1_, g);
        cachedPinchInfos_.push_back(GeneratePinchBeginInfo());
    }
}

void QorPinchState::Drag(GesturePtr g) {
    // Gestures are compared by pointer, so press, drag and release must pass the same object. If
    // both pointers move in one step, each adds its own record.
    if (pinchBegin_ && (g == gesture1_ || g == gesture2_)) cachedPinchInfos_.push_back(GeneratePinchInfo());
}

void QorPinchState::Release(GesturePtr g) {
    if (!pinchBegin_) {
        // Before a pinch, a lifted pointer only frees its slot for the next press.
        if (g == gesture1_) gesture1_ = nullptr;
        if (g == gesture2_) gesture2_ = nullptr;
        return;
    }
    if (g != gesture1_ && g != gesture2_) return;
    // The End record reads both gestures, so it has to be made before Clear lets go of them. A
    // pointer still down is no longer followed; the next pinch takes two new presses.
    cachedPinchInfos_.push_back(GeneratePinchEndInfo());
    Clear();
}

void QorPinchState::Collect(std::vector<QorPinchInfo>& list) {
    AppendUnblocked(cachedPinchInfos_, list);
    cachedPinchInfos_.clear();
}

void QorPinchState::Clear() {
    gesture1_.reset();
    gesture2_.reset();
    pressCount_ = 0;
    pinchBegin_ = false;
    scale_.Clear();
}

// Both gestures must be set, as they are while pinchBegin_ is true.
QorPinchInfo QorPinchState::GenerateBasePinchInfo() const {
    QorPinchInfo info;
    const QorActiveGesture& g1 = *gesture1_;
    const QorActiveGesture& g2 = *gesture2_;
    info.inputId1 = g1.inputId;
    info.inputId2 = g2.inputId;
    info.startPosition1 = FixedMathExtension::ToFVector2(g1.startPosition);
    info.startPosition2 = FixedMathExtension::ToFVector2(g2.startPosition);
    info.previousPosition1 = FixedMathExtension::ToFVector2(g1.previousPosition);
    info.previousPosition2 = FixedMathExtension::ToFVector2(g2.previousPosition);
    info.position1 = FixedMathExtension::ToFVector2(g1.endPosition);
    info.position2 = FixedMathExtension::ToFVector2(g2.endPosition);
    const float p = Distance(g1.previousPosition, g2.previousPosition);
    const float c = Distance(g1.endPosition, g2.endPosition);
    // Compares the distance at the previous positions with the present one: 120 then 100 is Near,
    // 100 then 120 is Away.
    info.movementState = p > c   ? QorPinchInfo::MovementState::Near
                         : p < c ? QorPinchInfo::MovementState::Away
                                 : QorPinchInfo::MovementState::None;
    return info;
}

QorPinchInfo QorPinchState::GeneratePinchBeginInfo() const {
    QorPinchInfo info = GenerateBasePinchInfo();
    info.state = QorPinchInfo::State::Begin;
    return info;
}

// Moves the scale on, so call it once for each drag; a second call would make previousScale equal
// to scale.
QorPinchInfo QorPinchState::GeneratePinchInfo() {
    scale_.Update();
    QorPinchInfo info = GenerateBasePinchInfo();
    info.state = QorPinchInfo::State::Pinching;
    info.scale = scale_.scale;
    info.previousScale = scale_.previousScale;
    return info;
}

QorPinchInfo QorPinchState::GeneratePinchEndInfo() const {
    QorPinchInfo info = GenerateBasePinchInfo();
    info.state = QorPinchInfo::State::End;
    return info;
}

}  // namespace qor
