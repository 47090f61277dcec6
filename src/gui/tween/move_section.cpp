#include "gui/tween/move_section.h"

#include <exception>

#include "platform/engine/rect_transform.h"

namespace qor {
namespace {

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
    Vector3 Get() const {
        const engine::Transform* t = transform.get();
        if (t == nullptr) return {};
        if (const engine::RectTransform* r = rect.get()) {
            return {r->anchoredPosition.x, r->anchoredPosition.y, t->localPosition().z};
        }
        return local ? t->localPosition() : t->position();
    }
    void Set(const Vector3& v) const {
        engine::Transform* t = transform.get();
        if (t == nullptr) return;
        if (engine::RectTransform* r = rect.get()) {
            r->SetAnchoredPosition({v.x, v.y});
            Vector3 p = t->localPosition();
            p.z = v.z;
            t->SetLocalPosition(p);
        } else if (local) {
            t->SetLocalPosition(v);
        } else {
            t->SetPosition(v);
        }
    }
    tween::Getter<Vector3> Getter() const {
        return [p = *this] { return p.Get(); };
    }
    tween::Setter<Vector3> Setter() const {
        return [p = *this](const Vector3& v) { p.Set(v); };
    }
};

Vector3 Plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

tween::TweenHandle Move::Generate(engine::GameObject& owner) {
    tween::QorTween* lib = Tweens();
    const Position single = Position::Of(owner, local);
    initialValue_ = single.Get();
    if (lib == nullptr) return {};
    if (!sequence) return lib->To(single.Getter(), single.Setter(), to, duration);
    if (sequenceData.empty()) return {};

    const Position steps = Position::Of(owner, false);
    const tween::TweenHandle seq = lib->Sequence();
    lib->AppendInterval(seq, totalDelay());
    if (!from) {
        for (const MoveSequenceData& step : sequenceData) {
            const tween::TweenHandle t = lib->To(steps.Getter(), steps.Setter(), step.to, step.duration);
            lib->SetEase(t, step.ease);
            lib->Append(seq, t);
        }
        lib->SetRelative(seq, relative);
        return seq;
    }
    // The steps are points visited in turn, then the object comes back.
    const Vector3 current = steps.Get();
    Vector3 point = relative ? Plus(current, sequenceData[0].to) : sequenceData[0].to;
    steps.Set(point);
    for (std::size_t i = 0; i < sequenceData.size(); ++i) {
        const bool last = i + 1 == sequenceData.size();
        const Vector3 next = last ? current : (relative ? Plus(point, sequenceData[i + 1].to) : sequenceData[i + 1].to);
        const tween::TweenHandle t = lib->FromTo(steps.Setter(), point, next, sequenceData[i].duration);
        lib->SetEase(t, sequenceData[i].ease);
        lib->Append(seq, t);
        point = next;
    }
    return seq;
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
    return lib->To([] { return 0; },
                   [object, value](const int&) {
                       if (engine::GameObject* o = object.get()) o->SetActive(value);
                   },
                   0, 0.0f);
}

void DoActivate::Stop() {
    if (tween::QorTween* lib = Tweens(); lib != nullptr && !tween_.empty()) {
        try {
            lib->Rewind(tween_, true);
        } catch (const std::exception&) {
        }
        lib->Kill(tween_);
    }
    tween_ = {};
    if (engine::GameObject* object = GetTweenOwner()) object->SetActive(initialState_);
}

}  // namespace qor
