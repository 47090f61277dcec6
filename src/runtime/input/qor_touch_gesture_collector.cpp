#include "runtime/input/qor_touch_gesture_collector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input/input_screen.h"
#include "runtime/input/qor_gesture_blocker.h"

namespace qor {

namespace {

// The recognizers report positions as separate floats.
FVector2 ToFVector2(float x, float y) { return {fix(x), fix(y)}; }

fix Dpi() { return fix(engine::GetEffectiveScreenDpi()); }
fix Inch() { return fix(2.54f); }

FVector2 Focus(const touch::GestureRecognizer& r) { return ToFVector2(r.focusX(), r.focusY()); }
FVector2 Delta(const touch::GestureRecognizer& r) { return ToFVector2(r.deltaX(), r.deltaY()); }

}  // namespace

QorTouchGestureCollector::QorTouchGestureCollector(const QorGestureSettings& settings) {
    CreateFingerScript(settings.touchScriptPrefab.get());
    InitializeTap();
    InitializePan();
    InitializeScale();
    InitializeSwipe();
}

QorTouchGestureCollector::~QorTouchGestureCollector() { Dispose(); }

void QorTouchGestureCollector::CreateFingerScript(const touch::TouchHostTemplate* from) {
    touch_ = touch::TouchHost::Instantiate(from);
    touch_->dontDestroyOnLoad = true;
}

template <class R>
void QorTouchGestureCollector::Subscribe(int& token,
                                         void (QorTouchGestureCollector::*callback)(touch::GestureRecognizer&)) {
    R* r = touch_->GetRecognizer<R>();
    if (r == nullptr) r = &touch_->AddRecognizer<R>();
    token = r->stateUpdated.Add([this, callback](touch::GestureRecognizer& g) { (this->*callback)(g); });
}

template <class R>
void QorTouchGestureCollector::Unsubscribe(int& token) {
    if (R* r = touch_->GetRecognizer<R>()) r->stateUpdated.Remove(token);
    token = 0;
}

void QorTouchGestureCollector::InitializeTap() {
    Subscribe<touch::TapGestureRecognizer>(tapToken_, &QorTouchGestureCollector::TapCallback);
}
void QorTouchGestureCollector::InitializePan() {
    Subscribe<touch::PanGestureRecognizer>(panToken_, &QorTouchGestureCollector::PanCallback);
}
void QorTouchGestureCollector::InitializeScale() {
    Subscribe<touch::ScaleGestureRecognizer>(scaleToken_, &QorTouchGestureCollector::ScaleCallback);
}
void QorTouchGestureCollector::InitializeSwipe() {
    Subscribe<touch::SwipeGestureRecognizer>(swipeToken_, &QorTouchGestureCollector::SwipeCallback);
}
void QorTouchGestureCollector::UninitializeTap() { Unsubscribe<touch::TapGestureRecognizer>(tapToken_); }
void QorTouchGestureCollector::UninitializeScale() { Unsubscribe<touch::ScaleGestureRecognizer>(scaleToken_); }
void QorTouchGestureCollector::UninitializeSwipe() { Unsubscribe<touch::SwipeGestureRecognizer>(swipeToken_); }
void QorTouchGestureCollector::UninitializePan() { Unsubscribe<touch::PanGestureRecognizer>(panToken_); }

void QorTouchGestureCollector::TapCallback(touch::GestureRecognizer& recognizer) {
    if (recognizer.state() != touch::GestureState::Ended) return;
    const auto& tap = static_cast<touch::TapGestureRecognizer&>(recognizer);
    QorTapInfo info;
    info.inputId = tap.tapTouches().empty() ? 0 : tap.tapTouches().front().id;
    info.pressPosition = ToFVector2(tap.startFocusX(), tap.startFocusY());
    info.releasePosition = Focus(tap);
    cachedTapInfos_.push_back(info);
}

void QorTouchGestureCollector::SwipeCallback(touch::GestureRecognizer& r) {
    if (r.trackedTouches().empty()) return;
    const std::int32_t key = r.trackedTouches().front().id;
    const float now = static_cast<float>(touch_->time());
    if (r.state() == touch::GestureState::Began) {
        swipeTimers_[key] = now;
    } else if (r.state() == touch::GestureState::Ended) {
        QorSwipeInfo info;
        info.inputId = key;
        info.swipeDirection = Delta(r).normalized();
        info.travelDistance = fix(std::sqrt(r.distanceX() * r.distanceX() + r.distanceY() * r.distanceY()));
        info.travelDistanceInCentimeter = info.travelDistance / Dpi() * Inch();
        const auto timer = swipeTimers_.find(key);
        info.swipeDuration = timer != swipeTimers_.end() ? fix(now - timer->second) : fix::Zero;
        cachedSwipeInfos_.push_back(info);
        if (timer != swipeTimers_.end()) swipeTimers_.erase(timer);
    }
}

void QorTouchGestureCollector::ScaleCallback(touch::GestureRecognizer& recognizer) {
    const auto& r = static_cast<touch::ScaleGestureRecognizer&>(recognizer);
    if (r.trackedTouches().size() < 2) return;
    const touch::TouchPoint& t1 = r.trackedTouches()[0];
    const touch::TouchPoint& t2 = r.trackedTouches()[1];
    const std::int32_t key = t1.id;
    const FVector2 p1 = ToFVector2(t1.x, t1.y), p2 = ToFVector2(t2.x, t2.y);
    const fix d = fix(r.distance()), dp = fix(r.previousDistance());

    QorPinchInfo info;
    info.inputId1 = t1.id;
    info.inputId2 = t2.id;
    info.position1 = p1;
    info.position2 = p2;
    info.scale = d;
    info.previousScaleDistance = dp;
    info.scaleDistance = d;
    info.focus = Focus(r);
    info.delta = Delta(r);

    if (r.state() == touch::GestureState::Began) {
        info.startPosition1 = info.previousPosition1 = p1;
        info.startPosition2 = info.previousPosition2 = p2;
        info.state = QorPinchInfo::State::Begin;
        info.previousScale = d;
        cachedPinchInfos_.push_back(info);
        existedPinchInfos_[key] = info;
        return;
    }
    const bool executing = r.state() == touch::GestureState::Executing;
    if (!executing && r.state() != touch::GestureState::Ended) return;
    const auto it = existedPinchInfos_.find(key);
    if (it == existedPinchInfos_.end()) return;
    const QorPinchInfo& e = it->second;
    info.startPosition1 = e.startPosition1;
    info.startPosition2 = e.startPosition2;
    info.previousPosition1 = e.position1;
    info.previousPosition2 = e.position2;
    info.previousScale = e.scale;
    if (executing) {
        info.state = QorPinchInfo::State::Pinching;
        info.movementState = d > e.scale ? QorPinchInfo::MovementState::Away : QorPinchInfo::MovementState::Near;
        cachedPinchInfos_.push_back(info);
        it->second = info;
    } else {
        info.state = QorPinchInfo::State::End;
        cachedPinchInfos_.push_back(info);
        existedPinchInfos_.erase(it);
    }
}

void QorTouchGestureCollector::PanCallback(touch::GestureRecognizer& r) {
    QorPanInfo info;
    switch (r.state()) {
        case touch::GestureState::Began: info.state = QorPanInfo::State::Begin; break;
        case touch::GestureState::Executing: info.state = QorPanInfo::State::Executing; break;
        case touch::GestureState::Ended: info.state = QorPanInfo::State::End; break;
        default: return;
    }
    info.focus = Focus(r);
    info.delta = Delta(r);
    cachePanInfos_.push_back(info);
}

void QorTouchGestureCollector::GeneratePointerActions() {
    if (!touch_) return;
    const fix dpi = Dpi();
    const auto& touches = touch_->touches();
    for (const touch::TouchPoint& t : touches) {
        QorPointerInfo info;
        info.inputId = t.id;
        info.position = ToFVector2(t.x, t.y);
        info.deltaPositionInCentimeter = ToFVector2(t.deltaX, t.deltaY) / dpi * Inch();
        const auto known = existedPointerInfos_.find(t.id);
        if (known == existedPointerInfos_.end()) {
            info.type = PointerActionType::PointerDown;
        } else {
            info.type = PointerActionType::PointerDrag;
            // Drags are reported once the touch has moved 0.02 cm from its last report.
            const fix moved = ((info.position - known->second.position) / dpi * Inch()).magnitude();
            if (moved < fix(0.02f)) continue;
        }
        cachedPointerInfos_.push_back(info);
        existedPointerInfos_[t.id] = info;
    }
    existedPointerInfoKeys_.clear();
    for (const auto& [id, info] : existedPointerInfos_) existedPointerInfoKeys_.push_back(id);
    for (const std::int32_t id : existedPointerInfoKeys_) {
        const bool current =
            std::any_of(touches.begin(), touches.end(), [id](const touch::TouchPoint& t) { return t.id == id; });
        if (current) continue;
        QorPointerInfo up = existedPointerInfos_[id];
        up.type = PointerActionType::PointerUp;
        cachedPointerInfos_.push_back(up);
        existedPointerInfos_.erase(id);
    }
}

void QorTouchGestureCollector::CollectPointers(QorGestureFrame& frame) {
    GeneratePointerActions();
    AppendUnblocked(cachedPointerInfos_, frame.pointerActions);
}
void QorTouchGestureCollector::CollectTaps(QorGestureFrame& frame) { AppendUnblocked(cachedTapInfos_, frame.taps); }
void QorTouchGestureCollector::CollectSwipes(QorGestureFrame& frame) {
    AppendUnblocked(cachedSwipeInfos_, frame.swipes);
}
void QorTouchGestureCollector::CollectPinches(QorGestureFrame& frame) {
    AppendUnblocked(cachedPinchInfos_, frame.pinchActions);
}
void QorTouchGestureCollector::CollectPans(QorGestureFrame& frame) {
    AppendUnblocked(cachePanInfos_, frame.panActions);
}

void QorTouchGestureCollector::Collect(QorGestureFrame& frame) {
    CollectPointers(frame);
    CollectTaps(frame);
    CollectSwipes(frame);
    CollectPinches(frame);
    CollectPans(frame);
}

void QorTouchGestureCollector::Clear() {
    cachedTapInfos_.clear();
    cachedSwipeInfos_.clear();
    cachedPointerInfos_.clear();
    cachedPinchInfos_.clear();
    cachePanInfos_.clear();
}

void QorTouchGestureCollector::Dispose() {
    Clear();
    if (touch_) {
        UninitializeTap();
        UninitializeScale();
        UninitializeSwipe();
        UninitializePan();
        touch_.reset();
    }
    existedPointerInfos_.clear();
    existedPinchInfos_.clear();
    existedPanInfos_.clear();
    swipeTimers_.clear();
}

}  // namespace qor
