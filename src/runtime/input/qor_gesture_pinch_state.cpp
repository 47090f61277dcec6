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
    _gesture1 = g1;
    _gesture2 = g2;
    _startPosition1 = g1->endPosition;
    _startPosition2 = g2->endPosition;
    Update();
}

void QorPinchScale::Update() {
    previousScale = scale;
    if (_gesture1 == nullptr || _gesture2 == nullptr) return;
    const float start = Distance(_startPosition1, _startPosition2);
    // Two pointers pressed at one spot have no start distance to divide by.
    scale = start > 0.0f ? fix(Distance(_gesture1->endPosition, _gesture2->endPosition) / start) : fix::One;
}

void QorPinchScale::Clear() {
    _gesture1.reset();
    _gesture2.reset();
    _startPosition1 = _startPosition2 = {};
    previousScale = scale = fix::One;
}

void QorPinchState::Press(GesturePtr g) {
    if (++_pressCount > MaxPressCount) Clear();
    if (_pinchBegin) return;
    if (_gesture1 == nullptr) {
        _gesture1 = g;
    } else if (_gesture2 == nullptr) {
        _gesture2 = g;
        _pinchBegin = true;
        _scale.Initialize(_gesture1, g);
        _cachedPinchInfos.push_back(GeneratePinchBeginInfo());
    }
}

void QorPinchState::Drag(GesturePtr g) {
    if (_pinchBegin && (g == _gesture1 || g == _gesture2)) _cachedPinchInfos.push_back(GeneratePinchInfo());
}

void QorPinchState::Release(GesturePtr g) {
    if (!_pinchBegin) {
        if (g == _gesture1) _gesture1 = nullptr;
        if (g == _gesture2) _gesture2 = nullptr;
        return;
    }
    if (g != _gesture1 && g != _gesture2) return;
    _cachedPinchInfos.push_back(GeneratePinchEndInfo());
    Clear();
}

void QorPinchState::Collect(std::vector<QorPinchInfo>& list) {
    AppendUnblocked(_cachedPinchInfos, list);
    _cachedPinchInfos.clear();
}

void QorPinchState::Clear() {
    _gesture1.reset();
    _gesture2.reset();
    _pressCount = 0;
    _pinchBegin = false;
    _scale.Clear();
}

QorPinchInfo QorPinchState::GenerateBasePinchInfo() const {
    QorPinchInfo info;
    const QorActiveGesture& g1 = *_gesture1;
    const QorActiveGesture& g2 = *_gesture2;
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

QorPinchInfo QorPinchState::GeneratePinchInfo() {
    _scale.Update();
    QorPinchInfo info = GenerateBasePinchInfo();
    info.state = QorPinchInfo::State::Pinching;
    info.scale = _scale.scale;
    info.previousScale = _scale.previousScale;
    return info;
}

QorPinchInfo QorPinchState::GeneratePinchEndInfo() const {
    QorPinchInfo info = GenerateBasePinchInfo();
    info.state = QorPinchInfo::State::End;
    return info;
}

}  // namespace qor
