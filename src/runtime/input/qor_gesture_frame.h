#pragma once
// The gesture part of a step's input frame. The lists are owned by the frame and
// reused from step to step.
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "runtime/input/qor_gesture_info.h"

namespace qor {

class QorGestureFrame {
public:
    // An empty frame: five zero counts.
    static constexpr int kEmptyBytes = 20;

    std::vector<QorTapInfo> taps;
    std::vector<QorSwipeInfo> swipes;
    std::vector<QorPointerInfo> pointerActions;
    std::vector<QorPinchInfo> pinchActions;
    std::vector<QorPanInfo> panActions;

    // Sets "taps", "swipes", "pointerActions", "pinches" and "pans" on the table at
    // the top of the stack; the stack is left as it was.
    void PushToStack(lua_State* L) const;
    void Write(BinaryWriter& w) const;
    // Appends to the lists; a truncated or corrupt frame throws before it allocates.
    void Read(BinaryReader& r);
    void Reset();
};

class QorGestureCollector {
public:
    virtual ~QorGestureCollector() = default;
    // Appends what was gathered since the last Clear and passes the blockers.
    virtual void Collect(QorGestureFrame& frame) = 0;
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

}  // namespace qor
