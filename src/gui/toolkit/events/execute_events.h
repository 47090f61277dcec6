#pragma once
// Dispatch of one interface event to the handlers of an object: every
// component of the object that implements the handler interface and is active
// and enabled gets the call, in component order. A handler that throws is
// logged and the next one runs. Lists come from pools: a dispatch allocates
// nothing once warm.
#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/events/object_pool.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace ExecuteEvents {

template <typename T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

// The data of the wrong record type for a handler: InvalidOperation-like failure.
template <typename D>
D& ValidateEventData(BaseEventData& data) {
    auto* d = dynamic_cast<D*>(&data);
    if (d == nullptr) throw std::bad_cast();
    return *d;
}

#define QOR_EVENT_FUNCTOR(name, Interface, Method, Data)                                             \
    inline void name##Impl(Interface& h, BaseEventData& d) { h.Method(ValidateEventData<Data>(d)); } \
    inline constexpr EventFunction<Interface> name = &name##Impl;

QOR_EVENT_FUNCTOR(pointerEnterHandler, IPointerEnterHandler, OnPointerEnter, PointerEventData)
QOR_EVENT_FUNCTOR(pointerExitHandler, IPointerExitHandler, OnPointerExit, PointerEventData)
QOR_EVENT_FUNCTOR(pointerDownHandler, IPointerDownHandler, OnPointerDown, PointerEventData)
QOR_EVENT_FUNCTOR(pointerUpHandler, IPointerUpHandler, OnPointerUp, PointerEventData)
QOR_EVENT_FUNCTOR(pointerClickHandler, IPointerClickHandler, OnPointerClick, PointerEventData)
QOR_EVENT_FUNCTOR(initializePotentialDrag, IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
QOR_EVENT_FUNCTOR(beginDragHandler, IBeginDragHandler, OnBeginDrag, PointerEventData)
QOR_EVENT_FUNCTOR(dragHandler, IDragHandler, OnDrag, PointerEventData)
QOR_EVENT_FUNCTOR(endDragHandler, IEndDragHandler, OnEndDrag, PointerEventData)
QOR_EVENT_FUNCTOR(dropHandler, IDropHandler, OnDrop, PointerEventData)
QOR_EVENT_FUNCTOR(scrollHandler, IScrollHandler, OnScroll, PointerEventData)
QOR_EVENT_FUNCTOR(updateSelectedHandler, IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
QOR_EVENT_FUNCTOR(selectHandler, ISelectHandler, OnSelect, BaseEventData)
QOR_EVENT_FUNCTOR(deselectHandler, IDeselectHandler, OnDeselect, BaseEventData)
QOR_EVENT_FUNCTOR(moveHandler, IMoveHandler, OnMove, AxisEventData)
QOR_EVENT_FUNCTOR(submitHandler, ISubmitHandler, OnSubmit, BaseEventData)
QOR_EVENT_FUNCTOR(cancelHandler, ICancelHandler, OnCancel, BaseEventData)

#undef QOR_EVENT_FUNCTOR

// A behaviour takes events while active and enabled; other components always.
bool ShouldSendToComponent(const engine::Component& component);

// The target's handlers of T, in component order, into `out` (emptied first).
// From the object's kept lookup: dispatch walks ask the same objects often.
template <typename T>
void GetEventList(const engine::GameObject* target, std::vector<std::shared_ptr<engine::Component>>& out) {
    out.clear();
    if (target == nullptr || !target->activeInHierarchy()) return;
    target->ForEachComponentCached<T>([&out](T&, const engine::Behaviour* b, engine::Component& c) {
        if (b == nullptr || b->isActiveAndEnabled()) {
            out.push_back(std::static_pointer_cast<engine::Component>(c.shared_from_this()));
        }
    });
}

void LogHandlerException(const std::exception& e, const engine::Component& handler);

// True when a handler was found (even when it threw).
template <typename T>
bool Execute(const engine::GameObject* target, BaseEventData& eventData, EventFunction<T> functor) {
    PooledList<std::shared_ptr<engine::Component>> handlers;
    GetEventList<T>(target, *handlers);
    for (const auto& c : *handlers) {
        T* handler = dynamic_cast<T*>(c.get());
        if (handler == nullptr || c->destroyed()) continue;
        try {
            functor(*handler, eventData);
        } catch (const std::exception& e) {
            LogHandlerException(e, *c);
        }
    }
    return !handlers->empty();
}

template <typename T>
bool Execute(const GameObjectRef& target, BaseEventData& eventData, EventFunction<T> functor) {
    return Execute<T>(target.get(), eventData, functor);
}

template <typename T>
bool CanHandleEvent(const engine::GameObject& go) {
    bool found = false;
    go.ForEachComponentCached<T>([&found](T&, const engine::Behaviour* b) {
        if (!found && (b == nullptr || b->isActiveAndEnabled())) found = true;
    });
    return found;
}

// The first object from `root` up its parents with an active handler of T, or none.
template <typename T>
GameObjectRef GetEventHandler(const GameObjectRef& root) {
    if (!root) return nullptr;
    for (engine::Transform* t = &root->transform(); t != nullptr; t = t->parent()) {
        if (CanHandleEvent<T>(t->gameObject())) return t->gameObject().handle();
    }
    return nullptr;
}

// Execute on the root and then its parents, up to the first that handled it.
template <typename T>
GameObjectRef ExecuteHierarchy(const GameObjectRef& root, BaseEventData& eventData, EventFunction<T> functor) {
    GameObjectRef go = root;
    while (go) {
        if (Execute<T>(go.get(), eventData, functor)) return go;
        // The handle keeps the object's memory: a handler may have destroyed it.
        if (!go) break;
        const engine::Transform* parent = go->transform().parent();
        go = parent != nullptr ? parent->gameObject().handle() : nullptr;
    }
    return nullptr;
}

}  // namespace ExecuteEvents

}  // namespace qor
