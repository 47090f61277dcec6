#include "runtime/input/qor_input_system_gesture_collector.h"

#include "platform/engine/base/engine_log.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_gesture_blocker.h"
#include "runtime/input/qor_pointer_input.h"

namespace qor {

QorInputSystemGestureCollector::QorInputSystemGestureCollector(const QorGestureSettings& settings)
    : settings_(settings) {
    engine::InputSystem* system = engine::InputSystem::current();
    if (system == nullptr) throw engine::InputLookupError("No input system to load gesture input from.");
    QorPointerInputComposite::Register(*system);
    asset_ = system->LoadAsset(InputAcitonAssetName);
    if (!asset_)
        throw engine::InputLookupError(std::string("Cannot find input action asset '") + InputAcitonAssetName + "'.");
    const auto onAction = [this](const engine::InputCallbackContext& c) { OnAction(c); };
    for (engine::InputAction* action : FindPointActions()) {
        subscriptions_.push_back({action, action->performed.Add(onAction), action->canceled.Add(onAction)});
        action->Enable();
    }
}

QorInputSystemGestureCollector::~QorInputSystemGestureCollector() {
    if (!disposed_) {
        // Never leave a callback into a destroyed collector.
        for (const Subscription& s : subscriptions_) {
            s.action->performed.Remove(s.performed);
            s.action->canceled.Remove(s.canceled);
        }
    }
}

std::vector<engine::InputAction*> QorInputSystemGestureCollector::FindPointActions() const {
    engine::InputActionMap* map = asset_->FindActionMap(settings_.pointerMapName, true);
    std::vector<engine::InputAction*> actions;
    for (const std::string& name : settings_.pointActionNames) actions.push_back(map->FindAction(name, true));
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
    const auto it = activeGestures_.find(key);
    if (it != activeGestures_.end()) {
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
    if (static_cast<int>(activeGestures_.size()) > MaxActiveGestureCount) {
        activeGestures_.clear();
        engine::LogWarning("Reach max active gesture count(" + std::to_string(MaxActiveGestureCount) + ")");
    }
    auto gesture = std::make_shared<QorActiveGesture>(key, position, time, settings_.jitterThreshold.AsFloat());
    gesture->isDragging = true;
    activeGestures_[key] = gesture;
    cachedPointerInfos_.emplace_back(*gesture, PointerActionType::PointerDown);
    pinchState_.Press(gesture);
}

void QorInputSystemGestureCollector::OnDragged(std::int32_t key, engine::Vector2 position, double time) {
    const auto it = activeGestures_.find(key);
    if (it == activeGestures_.end() || !it->second->SubmitPoint(position, time)) return;
    cachedPointerInfos_.emplace_back(*it->second, PointerActionType::PointerDrag);
    pinchState_.Drag(it->second);
}

void QorInputSystemGestureCollector::OnReleased(std::int32_t key, engine::Vector2 position, double time) {
    const auto it = activeGestures_.find(key);
    if (it == activeGestures_.end()) return;
    const auto gesture = it->second;
    activeGestures_.erase(it);
    gesture->SubmitPoint(position, time);
    if (IsValidSwipe(*gesture)) cachedSwipes_.emplace_back(*gesture);
    if (IsValidTap(*gesture)) cachedTaps_.emplace_back(*gesture);
    cachedPointerInfos_.emplace_back(*gesture, PointerActionType::PointerUp);
    pinchState_.Release(gesture);
}

bool QorInputSystemGestureCollector::IsValidSwipe(const QorActiveGesture& g) const {
    return fix(g.travelDistance) >= settings_.minSwipeDistance &&
           fix(g.endTime - g.startTime) <= settings_.maxSwipeDuration &&
           fix(g.swipeDirectionSameness) >= settings_.swipeDirectionSamenessThreshold;
}

bool QorInputSystemGestureCollector::IsValidTap(const QorActiveGesture& g) const {
    return fix(g.travelDistance) <= settings_.maxTapDrift && fix(g.endTime - g.startTime) <= settings_.maxTapDuration;
}

void QorInputSystemGestureCollector::Collect(QorGestureFrame& frame) {
    AppendUnblocked(cachedTaps_, frame.taps);
    AppendUnblocked(cachedSwipes_, frame.swipes);
    AppendUnblocked(cachedPointerInfos_, frame.pointerActions);
    if (pinchState_.count() > 0) pinchState_.Collect(frame.pinchActions);
}

void QorInputSystemGestureCollector::Clear() {
    cachedTaps_.clear();
    cachedSwipes_.clear();
    cachedPointerInfos_.clear();
    pinchState_.ClearPending();
}

void QorInputSystemGestureCollector::Dispose() {
    if (disposed_) return;
    FindPointActions();  // the same lookup failure as at construction
    for (const Subscription& s : subscriptions_) {
        s.action->performed.Remove(s.performed);
        s.action->canceled.Remove(s.canceled);
    }
    subscriptions_.clear();
    disposed_ = true;
    pinchState_.Clear();
    asset_->Disable();
    Clear();
}

}  // namespace qor
