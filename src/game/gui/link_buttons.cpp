/*
 * A linked button repeats down, up and click on a partner, whose control id travels from the Lua
 * command list through linkCommands_ to SetLuaData, where it becomes a weak reference. The neo
 * button is a small state machine: the pointer handlers arm or drop it, and Tick moves it on by
 * the frame time and the recorded touches. It ends in a begin-drag event, a holding event or a
 * silent reset.
 */
#include "game/gui/link_buttons.h"

#include <cmath>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/input/qor_input_manager.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

void LinkQorGuiButton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                        const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiButton::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "commands");
    Lua::lua_pushstring(L, linkSearchId.c_str());
    Lua::lua_setfield(L, -2, "linkSearchId");
}

QorGuiControlData& LinkQorGuiButton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        Lua::lua_getfield(L, -1, "type");
        const int type = QorLuaValueHelper::ToInteger(L, -1);
        Lua::lua_pop(L, 1);
        // Type 0 links a partner; others are skipped. The type has been popped by now, so the
        // early return leaves the stack as the list reader gave it.
        if (type != 0) return;
        Lua::lua_getfield(L, -1, "controlId");
        linkCommands_.push_back(QorLuaValueHelper::ToInteger(L, -1));
        Lua::lua_pop(L, 1);
    });
    return QorGuiButton::ThreadedPopFromLua(L);
}

void LinkQorGuiButton::SetLuaData(QorGuiControlData& data) {
    QorGuiButton::SetLuaData(data);
    for (const int controlId : linkCommands_) {
        // Each command replaces the partner; a wrong id or kind clears it.
        auto* button = manager() ? dynamic_cast<QorGuiButton*>(manager()->FindControl(controlId)) : nullptr;
        // A button linked to itself would handle a press twice, so its own id also clears the
        // partner. With several commands the last one decides: a good id followed by an unknown
        // one leaves no partner.
        linked_ = button != nullptr && button != this ? engine::Handle<QorGuiButton>::Of(*button).shared()
                                                      : std::shared_ptr<QorGuiButton>();
    }
    linkCommands_.clear();
}

QorGuiButton* LinkQorGuiButton::Partner() const { return linkedButton(); }

void LinkQorGuiButton::OnPointerDown(PointerEventData& eventData) {
    QorGuiButton::OnPointerDown(eventData);
    // The qualified call bypasses overrides: a neo button as partner gets the plain press, but its
    // recogniser isn't armed.
    if (QorGuiButton* partner = Partner()) partner->QorGuiButton::OnPointerDown(eventData);
}

void LinkQorGuiButton::OnPointerUp(PointerEventData& eventData) {
    QorGuiButton::OnPointerUp(eventData);
    if (QorGuiButton* partner = Partner()) partner->QorGuiButton::OnPointerUp(eventData);
}

void LinkQorGuiButton::OnPointerClick(PointerEventData& eventData) {
    QorGuiButton::OnPointerClick(eventData);
    if (QorGuiButton* partner = Partner()) partner->QorGuiButton::OnPointerClick(eventData);
}

namespace {

// The pressed pointers of the executed input records, live and in a replay alike.
QorGuiNeoButton::Touches RecordedTouches() {
    QorGuiNeoButton::Touches touches;
    const QorInputManager* input = QorInputManager::Current();
    const auto* link = input ? dynamic_cast<const QorInputModuleLink*>(input->inputModule()) : nullptr;
    const QorInputModule* module = link ? link->module() : nullptr;
    if (module == nullptr) return touches;
    for (const auto& s : module->pointerStates())
        if (s->active && s->leftButton.isPressed()) {
            if (touches.count++ == 0) touches.first = s->eventData->position;
        }
    return touches;
}

}  // namespace

void QorGuiNeoButton::Reset() {
    timer_ = 0;
    defaultPosition_ = {};
    offsetX_ = offsetY_ = 0;
    state_ = State::None;
}

void QorGuiNeoButton::UpdateDefaultPosition() {
    if (RecordedTouches().count == 0) defaultPosition_ = {};
}

void QorGuiNeoButton::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const int count = RecordedTouches().count;
    // A second finger cancels the gesture, yet the press still reaches the base button. A count of
    // zero arms it too, but the next Tick resets it unless one touch is recorded by then.
    if (count != 0 && count != 1) {
        state_ = State::None;
        timer_ = 0;
    } else if (state_ == State::None) {
        state_ = State::Idle;
    }
    QorGuiButton::OnPointerDown(eventData);
}

void QorGuiNeoButton::OnPointerUp(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    timer_ = 0;
    if (state_ != State::Idle) state_ = State::Idle;
    QorGuiButton::OnPointerUp(eventData);
}

void QorGuiNeoButton::OnPointerExit(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    timer_ = 0;
    // Only Idle is dropped, so a drag being watched for may leave the button. The timer is zeroed
    // either way, so in StartDrag the hold is counted afresh from here.
    if (state_ == State::Idle) state_ = State::None;
    QorGuiButton::OnPointerExit(eventData);
    PostSoundEvents(onPointerUpSoundEvents);
}

void QorGuiNeoButton::OnUpdate() {
    QorGuiButton::OnUpdate();
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime(), RecordedTouches());
}

// The timer runs on from Idle into StartDrag, so holdingTime includes dragWaitingTime. With the
// defaults and frames of 0.25 s: 0.25 is over 0.2 and gives StartDrag, 0.5 checks for movement,
// 0.75 is over 0.6 and gives Holding, and the fourth frame sends the event.
void QorGuiNeoButton::Tick(float deltaTime, const Touches& touches) {
    if (state_ == State::None) return;
    if (touches.count != 1) {
        Reset();
        return;
    }
    const engine::Vector2 touch = touches.first;
    switch (state_) {
        case State::Idle:
            timer_ += deltaTime;
            if (timer_ > dragWaitingTime) {
                state_ = State::StartDrag;
                // Movement is measured from here, not from the press, so sliding during the wait
                // doesn't count.
                defaultPosition_ = {touch.x, touch.y, 0};
            }
            break;
        case State::StartDrag:
            timer_ += deltaTime;
            // Time is tested before distance: a frame that reaches both limits is a hold.
            if (timer_ >= holdingTime) {
                state_ = State::Holding;
                break;
            }
            offsetX_ = std::fabs(defaultPosition_.x - touch.x);
            offsetY_ = std::fabs(defaultPosition_.y - touch.y);
            // Each axis counts alone: with the default, 30 across is a drag, 29 across and 29 down
            // is not.
            if (offsetX_ >= dragOffset || offsetY_ >= dragOffset) {
                Reset();
                AddGuiEvent(std::make_shared<QorGuiControlBeginDragEvent>());
            }
            break;
        case State::Holding:
            state_ = State::None;
            AddGuiEvent(std::make_shared<QorGuiControlHoldingEvent>());
            break;
        case State::None: break;
    }
}

}  // namespace qor
