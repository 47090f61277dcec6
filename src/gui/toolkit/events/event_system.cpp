/*
 * Runs the interface's per-frame input: the front system of a shared list updates its modules,
 * chooses one and lets it process. Modules call back for raycasts, which are gathered from the
 * enabled raycasters and sorted front to back, and for selection changes, which are sent out as
 * deselect and select events. Module pointers are not owned; they stay valid because modules
 * trigger UpdateModules as they are enabled and disabled.
 */
#include "gui/toolkit/events/event_system.h"

#include <algorithm>

#include "gui/toolkit/events/base_input_module.h"
#include "gui/toolkit/events/base_raycaster.h"
#include "gui/toolkit/events/execute_events.h"
#include "gui/toolkit/events/stable_insertion_sort.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {
// Enabled systems in the order they were enabled, unless SetCurrent reorders them. The front entry
// is the current one.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> m_EventSystems;
    return m_EventSystems;
}
}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::SetCurrent(EventSystem* system) {
    auto& list = Systems();
    auto it = std::find(list.begin(), list.end(), system);
    if (it == list.end()) return;
    // Rotates only the range up to the found entry, so the others keep their order: with A, B, C,
    // choosing C gives C, A, B. A system that is not enabled is not in the list and was turned
    // away above.
    std::rotate(list.begin(), it, it + 1);
}

BaseEventData& EventSystem::baseEventDataCache() {
    if (!m_DummyData) m_DummyData = std::make_unique<BaseEventData>(this);
    return *m_DummyData;
}

// Handlers run inside this call and may try to select again; the guard refuses that with an error,
// so a deselect and its select are not interleaved with another pair.
void EventSystem::SetSelectedGameObject(const GameObjectRef& selected, BaseEventData& pointer) {
    if (m_SelectionGuard) {
        engine::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                             "while already selecting an object.",
                         this);
        return;
    }
    m_SelectionGuard = true;
    // Selecting the current object again sends no events, but the guard must still be released.
    if (selected == m_CurrentSelected) {
        m_SelectionGuard = false;
        return;
    }
    ExecuteEvents::Execute(m_CurrentSelected, pointer, ExecuteEvents::deselectHandler);
    // Changed between the two events: a deselect handler still reads the old selection from the
    // system, a select handler already reads the new one.
    m_CurrentSelected = selected;
    ExecuteEvents::Execute(m_CurrentSelected, pointer, ExecuteEvents::selectHandler);
    m_SelectionGuard = false;
}

// Applies the criteria in turn and lets the first difference decide. Higher camera depth,
// priority, sorting layer, sorting order and graphic depth come first, but smaller distance and
// index do.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    // True when lhs comes first.
    const BaseRaycaster* lm = lhs.module.get();
    const BaseRaycaster* rm = rhs.module.get();
    if (lm != rm) {
        const engine::Camera* lc = lm != nullptr ? lm->eventCamera() : nullptr;
        const engine::Camera* rc = rm != nullptr ? rm->eventCamera() : nullptr;
        // Camera depth counts only if both modules have a camera; otherwise the priorities decide.
        if (lc != nullptr && rc != nullptr && lc->depth != rc->depth) return lc->depth > rc->depth;
        // A hit without a module counts as 0, which ranks above the INT_MIN that BaseRaycaster
        // returns by default.
        const int ls = lm != nullptr ? lm->sortOrderPriority() : 0;
        const int rs = rm != nullptr ? rm->sortOrderPriority() : 0;
        if (ls != rs) return ls > rs;
        const int lr = lm != nullptr ? lm->renderOrderPriority() : 0;
        const int rr = rm != nullptr ? rm->renderOrderPriority() : 0;
        if (lr != rr) return lr > rr;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
        return engine::SortingLayers::GetLayerValueFromID(lhs.sortingLayer) >
               engine::SortingLayers::GetLayerValueFromID(rhs.sortingLayer);
    }
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depths are comparable only under one root raycaster. There depth 7 beats depth 3; under
    // different roots the two are ignored and distance decides.
    if (lhs.depth != rhs.depth && lm != nullptr && rm != nullptr && lm->rootRaycaster() == rm->rootRaycaster()) {
        return lhs.depth > rhs.depth;
    }
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    for (BaseRaycaster* module : RaycasterManager::GetRaycasters()) {
        // Being listed is not enough: a raycaster must also report itself active at this moment.
        if (module == nullptr || !module->IsActive()) continue;
        module->Raycast(eventData, raycastResults);
    }
    StableInsertionSort(raycastResults, &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return m_CurrentInputModule != nullptr && m_CurrentInputModule->IsPointerOverGameObject(pointerId);
}

// Rebuilds the list from the object's components, so their order there is the priority that Tick
// uses.
void EventSystem::UpdateModules() {
    m_SystemInputModules.clear();
    gameObject().ForEachComponent<BaseInputModule>([this](BaseInputModule& m, const auto&) {
        if (m.IsActive()) m_SystemInputModules.push_back(&m);
    });
    // A module that left (disabled or destroyed) must not stay current and be processed.
    if (m_CurrentInputModule != nullptr && std::find(m_SystemInputModules.begin(), m_SystemInputModules.end(),
                                                     m_CurrentInputModule) == m_SystemInputModules.end()) {
        ChangeEventModule(nullptr);
    }
}

void EventSystem::OnEnabled() {
    UIBehaviour::OnEnabled();
    Systems().push_back(this);
}

void EventSystem::OnDisabled() {
    // The current module gets its DeactivateModule call before the system leaves the list. With
    // the pointer cleared, Tick chooses afresh once the system is enabled again.
    if (m_CurrentInputModule != nullptr) {
        m_CurrentInputModule->DeactivateModule();
        m_CurrentInputModule = nullptr;
    }
    std::erase(Systems(), this);
    UIBehaviour::OnDisabled();
}

void EventSystem::TickModules() {
    for (BaseInputModule* m : m_SystemInputModules) {
        if (m != nullptr) m->UpdateModule();
    }
}

// Deactivates the old module before activating the new one, so the two are not active together.
// The pointer changes last: during ActivateModule, currentInputModule() still returns the old
// module.
void EventSystem::ChangeEventModule(BaseInputModule* module) {
    if (m_CurrentInputModule == module) return;
    if (m_CurrentInputModule != nullptr) m_CurrentInputModule->DeactivateModule();
    if (module != nullptr) module->ActivateModule();
    m_CurrentInputModule = module;
}

// Every listed module gets its UpdateModule, even those not current. Then the first one that is
// supported and wants to be active takes over, ahead of a current module later in the list.
void EventSystem::Tick() {
    if (current() != this) return;
    TickModules();
    bool changedModule = false;
    for (BaseInputModule* module : m_SystemInputModules) {
        if (module->IsModuleSupported() && module->ShouldActivateModule()) {
            if (m_CurrentInputModule != module) {
                ChangeEventModule(module);
                changedModule = true;
            }
            // Stops at the first willing module even if it is already current; otherwise a later
            // one would take over.
            break;
        }
    }
    // If no module asked to be active and none is current, the first supported one is used, so
    // input still has a processor.
    if (m_CurrentInputModule == nullptr) {
        for (BaseInputModule* module : m_SystemInputModules) {
            if (module->IsModuleSupported()) {
                ChangeEventModule(module);
                changedModule = true;
                break;
            }
        }
    }
    // A module that was switched to in this tick starts processing on the next one.
    if (!changedModule && m_CurrentInputModule != nullptr) m_CurrentInputModule->Process();
}

}  // namespace qor
