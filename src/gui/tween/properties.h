#pragma once
// The properties the section kinds act on, read and written through handles:
// after the object or component is gone they read zero and write nothing.
#include "gui/tween/step_sequence.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor::props {

using engine::Vector2;
using engine::Vector3;

// The position a move acts on; it holds handles, so it is safe to call after
// the object is gone (it then reads zero and writes nothing).
struct Position {
    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::RectTransform> rect;
    bool local = false;

    static Position Of(engine::GameObject& object, bool local) {
        return {engine::Handle<engine::Transform>::Of(object.transform()), object.GetComponent<engine::RectTransform>(),
                local};
    }
    Vector3 Get() const;
    void Set(const Vector3& v) const;
    tween::Getter<Vector3> Getter() const {
        return [p = *this] { return p.Get(); };
    }
    tween::Setter<Vector3> Setter() const {
        return [p = *this](const Vector3& v) { p.Set(v); };
    }
    steps::Property<Vector3> Property() const { return {Getter(), Setter()}; }
};

// A transform's vector of the kind.
enum class TransformVector { LocalPosition, LocalEuler, WorldEuler, LocalScale };
steps::Property<Vector3> OfTransform(engine::GameObject& object, TransformVector kind);

// An interface rectangle's size (its size delta) and its anchored position as
// (x, y, 0); a missing rectangle reads zero.
steps::Property<Vector2> SizeOf(const engine::Handle<engine::RectTransform>& rect);
steps::Property<Vector3> AnchoredOf(const engine::Handle<engine::RectTransform>& rect);

}  // namespace qor::props
