#pragma once
// The base of input modules: turns pointer and key state into handler calls
// through ExecuteEvents. It finds its event system on the same object.
#include <memory>
#include <vector>

#include "gui/toolkit/events/base_input.h"
#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/ui_behaviour.h"

namespace qor {

class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    // One reused record, Reset before it is returned; valid while the module lives.
    virtual AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    virtual BaseEventData& GetBaseEventData();
    virtual bool IsPointerOverGameObject(int) const { return false; }
    virtual bool ShouldActivateModule() const { return enabled() && gameObject().activeInHierarchy(); }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }

    // The first result with an object; an empty result otherwise.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest common ancestor (or self) of both, or none.
    static GameObjectRef FindCommonRoot(const GameObjectRef& g1, const GameObjectRef& g2);
    // Exit to the objects the pointer left, enter to those it entered, up to the common root.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, const GameObjectRef& newEnterTarget);

    // The event system on the module's object; null before it is enabled.
    EventSystem* eventSystem() const;

    // The override when one is set; otherwise the object's own BaseInput of
    // exactly that class, added to the object when it has none. Valid while
    // that component lives.
    BaseInput& input() const;
    const engine::Handle<BaseInput>& inputOverride() const { return m_InputOverride; }
    void SetInputOverride(engine::Handle<BaseInput> value) { m_InputOverride = std::move(value); }

protected:
    BaseInputModule() = default;
    // A copy starts without event system or cached records.
    BaseInputModule(const BaseInputModule& other) : UIBehaviour(other) {}
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    std::unique_ptr<AxisEventData> m_AxisEventData;
    engine::Handle<EventSystem> m_EventSystem;
    std::unique_ptr<BaseEventData> m_BaseEventData;
    engine::Handle<BaseInput> m_InputOverride;
    mutable engine::Handle<BaseInput> m_DefaultInput;
};

}  // namespace qor
