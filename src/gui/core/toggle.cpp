/*
 * A click or submit flips a toggle that is active and interactable; Set() applies the group's
 * rules, fades the check graphic and then reports the value. The group holds plain pointers to its
 * toggles, which join on enable and leave on disable. The two classes call each other: Set() tells
 * the group that a toggle went on, and the group turns the others off. m_IsOn is therefore written
 * before the group is asked anything.
 */
#include "gui/core/toggle.h"

#include <algorithm>
#include <cmath>

#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"
#include "foundation/util/format.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/canvas/canvas.h"

namespace qor {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      toggleTransition(other.toggleTransition),
      graphic(other.graphic),
      m_Group(other.m_Group),
      m_IsOn(other.m_IsOn) {}

void Toggle::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(graphic);
    remap(m_Group);
}

ToggleGroup* Toggle::group() const { return m_Group.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

// Registration comes before NotifyToggleOn(), which throws for a toggle not in the list.
// OnEnabled() and OnDisabled() pass false for setMemberValue, so a disabled toggle leaves the
// group's list but keeps m_Group and can rejoin later.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(*this);
    if (setMemberValue) m_Group = newGroup ? engine::Handle<ToggleGroup>::Of(*newGroup) : nullptr;
    if (newGroup && IsActive()) newGroup->RegisterToggle(*this);
    if (newGroup && m_IsOn && IsActive()) newGroup->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) return;
    m_IsOn = value;
    ToggleGroup* g = m_Group.get();
    if (g && g->IsActive() && IsActive()) {
        // Turning off the last toggle that is on is undone when the group does not allow switching
        // off: m_IsOn is already false here, so AnyTogglesOn() finds none and it goes back to
        // true. The fade and any callbacks below still run, with the value true.
        if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_IsOn = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (!sendCallback) return;
    auto changed = std::make_shared<QorGuiControlValueChangedEvent>();
    changed->value = m_IsOn ? fix::One : fix::Zero;
    changed->normalizedValue = changed->value;
    AddGuiEvent(std::move(changed));
    // A listener may change the list; the ones present when the change began are told.
    const ToggleEvent listeners = onValueChanged;
    for (const auto& listener : listeners)
        if (listener) listener(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* check = graphic.get()) check->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (IsActive() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnDidApplyAnimationProperties() {
    if (Graphic* check = graphic.get()) {
        const bool shown = std::abs(check->canvasRenderer().color.a) > 1e-6f;
        if (shown != m_IsOn) {
            // The animation wrote the value; it is applied with the group's rules and the event.
            m_IsOn = !shown;
            Set(shown, true);
        }
    }
    Selectable::OnDidApplyAnimationProperties();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    SetToggleGroup(m_Group.get(), false);
    PlayEffect(true);
}

void Toggle::OnStart() {
    Selectable::OnStart();
    PlayEffect(true);
}

void Toggle::OnDisabled() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisabled();
}

// The group turns on its first registered toggle if none is on and switching off is not allowed.
void Toggle::OnDestroyed() {
    if (ToggleGroup* g = m_Group.get()) g->EnsureValidState();
    Selectable::OnDestroyed();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(m_Toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        throw ArgumentError(Format("Toggle {0} is not part of ToggleGroup {1}",
                                   toggle.gameObject().name() + " (Toggle)", gameObject().name() + " (ToggleGroup)"));
    // The loop runs over a copy because a callback may register or remove toggles, which would
    // invalidate iterators into m_Toggles.
    const auto others = m_Toggles;
    for (Toggle* t : others) {
        if (t == &toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : m_Toggles)
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : m_Toggles)
        if (t->isOn()) return t;
    return nullptr;
}

// Switching off is allowed for the duration, since the group's rule would otherwise turn the last
// toggle back on; the old setting returns afterwards.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    const auto all = m_Toggles;
    for (Toggle* t : all) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

// With none on, the first registered toggle goes on unless switching off is allowed; with several
// on, the earliest registered one stays. With A, B and C registered and B and C on, only C goes
// off.
void ToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        Toggle& first = *m_Toggles.front();
        first.SetIsOn(true);
        NotifyToggleOn(first, true);
    }
    const auto on = ActiveToggles();
    if (on.size() <= 1) return;
    Toggle* keep = GetFirstActiveToggle();
    for (Toggle* t : on)
        if (t != keep) t->SetIsOn(false);
}

void ToggleGroup::OnStart() {
    EnsureValidState();
    UIBehaviour::OnStart();
}

void ToggleGroup::OnEnabled() {
    EnsureValidState();
    UIBehaviour::OnEnabled();
}

}  // namespace qor
