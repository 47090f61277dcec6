#pragma once
// Two-pointer pinch tracking of the input-system backend: no gesture, one
// gesture, or pinching. It sees every press, accepted drag and release.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/engine/base/math_types.h"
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
    GesturePtr gesture1_ = nullptr;
    GesturePtr gesture2_ = nullptr;
    engine::Vector2 startPosition1_;
    engine::Vector2 startPosition2_;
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
    void ClearPending() { cachedPinchInfos_.clear(); }
    int count() const { return static_cast<int>(cachedPinchInfos_.size()); }

    QorPinchInfo GenerateBasePinchInfo() const;
    QorPinchInfo GeneratePinchBeginInfo() const;
    QorPinchInfo GeneratePinchInfo();
    QorPinchInfo GeneratePinchEndInfo() const;

private:
    std::vector<QorPinchInfo> cachedPinchInfos_;
    int pressCount_ = 0;
    bool pinchBegin_ = false;
    GesturePtr gesture1_ = nullptr;
    GesturePtr gesture2_ = nullptr;
    QorPinchScale scale_;
};

}  // namespace qor
