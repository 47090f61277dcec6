#pragma once
// The event system owns the current selection, raycasts through every
// raycaster and picks the input module that processes each engine frame. Only
// the current (earliest enabled) system acts.
#include <memory>
#include <vector>

#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/events/ui_behaviour.h"

namespace qor {

template <typename T>
struct QorReflect;

class BaseInputModule;

class EventSystem : public UIBehaviour {
    friend struct QorReflect<EventSystem>;

public:
    EventSystem() = default;
    // A copy keeps the settings and starts without modules, selection or focus loss.
    EventSystem(const EventSystem& other)
        : UIBehaviour(other),
          m_FirstSelected(other.m_FirstSelected),
          m_sendNavigationEvents(other.m_sendNavigationEvents),
          m_DragThreshold(other.m_DragThreshold) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<EventSystem>(*this); }

    // The earliest enabled system, or null; valid while it stays enabled.
    static EventSystem* current();
    // Moves the system to the front of the enabled list.
    static void SetCurrent(EventSystem* system);

    bool sendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool v) { m_sendNavigationEvents = v; }
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int v) { m_DragThreshold = v; }
    BaseInputModule* currentInputModule() const { return m_CurrentInputModule; }
    const GameObjectRef& firstSelectedGameObject() const { return m_FirstSelected; }
    void SetFirstSelectedGameObject(const GameObjectRef& go) { m_FirstSelected = go; }
    const GameObjectRef& currentSelectedGameObject() const { return m_CurrentSelected; }
    bool alreadySelecting() const { return m_SelectionGuard; }
    bool isFocused() const { return m_HasFocus; }
    void OnApplicationFocus(bool hasFocus) { m_HasFocus = hasFocus; }

    BaseEventData& baseEventDataCache();
    void SetSelectedGameObject(const GameObjectRef& selected, BaseEventData& pointer);
    void SetSelectedGameObject(const GameObjectRef& selected) { SetSelectedGameObject(selected, baseEventDataCache()); }

    // Empties `results`, appends every active raycaster's hits and sorts them
    // stably, so ties keep raycaster and hit order.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The input modules of its object that are present and active.
    void UpdateModules();
    const std::vector<BaseInputModule*>& systemInputModules() const { return m_SystemInputModules; }

    // The per-frame work (the engine's update calls it).
    void Tick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override { Tick(); }

private:
    void ChangeEventModule(BaseInputModule* module);
    void TickModules();

    std::vector<BaseInputModule*> m_SystemInputModules;
    BaseInputModule* m_CurrentInputModule = nullptr;
    GameObjectRef m_FirstSelected;
    bool m_sendNavigationEvents = true;
    int m_DragThreshold = 10;
    GameObjectRef m_CurrentSelected;
    bool m_HasFocus = true;
    bool m_SelectionGuard = false;
    std::unique_ptr<BaseEventData> m_DummyData;
};

}  // namespace qor
