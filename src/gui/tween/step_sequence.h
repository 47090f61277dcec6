#pragma once
// The step sequences the sequence kinds share: a leading interval of the total
// delay, then one tween per step. Without "from" each step tweens the property
// to its `to` (offsets from each step's start when the sequence is relative);
// with "from" the steps are points visited in turn, after which the property
// comes back to where it was.
#include <vector>

#include "platform/tween/qor_tween.h"

namespace qor::steps {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

inline Vector2 Plus(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector3 Plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector4 Plus(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// A property read and written through closures that are safe after its object is gone.
template <typename V>
struct Property {
    tween::Getter<V> get;
    tween::Setter<V> set;
};

// `value(step)` is the step's target; `jump` puts the property on point 0 at
// once when "from" is set; `angles` turns each step the shortest way.
template <typename V, typename T, typename Value>
tween::TweenHandle Build(tween::QorTween& lib, const std::vector<T>& data, float totalDelay, const Property<V>& p,
                         bool from, bool relative, bool jump, Value value, bool angles = false) {
    if (data.empty()) return {};
    const tween::TweenHandle seq = lib.Sequence();
    lib.AppendInterval(seq, totalDelay);
    if (!from) {
        for (const T& step : data) {
            tween::TweenHandle t;
            if constexpr (std::is_same_v<V, Vector3>) {
                t = angles ? lib.RotateTo(p.get, p.set, value(step), step.duration)
                           : lib.To(p.get, p.set, value(step), step.duration);
            } else {
                t = lib.To(p.get, p.set, value(step), step.duration);
            }
            lib.SetEase(t, step.ease);
            lib.Append(seq, t);
        }
        lib.SetRelative(seq, relative);
        return seq;
    }
    const V current = p.get();
    V point = relative ? Plus(current, value(data[0])) : value(data[0]);
    if (jump) p.set(point);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const bool last = i + 1 == data.size();
        const V next = last ? current : (relative ? Plus(point, value(data[i + 1])) : value(data[i + 1]));
        const tween::TweenHandle t = lib.FromTo(p.set, point, next, data[i].duration);
        lib.SetEase(t, data[i].ease);
        lib.Append(seq, t);
        point = next;
    }
    return seq;
}

}  // namespace qor::steps
