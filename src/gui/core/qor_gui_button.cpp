/*
 * Turns pointer and submit input into clicks that play sounds, raise events for the scripts and
 * run program-side handlers, on top of the base selectable's visual states. Pointer clicks and
 * submits both go through Press. If the button is in a group, selection requests go to the group,
 * which calls back into SetSelected to change the look. The interactable flag goes out to Lua at
 * registration and returns through ThreadedPopFromLua and then SetLuaData.
 */
#include "gui/core/qor_gui_button.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

// Beyond the base state only the sounds and the group carry over; click handlers, script data and
// the fade routine start at their defaults.
QorGuiButton::QorGuiButton(const QorGuiButton& other)
    : Selectable(other),
      onPointerDownSoundEvents(other.onPointerDownSoundEvents),
      onClickSoundEvents(other.onClickSoundEvents),
      onPointerUpSoundEvents(other.onPointerUpSoundEvents),
      group_(other.group_) {}

void QorGuiButton::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(group_);
}

QorGuiButtonGroup* QorGuiButton::group() const { return group_.get(); }
void QorGuiButton::SetGroup(QorGuiButtonGroup* group) {
    group_ = group ? engine::Handle<QorGuiButtonGroup>::Of(*group) : nullptr;
}

void QorGuiButton::SetSelected(bool selected) {
    BaseEventData data(EventSystem::current());
    // The base methods are named explicitly because the overrides here route to the group: a plain
    // OnSelect would run OnButtonSelect, CommandSelect and SetSelected again without end.
    if (selected) {
        Selectable::OnSelect(data);
        return;
    }
    InstantClearState();
    Selectable::OnDeselect(data);
}

void QorGuiButton::Press(BaseEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    EventSystem* system = EventSystem::current();
    if (navigation().m_Mode != Navigation::Mode::None && system)
        system->SetSelectedGameObject(gameObject().handle(), eventData);
    PostSoundEvents(onClickSoundEvents);
    AddGuiEvent(std::make_shared<QorGuiControlClickEvent>());
    // A handler may change the list; the click runs the ones present when it began.
    const ButtonClickedEvent handlers = onClick_;
    for (const auto& handler : handlers)
        if (handler) handler();
}

void QorGuiButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Press(eventData);
}

void QorGuiButton::OnSubmit(BaseEventData& eventData) {
    Press(eventData);
    // The handlers run by Press may have disabled the button, so the check is repeated before the
    // pressed look is shown.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    float left = colors().m_FadeDuration;
    // A second submit during the fade cancels the earlier routine, which would otherwise end the
    // new pressed look too soon. With a fade of 0.1 s, the routine's first run asks for a 0.1 s
    // wait in real time and its second restores the look of whatever state holds by then.
    engine::Routines::instance().Stop(fade_);
    fade_ = engine::Routines::instance().Start(*this, [this, left, started = false]() mutable {
        if (!started) {
            started = true;
            return engine::RoutineWait::WaitForSecondsRealtime(left);
        }
        DoStateTransition(currentSelectionState(), false);
        return engine::RoutineWait::Done();
    });
}

void QorGuiButton::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // Any button counts, and pressing does not select.
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
    PostSoundEvents(onPointerDownSoundEvents);
    AddGuiEvent(std::make_shared<QorGuiControlPointerDownEvent>());
}

void QorGuiButton::OnPointerUp(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    Selectable::OnPointerUp(eventData);
    // The press counted any button, so any release ends it; otherwise a right
    // click would leave the pressed look on.
    if (isPointerDown) {
        isPointerDown = false;
        EvaluateAndTransitionToSelectionState();
    }
    PostSoundEvents(onPointerUpSoundEvents);
    AddGuiEvent(std::make_shared<QorGuiControlPointerUpEvent>());
}

void QorGuiButton::OnPointerEnter(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // While the press lasts only the flag changes and the pressed look stays; OnPointerUp
    // evaluates the state again.
    if (isPointerDown)
        isPointerInside = true;
    else
        Selectable::OnPointerEnter(eventData);
    AddGuiEvent(std::make_shared<QorGuiControlPointerEnterEvent>());
}

void QorGuiButton::OnPointerExit(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (isPointerDown)
        isPointerInside = false;
    else
        Selectable::OnPointerExit(eventData);
    AddGuiEvent(std::make_shared<QorGuiControlPointerExitEvent>());
}

void QorGuiButton::OnSelect(BaseEventData& eventData) {
    if (QorGuiButtonGroup* g = group())
        g->OnButtonSelect(*this);
    else
        Selectable::OnSelect(eventData);
}

// A member keeps its selected look when focus moves elsewhere; it loses it when the group selects
// another member or drops the selection.
void QorGuiButton::OnDeselect(BaseEventData& eventData) {
    if (group()) return;  // the group decides
    InstantClearState();
    Selectable::OnDeselect(eventData);
}

void QorGuiButton::OnDestroyed() {
    if (QorGuiButtonGroup* g = group()) g->OnButtonDestroyed(*this);
    group_ = nullptr;
    Selectable::OnDestroyed();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiButton::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*Selectable::GetRegisterData());
    data->interactable = interactable();
    return data;
}

void QorGuiButton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                    const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    Selectable::ThreadedRegister(L, objectId, prototypeId, data);
    // Prefers the flag captured by GetRegisterData; data of another type falls back to the live
    // flag.
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    Lua::lua_pushboolean(L, own ? own->interactable : interactable());
    Lua::lua_setfield(L, -2, "interactable");
}

QorGuiControlData& QorGuiButton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const int type = Lua::lua_getfield(L, -1, "interactable");
    // A missing field arrives as nil and is logged like any other wrong type; luaData_ then keeps
    // its previous value.
    if (type == Lua::LUA_TBOOLEAN)
        luaData_.interactable = Lua::lua_toboolean(L, -1) != 0;
    else
        QorLogger::Error({"QOR", "Gui"}, "Button '{0}' has an \"interactable\" of type {1}", ObjectName(),
                         Lua::lua_typename(L, type));
    // The base call must find the control's table on top again, so the field value goes first.
    Lua::lua_pop(L, 1);
    return Selectable::ThreadedPopFromLua(L);
}

void QorGuiButton::SetLuaData(QorGuiControlData& data) {
    Selectable::SetLuaData(data);
    // The argument must be a Data, as luaData_ is, because the static cast does not check it.
    const bool value = static_cast<Data&>(data).interactable;
    if (value != interactable()) SetInteractable(value);
}

}  // namespace qor
