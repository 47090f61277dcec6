/*
 * Evaluates a gradient by finding, separately for colour and alpha, the two keys around a time and
 * mixing them. The constructor sorts both key lists, and the lookup depends on that order.
 */
#include "platform/engine/base/gradient.h"

#include <algorithm>

namespace qor::engine {

namespace {

// The share of the way from key a to key b at t, or 1 for Fixed (the later key).
template <class Key>
float Between(const Key& a, const Key& b, float t, GradientMode mode) {
    if (mode == GradientMode::Fixed) return 1.0f;
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
    return span > 0 ? (t - a.time) / span : 1.0f;
}

// The index of the first key later than t; keys are sorted.
template <class Key>
std::size_t UpperKey(const std::vector<Key>& keys, float t) {
    // A key exactly at t ends the scan too: with keys at 0, 0.5 and 1, t = 0.5 gives index 1, and
    // the share from key 0 to key 1 is then 1, the key's own value.
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    return i;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)), mode_(mode) {
    // Stable, so keys with the same time keep the order given: the first of them ends the stretch
    // before that time, the last begins the one after it.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    Color out{1, 1, 1, 1};
    if (!colorKeys_.empty()) {
        const std::size_t i = UpperKey(colorKeys_, t);
        if (i == 0) {
            out = colorKeys_.front().color;
        } else if (i == colorKeys_.size()) {
            out = colorKeys_.back().color;
        } else {
            const Color& a = colorKeys_[i - 1].color;
            const Color& b = colorKeys_[i].color;
            const float s = Between(colorKeys_[i - 1], colorKeys_[i], t, mode_);
            out = {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, 1};
        }
    }
    // Undoes the alpha copied along with an end key's colour, so without alpha keys the result is
    // opaque.
    out.a = 1;
    if (!alphaKeys_.empty()) {
        const std::size_t i = UpperKey(alphaKeys_, t);
        if (i == 0) {
            out.a = alphaKeys_.front().alpha;
        } else if (i == alphaKeys_.size()) {
            out.a = alphaKeys_.back().alpha;
        } else {
            const float s = Between(alphaKeys_[i - 1], alphaKeys_[i], t, mode_);
            out.a = alphaKeys_[i - 1].alpha + (alphaKeys_[i].alpha - alphaKeys_[i - 1].alpha) * s;
        }
    }
    return out;
}

}  // namespace qor::engine
