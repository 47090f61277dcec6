/*
 * Reads and writes the vectors of a transform or rectangle on behalf of tweens. The functions that
 * return a property capture the handle by value in both closures, so the pair can outlive the call
 * that made it. Each read or write resolves the handle anew, which is how an object destroyed in
 * mid-tween is noticed.
 */
#include "gui/tween/properties.h"

#include "platform/engine/core/euler.h"

namespace qor::props {

Vector3 Position::Get() const {
    const engine::Transform* t = transform.get();
    if (t == nullptr) return {};
    // A rectangle takes precedence, so `local` has no effect on it. Anchored (10, 20) with a local
    // z of 5 reads as (10, 20, 5).
    if (const engine::RectTransform* r = rect.get()) {
        return {r->anchoredPosition.x, r->anchoredPosition.y, t->localPosition().z};
    }
    return local ? t->localPosition() : t->position();
}

void Position::Set(const Vector3& v) const {
    engine::Transform* t = transform.get();
    if (t == nullptr) return;
    if (engine::RectTransform* r = rect.get()) {
        r->SetAnchoredPosition({v.x, v.y});
        // Read after the anchored write, so x and y go back as they stand by then and just z
        // changes; a position fetched earlier could undo the move.
        Vector3 p = t->localPosition();
        p.z = v.z;
        t->SetLocalPosition(p);
    } else if (local) {
        t->SetLocalPosition(v);
    } else {
        t->SetPosition(v);
    }
}

steps::Property<Vector3> OfTransform(engine::GameObject& object, TransformVector kind) {
    const auto h = engine::Handle<engine::Transform>::Of(object.transform());
    const auto get = [h, kind]() -> Vector3 {
        const engine::Transform* t = h.get();
        if (t == nullptr) return {};
        switch (kind) {
            case TransformVector::LocalPosition: return t->localPosition();
            // The angles are worked out from the rotation at each read, so they need not be the
            // three numbers last written.
            case TransformVector::LocalEuler: return engine::EulerAngles(t->localRotation());
            case TransformVector::WorldEuler: return engine::EulerAngles(t->rotation());
            case TransformVector::LocalScale: return t->localScale();
        }
        // Reached only when `kind` holds a value outside the enumerators.
        return {};
    };
    const auto set = [h, kind](const Vector3& v) {
        engine::Transform* t = h.get();
        if (t == nullptr) return;
        switch (kind) {
            case TransformVector::LocalPosition: t->SetLocalPosition(v); return;
            case TransformVector::LocalEuler: t->SetLocalRotation(engine::Euler(v.x, v.y, v.z)); return;
            case TransformVector::WorldEuler: t->SetRotation(engine::Euler(v.x, v.y, v.z)); return;
            case TransformVector::LocalScale: t->SetLocalScale(v); return;
        }
    };
    return {get, set};
}

steps::Property<Vector2> SizeOf(const engine::Handle<engine::RectTransform>& rect) {
    return {[rect] { return rect ? rect->sizeDelta() : Vector2{}; },
            [rect](const Vector2& v) {
                if (engine::RectTransform* r = rect.get()) r->SetSizeDelta(v);
            }};
}

// Writing drops z and reading gives 0 for it, so (3, 4, 9) written reads back as (3, 4, 0).
steps::Property<Vector3> AnchoredOf(const engine::Handle<engine::RectTransform>& rect) {
    return {[rect] {
                return rect ? Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f} : Vector3{};
            },
            [rect](const Vector3& v) {
                if (engine::RectTransform* r = rect.get()) r->SetAnchoredPosition({v.x, v.y});
            }};
}

}  // namespace qor::props
