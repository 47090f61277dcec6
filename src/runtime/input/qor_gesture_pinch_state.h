#pragma once
// Two-pointer pinch tracking of the input-system backend: no gesture, one
// gesture, or pinching. It sees every press, accepted drag and release.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/engine/math_types.h"
#include "runtime/input/qor_gesture_active.h"
#include "runtime/input/qor_gesture_info.h"

namespace qor {

// Shared with the collector's map: a pinch may outlive the map entry of its gestures.
using GesturePtr = std::shared_ptr<const QorActiveGesture>;

class QorPinchScale {
public:
    void Initialize(GesturePtr g1, GesturePtr g2);
    void Update();
    void Clear();

    fix previousScale;
    fix scale;

private:
    GesturePtr _gesture1 = nullptr;
    GesturePtr _gesture2 = nullptr;
    engine::Vector2 _startPosition1;
    engine::Vector2 _startPosition2;
};

// Two-pointer rotation is not tracked.
class QorpinchRotate {
public:
    void Clear() {}
};

class QorPinchState {
public:
    static constexpr int MaxPressCount = 10;

    void Press(GesturePtr g);
    void Drag(GesturePtr g);
    void Release(GesturePtr g);
    // Appends the pending records that pass the blockers, then forgets them all.
    void Collect(std::vector<QorPinchInfo>& list);
    // Resets the tracking; pending records stay.
    void Clear();
    void ClearPending() { _cachedPinchInfos.clear(); }
    int count() const { return static_cast<int>(_cachedPinchInfos.size()); }

    QorPinchInfo GenerateBasePinchInfo() const;
    QorPinchInfo GeneratePinchBeginInfo() const;
    QorPinchInfo GeneratePinchInfo();
    QorPinchInfo GeneratePinchEndInfo() const;

private:
    std::vector<QorPinchInfo> _cachedPinchInfos;
    int _pressCount = 0;
    bool _pinchBegin = false;
    GesturePtr _gesture1 = nullptr;
    GesturePtr _gesture2 = nullptr;
    QorPinchScale _scale;
};

}  // namespace qor
