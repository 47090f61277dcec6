#pragma once
// A curve over fix time made of keys; each segment between two keys is eased by the
// kind stored in its first key. Constant before the first key and after the last.
#include <vector>

#include "foundation/math/feasing_function.h"
#include "foundation/math/fix.h"

namespace qor {

struct FixKeyFrame {
    FEasingFunction::Method easingMode = FEasingFunction::Method::Linear;
    fix time;
    fix value;

    constexpr FixKeyFrame() = default;
    constexpr FixKeyFrame(fix time_, fix value_) : time(time_), value(value_) {}
    constexpr FixKeyFrame(fix time_, fix value_, FEasingFunction::Method method)
        : easingMode(method), time(time_), value(value_) {}
};

class FixAnimationCurve {
public:
    // Ascending by time; Evaluate relies on that order.
    std::vector<FixKeyFrame> keys;

    // Inserts in front of every key with an equal or later time; returns the index.
    int AddKey(const FixKeyFrame& key);
    int AddKey(fix time, fix value) { return AddKey(FixKeyFrame(time, value)); }

    // Keys reordered from outside still find a segment: the first i with
    // keys[i].time <= time < keys[i + 1].time.
    fix Evaluate(fix time) const;
};

// Editor slider bounds for a field; nothing reads it at run time.
struct FixSliderAttribute {
    const float minValue;
    const float maxValue;
    constexpr FixSliderAttribute(float min, float max) : minValue(min), maxValue(max) {}
};

}  // namespace qor
