#pragma once
// A pinch driven by two editor actions instead of two pointers: begin/end and a
// scale. Nothing creates it yet; the settings name the actions it would use.
#include <vector>

#include "runtime/input/qor_gesture_info.h"

namespace qor {

class QorSimulatePinchState {
public:
    // Appends an all-zero Begin record; the scale starts again at 1.
    void AddPinchBegin();
    void AddPinchEnd();
    // Appends a Pinching record moving from the current scale to s.
    void AddPinchScale(float s);
    // Appends every pending record, then forgets them.
    void Collect(std::vector<QorPinchInfo>& list);
    void Clear() { cachedPinchInfos_.clear(); }

    float scale = 1.0f;

private:
    std::vector<QorPinchInfo> cachedPinchInfos_;
};

}  // namespace qor
