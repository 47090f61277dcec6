#include "runtime/input/qor_touch_gesture_collector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input_screen.h"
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
    _touch = touch::TouchHost::Instantiate(from);
    _touch->dontDestroyOnLoad = true;
}

template <class R>
void QorTouchGestureCollector::Subscribe(int& token,
                                         void (QorTouchGestureCollector::*callback)(touch::GestureRecognizer&)) {
    R* r = _touch->GetRecognizer<R>();
    if (r == nullptr) r = &_touch->AddRecognizer<R>();
    token = r->stateUpdated.Add([this, callback](touch::GestureRecognizer& g) { (this->*callback)(g); });
}

template <class R>
void QorTouchGestureCollector::Unsubscribe(int& token) {
    if (R* r = _touch->GetRecognizer<R>()) r->stateUpdated.Remove(token);
    token = 0;
}

void QorTouchGestureCollector::InitializeTap() { Subscribe<touch::TapGestureRecognizer>(_tapToken, &QorTouchGestureCollector::TapCallback); }
void QorTouchGestureCollector::InitializePan() { Subscribe<touch::PanGestureRecognizer>(_panToken, &QorTouchGestureCollector::PanCallback); }
void QorTouchGestureCollector::InitializeScale() { Subscribe<touch::ScaleGestureRecognizer>(_scaleToken, &QorTouchGestureCollector::ScaleCallback); }
void QorTouchGestureCollector::InitializeSwipe() { Subscribe<touch::SwipeGestureRecognizer>(_swipeToken, &QorTouchGestureCollector::SwipeCallback); }
void QorTouchGestureCollector::UninitializeTap() { Unsubscribe<touch::TapGestureRecognizer>(_tapToken); }
void QorTouchGestureCollector::UninitializeScale() { Unsubscribe<touch::ScaleGestureRecognizer>(_scaleToken); }
void QorTouchGestureCollector::UninitializeSwipe() { Unsubscribe<touch::SwipeGestureRecognizer>(_swipeToken); }
void QorTouchGestureCollector::UninitializePan() { Unsubscribe<touch::PanGestureRecognizer>(_panToken); }

void QorTouchGestureCollector::TapCallback(touch::GestureRecognizer& recognizer) {
    if (recognizer.state() != touch::GestureState::Ended) return;
    const auto& tap = static_cast<touch::TapGestureRecognizer&>(recognizer);
    QorTapInfo info;
    info.inputId = tap.tapTouches().empty() ? 0 : tap.tapTouches().front().id;
    info.pressPosition = ToFVector2(tap.startFocusX(), tap.startFocusY());
    info.releasePosition = Focus(tap);
    _cachedTapInfos.push_back(info);
}

