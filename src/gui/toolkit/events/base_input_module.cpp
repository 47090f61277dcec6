/*
 * Supplies what concrete input modules share: the link to the event system, the choice of input
 * source, reusable event records, and enter and exit dispatch for a moving pointer. Enabling or
 * disabling a module makes the event system on the same object rebuild its module list. Enter and
 * exit calls go through ExecuteEvents, while the pointer record carries the hover state from one
 * call to the next.
 */
#include "gui/toolkit/events/base_input_module.h"

#include <cmath>
#include <typeinfo>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/execute_events.h"
#include "platform/engine/core/transform.h"

namespace qor {

EventSystem* BaseInputModule::eventSystem() const { return m_EventSystem.get(); }

// Tries the override, then the cached default, then the object's components, and adds one as a
// last resort. A call can therefore add a component to the object although the method is const;
// m_DefaultInput is mutable for that reason.
BaseInput& BaseInputModule::input() const {
    if (m_InputOverride) return *m_InputOverride;
    if (m_DefaultInput) return *m_DefaultInput;
    // A subclass of BaseInput on the object is someone's override, not the default.
    for (const auto& candidate : gameObject().GetComponents<BaseInput>()) {
        // Compares the exact dynamic type, because GetComponents can also return subclasses.
        if (typeid(*candidate) == typeid(BaseInput)) {
            m_DefaultInput = candidate;
            return *m_DefaultInput;
        }
    }
    m_DefaultInput = gameObject().AddComponent<BaseInput>();
    return *m_DefaultInput;
}

void BaseInputModule::OnEnabled() {
    UIBehaviour::OnEnabled();
    // The handle must be set before UpdateModules is called through it, and eventSystem() is null
    // until then.
    m_EventSystem = gameObject().GetComponent<EventSystem>();
    if (m_EventSystem) m_EventSystem->UpdateModules();
}

void BaseInputModule::OnDisabled() {
    if (m_EventSystem) m_EventSystem->UpdateModules();
    UIBehaviour::OnDisabled();
}

// Call this after the module is enabled: the record takes the event system pointer once, when it
// is first created. A later call overwrites the same record, so don't hold two results side by
// side.
AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    if (!m_AxisEventData) m_AxisEventData = std::make_unique<AxisEventData>(eventSystem());
    // Reset only clears the used flag, so the vector and direction are both assigned afresh below.
    m_AxisEventData->Reset();
    m_AxisEventData->moveVector = {x, y};
    m_AxisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!m_BaseEventData) m_BaseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_BaseEventData->Reset();
    return *m_BaseEventData;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        if (r.gameObject) return r;
    }
    return {};
}

// Compares squared lengths, which avoids a square root. With the default dead zone 0.6 the limit
// is 0.36: (0.5, 0.3) gives 0.34 and so None, while (0.5, 0.5) gives 0.5 and passes. Equal
// magnitudes fall through to the vertical test, so that second input is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// For each ancestor of g1, starting with g1 itself, walks the whole parent chain of g2. The first
// match is the nearest shared object; if g2 is a child of g1, the result is g1.
GameObjectRef BaseInputModule::FindCommonRoot(const GameObjectRef& g1, const GameObjectRef& g2) {
    if (!g1 || !g2) return nullptr;
    for (engine::Transform* t1 = &g1->transform(); t1 != nullptr; t1 = t1->parent()) {
        for (engine::Transform* t2 = &g2->transform(); t2 != nullptr; t2 = t2->parent()) {
            if (t1 == t2) return t1->gameObject().handle();
        }
    }
    return nullptr;
}

// Moving from child a to child b of one panel sends exit to a and enter to b, and the panel gets
// neither. Moving from the panel to its child a sends only an enter to a, since the panel itself
// is the common root.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, const GameObjectRef& newEnterTarget) {
    // With no old or no new target there is no shared ancestor to spare, so everything still
    // recorded as hovered gets an exit.
    if (!newEnterTarget || !data.pointerEnter) {
        for (const GameObjectRef& h : data.hovered) {
            ExecuteEvents::Execute(h, data, ExecuteEvents::pointerExitHandler);
        }
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    // An unchanged target ends here, so a pointer resting on one object does not repeat its
    // events.
    if (data.pointerEnter == newEnterTarget && newEnterTarget) return;
    const GameObjectRef commonRoot = FindCommonRoot(data.pointerEnter, newEnterTarget);
    if (data.pointerEnter) {
        for (engine::Transform* t = &data.pointerEnter->transform(); t != nullptr; t = t->parent()) {
            GameObjectRef go = t->gameObject().handle();
            if (commonRoot && go == commonRoot) break;
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerExitHandler);
            std::erase(data.hovered, go);
            if (!go) break;
        }
    }
    // Set between the two walks: exit handlers still see the old target in the record, enter
    // handlers the new one.
    data.pointerEnter = newEnterTarget;
    if (newEnterTarget) {
        for (engine::Transform* t = &newEnterTarget->transform(); t != nullptr; t = t->parent()) {
            GameObjectRef go = t->gameObject().handle();
            // Coming from no target, commonRoot is none, so the walk goes on to the topmost parent
            // and each object on the way is entered and recorded in hovered.
            if (go == commonRoot) break;
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerEnterHandler);
            data.hovered.push_back(go);
            if (!go) break;
        }
    }
}

}  // namespace qor
