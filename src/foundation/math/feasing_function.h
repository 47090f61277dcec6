#pragma once
// FEasingFunction: easing curves in fix. Each curve takes t (time since the start),
// b (start value), c (change) and d (duration). The operations run in exactly the
// written order: fix products and quotients are inexact, so a regrouped formula
// gives other bits and a replay would diverge.
#include <cstdint>

#include "foundation/math/fix.h"

namespace qor {

struct FEasingFunction {
    // Values 1 to 5 have no name.
    enum class Method : std::int32_t {
        Linear = 0,
        QuadEaseOut = 6,
        QuadEaseIn = 7,
        QuadEaseInOut = 8,
        QuadEaseOutIn = 9,
        ExpoEaseOut = 10,
        ExpoEaseIn = 11,
        ExpoEaseInOut = 12,
        ExpoEaseOutIn = 13,
        CubicEaseOut = 14,
        CubicEaseIn = 15,
        CubicEaseInOut = 16,
        CubicEaseOutIn = 17,
        QuartEaseOut = 18,
        QuartEaseIn = 19,
        QuartEaseInOut = 20,
        QuartEaseOutIn = 21,
        QuintEaseOut = 22,
        QuintEaseIn = 23,
        QuintEaseInOut = 24,
        QuintEaseOutIn = 25,
        CircEaseOut = 26,
        CircEaseIn = 27,
        CircEaseInOut = 28,
        CircEaseOutIn = 29,
        SineEaseOut = 30,
        SineEaseIn = 31,
        SineEaseInOut = 32,
        SineEaseOutIn = 33,
        ElasticEaseOut = 34,
        ElasticEaseIn = 35,
        ElasticEaseInOut = 36,
        ElasticEaseOutIn = 37,
        BounceEaseOut = 38,
        BounceEaseIn = 39,
        BounceEaseInOut = 40,
        BounceEaseOutIn = 41,
        BackEaseOut = 42,
        BackEaseIn = 43,
        BackEaseInOut = 44,
        BackEaseOutIn = 45,
    };

    using Curve = fix (*)(fix t, fix b, fix c, fix d);

    // The eased value at currentTime. Nothing is clamped; an unknown kind falls back to
    // Linear with endValue in the place of the change.
    static fix Evaluate(fix startValue, fix endValue, fix currentTime, fix duration, Method easingType);

    static fix Linear(fix t, fix b, fix c, fix d);
    static fix QuadEaseOut(fix t, fix b, fix c, fix d);
    static fix QuadEaseIn(fix t, fix b, fix c, fix d);
    static fix QuadEaseInOut(fix t, fix b, fix c, fix d);
    static fix QuadEaseOutIn(fix t, fix b, fix c, fix d);
    static fix ExpoEaseOut(fix t, fix b, fix c, fix d);
    static fix ExpoEaseIn(fix t, fix b, fix c, fix d);
    static fix ExpoEaseInOut(fix t, fix b, fix c, fix d);
    static fix ExpoEaseOutIn(fix t, fix b, fix c, fix d);
    static fix CubicEaseOut(fix t, fix b, fix c, fix d);
    static fix CubicEaseIn(fix t, fix b, fix c, fix d);
    static fix CubicEaseInOut(fix t, fix b, fix c, fix d);
    static fix CubicEaseOutIn(fix t, fix b, fix c, fix d);
    static fix QuartEaseOut(fix t, fix b, fix c, fix d);
    static fix QuartEaseIn(fix t, fix b, fix c, fix d);
    static fix QuartEaseInOut(fix t, fix b, fix c, fix d);
    static fix QuartEaseOutIn(fix t, fix b, fix c, fix d);
    static fix QuintEaseOut(fix t, fix b, fix c, fix d);
    static fix QuintEaseIn(fix t, fix b, fix c, fix d);
    static fix QuintEaseInOut(fix t, fix b, fix c, fix d);
    static fix QuintEaseOutIn(fix t, fix b, fix c, fix d);
    static fix CircEaseOut(fix t, fix b, fix c, fix d);
    static fix CircEaseIn(fix t, fix b, fix c, fix d);
    static fix CircEaseInOut(fix t, fix b, fix c, fix d);
    static fix CircEaseOutIn(fix t, fix b, fix c, fix d);
    static fix SineEaseOut(fix t, fix b, fix c, fix d);
    static fix SineEaseIn(fix t, fix b, fix c, fix d);
    static fix SineEaseInOut(fix t, fix b, fix c, fix d);
    static fix SineEaseOutIn(fix t, fix b, fix c, fix d);
    static fix ElasticEaseOut(fix t, fix b, fix c, fix d);
    static fix ElasticEaseIn(fix t, fix b, fix c, fix d);
    static fix ElasticEaseInOut(fix t, fix b, fix c, fix d);
    static fix ElasticEaseOutIn(fix t, fix b, fix c, fix d);
    static fix BounceEaseOut(fix t, fix b, fix c, fix d);
    static fix BounceEaseIn(fix t, fix b, fix c, fix d);
    static fix BounceEaseInOut(fix t, fix b, fix c, fix d);
    static fix BounceEaseOutIn(fix t, fix b, fix c, fix d);
    static fix BackEaseOut(fix t, fix b, fix c, fix d);
    static fix BackEaseIn(fix t, fix b, fix c, fix d);
    static fix BackEaseInOut(fix t, fix b, fix c, fix d);
    static fix BackEaseOutIn(fix t, fix b, fix c, fix d);
};

}  // namespace qor