void QorTouchGestureCollector::SwipeCallback(touch::GestureRecognizer& r) {
    if (r.trackedTouches().empty()) return;
    const std::int32_t key = r.trackedTouches().front().id;
    const float now = static_cast<float>(_touch->time());
    if (r.state() == touch::GestureState::Began) {
        _swipeTimers[key] = now;
    } else if (r.state() == touch::GestureState::Ended) {
        QorSwipeInfo info;
        info.inputId = key;
        info.swipeDirection = Delta(r).normalized();
        info.travelDistance = fix(std::sqrt(r.distanceX() * r.distanceX() + r.distanceY() * r.distanceY()));
        info.travelDistanceInCentimeter = info.travelDistance / Dpi() * Inch();
        const auto timer = _swipeTimers.find(key);
        info.swipeDuration = timer != _swipeTimers.end() ? fix(now - timer->second) : fix::Zero;
        _cachedSwipeInfos.push_back(info);
        if (timer != _swipeTimers.end()) _swipeTimers.erase(timer);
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
        _cachedPinchInfos.push_back(info);
        _existedPinchInfos[key] = info;
        return;
    }
    const bool executing = r.state() == touch::GestureState::Executing;
    if (!executing && r.state() != touch::GestureState::Ended) return;
    const auto it = _existedPinchInfos.find(key);
    if (it == _existedPinchInfos.end()) return;
    const QorPinchInfo& e = it->second;
    info.startPosition1 = e.startPosition1;
    info.startPosition2 = e.startPosition2;
    info.previousPosition1 = e.position1;
    info.previousPosition2 = e.position2;
    info.previousScale = e.scale;
    if (executing) {
        info.state = QorPinchInfo::State::Pinching;
        info.movementState = d > e.scale ? QorPinchInfo::MovementState::Away : QorPinchInfo::MovementState::Near;
        _cachedPinchInfos.push_back(info);
        it->second = info;
    } else {
        info.state = QorPinchInfo::State::End;
        _cachedPinchInfos.push_back(info);
        _existedPinchInfos.erase(it);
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
    _cachePanInfos.push_back(info);
}

void QorTouchGestureCollector::GeneratePointerActions() {
    if (!_touch) return;
    const fix dpi = Dpi();
    const auto& touches = _touch->touches();
    for (const touch::TouchPoint& t : touches) {
        QorPointerInfo info;
        info.inputId = t.id;
        info.position = ToFVector2(t.x, t.y);
        info.deltaPositionInCentimeter = ToFVector2(t.deltaX, t.deltaY) / dpi * Inch();
        const auto known = _existedPointerInfos.find(t.id);
        if (known == _existedPointerInfos.end()) {
            info.type = PointerActionType::PointerDown;
        } else {
            info.type = PointerActionType::PointerDrag;
            // Drags are reported once the touch has moved 0.02 cm from its last report.
            const fix moved = ((info.position - known->second.position) / dpi * Inch()).magnitude();
            if (moved < fix(0.02f)) continue;
        }
        _cachedPointerInfos.push_back(info);
        _existedPointerInfos[t.id] = info;
    }
    _existedPointerInfoKeys.clear();
    for (const auto& [id, info] : _existedPointerInfos) _existedPointerInfoKeys.push_back(id);
    for (const std::int32_t id : _existedPointerInfoKeys) {
        const bool current = std::any_of(touches.begin(), touches.end(), [id](const touch::TouchPoint& t) { return t.id == id; });
        if (current) continue;
        QorPointerInfo up = _existedPointerInfos[id];
        up.type = PointerActionType::PointerUp;
        _cachedPointerInfos.push_back(up);
        _existedPointerInfos.erase(id);
    }
}

void QorTouchGestureCollector::CollectPointers(QorGestureFrame& frame) {
    GeneratePointerActions();
    AppendUnblocked(_cachedPointerInfos, frame.pointerActions);
}
void QorTouchGestureCollector::CollectTaps(QorGestureFrame& frame) { AppendUnblocked(_cachedTapInfos, frame.taps); }
void QorTouchGestureCollector::CollectSwipes(QorGestureFrame& frame) { AppendUnblocked(_cachedSwipeInfos, frame.swipes); }
void QorTouchGestureCollector::CollectPinches(QorGestureFrame& frame) { AppendUnblocked(_cachedPinchInfos, frame.pinchActions); }
void QorTouchGestureCollector::CollectPans(QorGestureFrame& frame) { AppendUnblocked(_cachePanInfos, frame.panActions); }

void QorTouchGestureCollector::Collect(QorGestureFrame& frame) {
    CollectPointers(frame);
    CollectTaps(frame);
    CollectSwipes(frame);
    CollectPinches(frame);
    CollectPans(frame);
}

void QorTouchGestureCollector::Clear() {
    _cachedTapInfos.clear();
    _cachedSwipeInfos.clear();
    _cachedPointerInfos.clear();
    _cachedPinchInfos.clear();
    _cachePanInfos.clear();
}

void QorTouchGestureCollector::Dispose() {
    Clear();
    if (_touch) {
        UninitializeTap();
        UninitializeScale();
        UninitializeSwipe();
        UninitializePan();
        _touch.reset();
    }
    _existedPointerInfos.clear();
    _existedPinchInfos.clear();
    _existedPanInfos.clear();
    _swipeTimers.clear();
}

}  // namespace qor
