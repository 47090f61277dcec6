#include "foundation/math/fix_animation_curve.h"

#include "foundation/errors/errors.h"

namespace qor {

int FixAnimationCurve::AddKey(const FixKeyFrame& key) {
    // Counted over the whole list, so a list reordered from outside still gets a defined index.
    std::size_t n = 0;
    for (const auto& k : keys) {
        if (k.time < key.time) ++n;
    }
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(n), key);
    return static_cast<int>(n);
}

fix FixAnimationCurve::Evaluate(fix time) const {
    if (keys.empty()) return fix::Zero;
    if (time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const FixKeyFrame& from = keys[i];
        const FixKeyFrame& to = keys[i + 1];
        if (from.time <= time && time < to.time) {
            return FEasingFunction::Evaluate(from.value, to.value, time - from.time, to.time - from.time,
                                             from.easingMode);
        }
    }
    // Unreachable: between the first and the last key's time some step of the chain crosses time.
    throw OutOfRangeError("No curve segment holds the time: the keys are not in ascending time order");
}

}  // namespace qor
