#pragma once
// Position and activation sections.
#include "gui/tween/section.h"
#include "platform/engine/base/math_types.h"

namespace qor {

struct MoveSequenceData : SequenceDataBase {
    engine::Vector3 to;
};

// Moves the object: an interface element by its anchored 3D position, another
// object by its local position (`local`) or world position. Steps move an
// object without a rectangle in world space whatever `local` says.
class Move final : public QorTweenSequenceSection<MoveSequenceData> {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    engine::Vector3 to;
    bool local = true;

private:
    engine::Vector3 initialValue_;
};

// Sets the object's own active flag to `active` once the delay has passed.
class DoActivate final : public Section {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;

    bool active = false;

private:
    bool initialState_ = false;
};

}  // namespace qor
