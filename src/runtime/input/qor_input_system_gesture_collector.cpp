#include "runtime/input/qor_input_system_gesture_collector.h"

#include "platform/engine/input_system.h"
#include "platform/engine/engine_log.h"
#include "runtime/input/qor_gesture_blocker.h"
#include "runtime/input/qor_pointer_input.h"

namespace qor {

QorInputSystemGestureCollector::QorInputSystemGestureCollector(const QorGestureSettings& settings)
    : _settings(settings) {
    engine::InputSystem* system = engine::InputSystem::current();
    if (system == nullptr) throw engine::InputLookupError("No input system to load gesture input from.");
    QorPointerInputComposite::Register(*system);
    _asset = system->LoadAsset(InputAcitonAssetName);
    if (!_asset) throw engine::InputLookupError(std::string("Cannot find input action asset '") + InputAcitonAssetName + "'.");
    const auto onAction = [this](const engine::InputCallbackContext& c) { OnAction(c); };
    for (engine::InputAction* action : FindPointActions()) {
        _subscriptions.push_back({action, action->performed.Add(onAction), action->canceled.Add(onAction)});
        action->Enable();
    }
}

QorInputSystemGestureCollector::~QorInputSystemGestureCollector() {
    if (!_disposed) {
        // Never leave a callback into a destroyed collector.
        for (const Subscription& s : _subscriptions) {
            s.action->performed.Remove(s.performed);
            s.action->canceled.Remove(s.canceled);
        }
    }
}

std::vector<engine::InputAction*> QorInputSystemGestureCollector::FindPointActions() const {
    engine::InputActionMap* map = _asset->FindActionMap(_settings.pointerMapName, true);
    std::vector<engine::InputAction*> actions;
    for (const std::string& name : _settings.pointActionNames) actions.push_back(map->FindAction(name, true));
    return actions;
}

void QorInputSystemGestureCollector::OnAction(const engine::InputCallbackContext& context) {
    const QorPointerInput* value = context.ReadValue().As<QorPointerInput>();
    if (value == nullptr) return;  // not bound through the pointer composite
    std::int32_t key = value->inputId;
    switch (context.control().device().kind()) {
        case engine::InputDeviceKind::Mouse: key = LeftMouseInputId; break;
        case engine::InputDeviceKind::Pen: key = PenInputId; break;
        default: break;
    }
    const double time = context.time();
    const auto it = _activeGestures.find(key);
    if (it != _activeGestures.end()) {
        if (value->contact) {
            OnDragged(key, value->position, time);
        } else {
            const auto gesture = it->second;
            OnReleased(key, value->position, time);
            gesture->isDragging = false;
        }
    } else if (value->contact) {
        OnPressed(key, value->position, time);
    }
}

void QorInputSystemGestureCollector::OnPressed(std::int32_t key, engine::Vector2 position, double time) {
    if (static_cast<int>(_activeGestures.size()) > MaxActiveGestureCount) {
        _activeGestures.clear();
        engine::LogWarning("Reach max active gesture count(" + std::to_string(MaxActiveGestureCount) + ")");
    }
    auto gesture = std::make_shared<QorActiveGesture>(key, position, time, _settings.jitterThreshold.AsFloat());
    gesture->isDragging = true;
    _activeGestures[key] = gesture;
    _cachedPointerInfos.emplace_back(*gesture, PointerActionType::PointerDown);
    _pinchState.Press(gesture);
}

void QorInputSystemGestureCollector::OnDragged(std::int32_t key, engine::Vector2 position, double time) {
    const auto it = _activeGestures.find(key);
    if (it == _activeGestures.end() || !it->second->SubmitPoint(position, time)) return;
    _cachedPointerInfos.emplace_back(*it->second, PointerActionType::PointerDrag);
    _pinchState.Drag(it->second);
}

void QorInputSystemGestureCollector::OnReleased(std::int32_t key, engine::Vector2 position, double time) {
    const auto it = _activeGestures.find(key);
    if (it == _activeGestures.end()) return;
    const auto gesture = it->second;
    _activeGestures.erase(it);
    gesture->SubmitPoint(position, time);
    if (IsValidSwipe(*gesture)) _cachedSwipes.emplace_back(*gesture);
    if (IsValidTap(*gesture)) _cachedTaps.emplace_back(*gesture);
    _cachedPointerInfos.emplace_back(*gesture, PointerActionType::PointerUp);
    _pinchState.Release(gesture);
}

bool QorInputSystemGestureCollector::IsValidSwipe(const QorActiveGesture& g) const {
    return fix(g.travelDistance) >= _settings.minSwipeDistance &&
           fix(g.endTime - g.startTime) <= _settings.maxSwipeDuration &&
           fix(g.swipeDirectionSameness) >= _settings.swipeDirectionSamenessThreshold;
}

bool QorInputSystemGestureCollector::IsValidTap(const QorActiveGesture& g) const {
    return fix(g.travelDistance) <= _settings.maxTapDrift && fix(g.endTime - g.startTime) <= _settings.maxTapDuration;
}

void QorInputSystemGestureCollector::Collect(QorGestureFrame& frame) {
    AppendUnblocked(_cachedTaps, frame.taps);
    AppendUnblocked(_cachedSwipes, frame.swipes);
    AppendUnblocked(_cachedPointerInfos, frame.pointerActions);
    if (_pinchState.count() > 0) _pinchState.Collect(frame.pinchActions);
}

void QorInputSystemGestureCollector::Clear() {
    _cachedTaps.clear();
    _cachedSwipes.clear();
    _cachedPointerInfos.clear();
    _pinchState.ClearPending();
}

void QorInputSystemGestureCollector::Dispose() {
    if (_disposed) return;
    FindPointActions();  // the same lookup failure as at construction
    for (const Subscription& s : _subscriptions) {
        s.action->performed.Remove(s.performed);
        s.action->canceled.Remove(s.canceled);
    }
    _subscriptions.clear();
    _disposed = true;
    _pinchState.Clear();
    _asset->Disable();
    Clear();
}

}  // namespace qor
