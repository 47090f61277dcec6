#pragma once
// What the sections reach on components of higher layers, declared here: a GUI
// control's name event, and an interface skeleton's draw colour.
#include <string>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class IQorTweenNameEvents {
public:
    virtual ~IQorTweenNameEvents() = default;
    // Queues the control's name event for the scripts.
    virtual void AddNameEvent(const std::string& name) = 0;
};

class IQorTweenSkeletonColor {
public:
    virtual ~IQorTweenSkeletonColor() = default;
    virtual engine::Color skeletonColor() const = 0;
    virtual void SetSkeletonColor(const engine::Color& color) = 0;
};

// The first live component of the object that implements I; it reads as none
// once that component is gone.
template <class I>
class ComponentOf {
public:
    ComponentOf() = default;
    static ComponentOf Find(const engine::GameObject* object) {
        ComponentOf found;
        if (object == nullptr) return found;
        object->ForEachComponent<I>([&](I& i, const std::shared_ptr<engine::Component>& c) {
            if (found.holder_) return;
            found.holder_ = engine::Handle<engine::Component>(c);
            found.ptr_ = &i;
        });
        return found;
    }
    I* get() const { return holder_ ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Handle<engine::Component> holder_;
    I* ptr_ = nullptr;
};

}  // namespace qor
