/*
 * Builds the tweens that move an object and that set its active flag. Each Generate first notes
 * the state it finds, even when no library exists, and Stop ends the tween and then applies the
 * noted state to the object of the last Play.
 */
#include "gui/tween/move_section.h"

#include "gui/tween/properties.h"
#include "gui/tween/step_sequence.h"

namespace qor {
using props::Position;

using engine::Vector3;

tween::TweenHandle Move::Generate(engine::GameObject& owner) {
    tween::QorTween* lib = Tweens();
    const Position single = Position::Of(owner, local);
    // Read in the space that `local` selects. Stop writes it back through the same choice, even
    // after steps that ran in world space.
    initialValue_ = single.Get();
    if (lib == nullptr) return {};
    if (!sequence) return lib->To(single.Getter(), single.Setter(), to, duration);
    if (sequenceData.empty()) return {};

    // Steps move an object without a rectangle in world space.
    const Position world = Position::Of(owner, false);
    return steps::Build<Vector3>(*lib, sequenceData, totalDelay(), {world.Getter(), world.Setter()}, from, relative,
                                 true, [](const MoveSequenceData& step) { return step.to; });
}

void Move::Stop() {
    StopTween();
    if (engine::GameObject* object = GetTweenOwner()) Position::Of(*object, local).Set(initialValue_);
}

tween::TweenHandle DoActivate::Generate(engine::GameObject& owner) {
    initialState_ = owner.activeInHierarchy();
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    const engine::Handle<engine::GameObject> object = owner.handle();
    const bool value = active;
    // A tween of zero length from 0 to 0 serves as a timer: its value is ignored, and the write
    // that follows the delay set in Modify changes the flag.
    return lib->To([] { return 0; },
                   [object, value](const int&) {
                       if (engine::GameObject* o = object.get()) o->SetActive(value);
                   },
                   0, 0.0f);
}

void DoActivate::Stop() {
    RewindAndKill();
    if (engine::GameObject* object = GetTweenOwner()) object->SetActive(initialState_);
}

}  // namespace qor
