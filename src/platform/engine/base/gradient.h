#pragma once
// A colour gradient of designer keys over the time 0 to 1: colour keys and alpha
// keys are looked up apart and joined. Blend interpolates linearly between the
// two keys around a time, Fixed takes the later key; before the first key and
// after the last a gradient holds the end keys. Without keys it is opaque white.
#include <vector>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

struct GradientColorKey {
    Color color;  // its alpha is not used
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Times outside 0..1 are clamped.
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace qor::engine
