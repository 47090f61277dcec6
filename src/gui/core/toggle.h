#pragma once
// A selectable with an on/off value, shown by fading a check graphic in and out,
// and a value-changed event. A toggle group makes its toggles exclusive.
#include <functional>
#include <memory>
#include <vector>

#include "gui/core/selectable.h"

namespace qor {

template <typename T>
struct QorReflect;

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    friend struct QorReflect<Toggle>;

public:
    enum class ToggleTransition : int { None = 0, Fade = 1 };
    // Listeners called with the new value, in the order added.
    using ToggleEvent = std::vector<std::function<void(bool)>>;

    Toggle() = default;
    Toggle(const Toggle& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Toggle>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Designer fields.
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    engine::Handle<Graphic> graphic;
    ToggleEvent onValueChanged;

    bool isOn() const { return m_IsOn; }
    // With the group's rules, the effect and the event.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // The group, or null; valid while the group lives.
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDidApplyAnimationProperties() override;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void InternalToggle();

    engine::Handle<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

class ToggleGroup : public UIBehaviour {
    friend struct QorReflect<ToggleGroup>;

public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ToggleGroup>(*this); }

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off; throws ArgumentError for a toggle not registered.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // The registered toggles that are on, in registration order; valid while they live.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // At least one on unless switching off is allowed, and never more than one.
    void EnsureValidState();
    // Registration order; valid until a toggle registers or leaves.
    const std::vector<Toggle*>& toggles() const { return m_Toggles; }

protected:
    void OnStart() override;
    void OnEnabled() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

}  // namespace qor
