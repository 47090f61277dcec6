#pragma once
// Sections that tween the padding or the edge softness of an interface
// rectangle mask.
#include <array>

#include "gui/tween/section.h"
#include "platform/engine/base/math_types.h"

namespace qor {

struct RectMaskSequenceData : SequenceDataBase {
    engine::Vector4 to;
};
struct RectMaskSoftnessSequenceData : SequenceDataBase {
    engine::Vector2 to;
};

// Left, bottom, right, top.
class RectMask final : public QorTweenSequenceSection<RectMaskSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector4 to;

private:
    engine::Vector4 initialValue_;
};

// Tweened as floats; each component is truncated toward zero when written.
class RectMaskSoftness final : public QorTweenSequenceSection<RectMaskSoftnessSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector2 to;

private:
    std::array<int, 2> initialValue_{0, 0};
};

}  // namespace qor
