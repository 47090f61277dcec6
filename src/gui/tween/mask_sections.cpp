/*
 * Builds and ends the tweens that animate the padding or softness of a rectangle mask. Each
 * Generate finds the mask on its object, wraps it in a getter and setter pair, saves the present
 * value and returns one tween or a chain of steps. Stop ends that tween and then writes back the
 * value that the last successful Generate saved.
 */
#include "gui/tween/mask_sections.h"

#include "gui/toolkit/graphics/mask.h"
#include "gui/tween/step_sequence.h"
#include "platform/engine/core/game_object.h"

namespace qor {
namespace {

using engine::Vector2;
using engine::Vector4;

engine::Handle<RectMask2D> MaskOf(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<RectMask2D>() : nullptr;
}

// The closures hold a handle, not a pointer, because a tween can outlive the mask: a read then
// gives zero and a write does nothing.
steps::Property<Vector4> Padding(const engine::Handle<RectMask2D>& mask) {
    return {[mask] { return mask ? mask->padding() : Vector4{}; },
            [mask](const Vector4& v) {
                if (RectMask2D* m = mask.get()) m->SetPadding(v);
            }};
}

steps::Property<Vector2> Softness(const engine::Handle<RectMask2D>& mask) {
    return {[mask] { return mask ? mask->softness() : Vector2{}; },
            [mask](const Vector2& v) {
                // Fractions are cut at every write, not just the last: a tween passing 2.9 sets 2.
                if (RectMask2D* m = mask.get()) m->SetSoftness(static_cast<int>(v.x), static_cast<int>(v.y));
            }};
}

}  // namespace

tween::TweenHandle RectMask::Generate(engine::GameObject& owner) {
    const auto mask = MaskOf(&owner);
    tween::QorTween* lib = Tweens();
    if (!mask || lib == nullptr) return {};
    const auto p = Padding(mask);
    initialValue_ = p.get();
    if (!sequence) return lib->To(p.get, p.set, to, duration);
    return steps::Build<Vector4>(*lib, sequenceData, totalDelay(), p, from, relative, true,
                                 [](const RectMaskSequenceData& step) { return step.to; });
}

void RectMask::Stop() {
    StopTween();
    // Needed besides StopTween, which moves no value when the library is missing or the handle is
    // empty.
    if (const auto mask = MaskOf(GetTweenOwner())) mask->SetPadding(initialValue_);
}

tween::TweenHandle RectMaskSoftness::Generate(engine::GameObject& owner) {
    const auto mask = MaskOf(&owner);
    tween::QorTween* lib = Tweens();
    if (!mask || lib == nullptr) return {};
    const auto p = Softness(mask);
    const Vector2 present = p.get();
    initialValue_ = {static_cast<int>(present.x), static_cast<int>(present.y)};
    if (!sequence) return lib->To(p.get, p.set, to, duration);
    return steps::Build<Vector2>(*lib, sequenceData, totalDelay(), p, from, relative, true,
                                 [](const RectMaskSoftnessSequenceData& step) { return step.to; });
}

void RectMaskSoftness::Stop() {
    StopTween();
    if (const auto mask = MaskOf(GetTweenOwner())) mask->SetSoftness(initialValue_[0], initialValue_[1]);
}

}  // namespace qor
