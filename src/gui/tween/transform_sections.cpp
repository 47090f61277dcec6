/*
 * Builds the tweens that turn, scale, size, move, punch or shake an object. A Generate wraps the
 * animated value in a getter and setter pair and hands it to the tween library, as one tween or,
 * for a section in sequence mode, through steps::Build. The kinds with their own Stop keep the
 * value found at Generate; Stop calls StopTween first and then writes that value back, looking the
 * property up again from the tween's owner.
 */
#include "gui/tween/transform_sections.h"

#include "gui/tween/properties.h"
#include "gui/tween/step_sequence.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {
namespace {

using engine::Vector2;
using engine::Vector3;
using props::TransformVector;

// The value callback steps::Build expects, for kinds whose step already holds the final value.
template <typename T>
auto StepTo() {
    return [](const T& step) { return step.to; };
}

}  // namespace

tween::TweenHandle Rotate::Generate(engine::GameObject& owner) {
    const auto p = props::OfTransform(owner, local ? TransformVector::LocalEuler : TransformVector::WorldEuler);
    // Read before the library check, so Stop has this play's start value even if no tween was
    // made.
    initialValue_ = p.get();
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    if (!sequence) return lib->RotateTo(p.get, p.set, to, duration);
    // The first flag, jump, is false, so building writes nothing and the angle holds through the
    // delay. The last, angles, matters when `from` is off: Build then uses RotateTo per step,
    // while `from` points are joined by FromTo.
    return steps::Build<Vector3>(*lib, sequenceData, totalDelay(), p, from, relative, false,
                                 StepTo<ScaleSequenceData>(), true);
}

void Rotate::Stop() {
    StopTween();
    if (engine::GameObject* object = GetTweenOwner())
        props::OfTransform(*object, local ? TransformVector::LocalEuler : TransformVector::WorldEuler)
            .set(initialValue_);
}

tween::TweenHandle Scale::Generate(engine::GameObject& owner) {
    const auto p = props::OfTransform(owner, TransformVector::LocalScale);
    initialValue_ = p.get();
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    if (!sequence) return lib->To(p.get, p.set, to, duration);
    return steps::Build<Vector3>(*lib, sequenceData, totalDelay(), p, from, relative, false,
                                 StepTo<ScaleSequenceData>());
}

void Scale::Stop() {
    StopTween();
    if (engine::GameObject* object = GetTweenOwner())
        props::OfTransform(*object, TransformVector::LocalScale).set(initialValue_);
}

namespace {

// The object's rectangle and its size property; no rectangle, no property.
struct Sized {
    engine::Handle<engine::RectTransform> rect;
    steps::Property<Vector2> size;
    // Accepts null, so Stop can pass GetTweenOwner() unchecked; callers test rect before they
    // touch size.
    static Sized Of(const engine::GameObject* object) {
        auto rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        return {rect, props::SizeOf(rect)};
    }
};

}  // namespace

tween::TweenHandle UIWidthHeight::Generate(engine::GameObject& owner) {
    const Sized s = Sized::Of(&owner);
    tween::QorTween* lib = Tweens();
    if (!s.rect || lib == nullptr) return {};
    // Must come before steps::Build, which with `from` writes the first point at once.
    initialValue_ = s.size.get();
    if (!sequence) return lib->To(s.size.get, s.size.set, to, duration);
    // Jump is true here. With `from`, a width of 100 and absolute steps 200 and 300, the width
    // becomes 200 during Generate; after the delay it runs 200 to 300 over the first step's
    // duration, then 300 back to 100 over the second's.
    return steps::Build<Vector2>(*lib, sequenceData, totalDelay(), s.size, from, relative, true,
                                 StepTo<UIWidthHeightSequenceData>());
}

void UIWidthHeight::Stop() {
    StopTween();
    if (const Sized s = Sized::Of(GetTweenOwner()); s.rect) s.size.set(initialValue_);
}

tween::TweenHandle UIWidthHeightPercent::Generate(engine::GameObject& owner) {
    const Sized s = Sized::Of(&owner);
    tween::QorTween* lib = Tweens();
    if (!s.rect || lib == nullptr) return {};
    const Vector2 size = s.size.get();
    initialValue_ = size;
    if (!sequence) return lib->To(s.size.get, s.size.set, Vector2{size.x * to.x, size.y * to.y}, duration);
    // Every step is a fraction of the size captured here, not of the size at that step.
    return steps::Build<Vector2>(*lib, sequenceData, totalDelay(), s.size, from, relative, true,
                                 [size](const UIWidthHeightPercentSequenceData& step) {
                                     // A 200 by 100 rectangle with `to` (1.5, 0.5) goes to 300 by
                                     // 50. In a relative sequence the fraction is an amount to
                                     // add: two steps of 0.5 in x give 300, then 400, not 450.
                                     return Vector2{size.x * step.to.x, size.y * step.to.y};
                                 });
}

void UIWidthHeightPercent::Stop() {
    StopTween();
    if (const Sized s = Sized::Of(GetTweenOwner()); s.rect) s.size.set(initialValue_);
}

tween::TweenHandle MoveToTarget::Generate(engine::GameObject& owner) {
    // Stop restores through the same Position::Of call, so the start value is read this way and
    // not through the world position tweened below.
    const props::Position position = props::Position::Of(owner, false);
    initialValue_ = position.Get();
    tween::QorTween* lib = Tweens();
    if (lib == nullptr || !toTarget || !toTarget->gameObject().GetComponent<engine::RectTransform>()) return {};
    const props::Position world{engine::Handle<engine::Transform>::Of(owner.transform()), nullptr, false};
    // The target's position is read once, here; a target that moves later is not followed.
    return lib->To(world.Getter(), world.Setter(), toTarget->position(), duration);
}

void MoveToTarget::Stop() {
    StopTween();
    if (engine::GameObject* object = GetTweenOwner()) props::Position::Of(*object, false).Set(initialValue_);
}

namespace {

steps::Property<Vector3> KickedProperty(engine::GameObject& owner, TransformPart part) {
    switch (part) {
        case TransformPart::Rotation: return props::OfTransform(owner, TransformVector::LocalEuler);
        case TransformPart::Scale: return props::OfTransform(owner, TransformVector::LocalScale);
        case TransformPart::Position: break;
    }
    // Position leaves the switch by break, so this return also serves a value outside the
    // enumerators.
    return props::OfTransform(owner, TransformVector::LocalPosition);
}

}  // namespace

tween::TweenHandle PunchSection::Generate(engine::GameObject& owner) {
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    const auto p = KickedProperty(owner, part_);
    return lib->Punch(p.get, p.set, to, duration, vibrato, elasticity);
}

tween::TweenHandle ShakeSection::Generate(engine::GameObject& owner) {
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    if (part_ == TransformPart::Position) {
        // An interface element shakes its anchored position with no z strength: `to` (5, 5, 3) is
        // passed as (5, 5, 0). Without a rectangle the code falls through to the local position.
        if (auto rect = owner.GetComponent<engine::RectTransform>()) {
            const auto p = props::AnchoredOf(rect);
            return lib->Shake(p.get, p.set, duration, {to.x, to.y, 0.0f}, vibrato, randomness, fadeOut);
        }
    }
    const auto p = KickedProperty(owner, part_);
    return lib->Shake(p.get, p.set, duration, to, vibrato, randomness, fadeOut);
}

}  // namespace qor
