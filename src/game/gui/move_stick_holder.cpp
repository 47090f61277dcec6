/*
 * Drives the stick from two sides: script commands and touches. ThreadedPopFromLua collects the
 * commands into commands_, and SetLuaData later runs them in order through the virtual RunCommand.
 * Touches go press, drag, release to both sticks, with isDragging_ true between press and release.
 * Initialize has to store the default position before a switch to the fixed mode can restore it.
 * The linked holder runs its own steps first and then the partner's, replaying the stored press
 * when the partner has missed it.
 */
#include "game/gui/move_stick_holder.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "game/gui/display_only_on_screen_stick.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

engine::RectTransform* RectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>().get();
}

// Expects the command table on top of the stack and leaves the stack as it was.
int ReadInteger(lua_State* L, const char* key) {
    QorLuaStackCheck check(L);
    Lua::lua_getfield(L, -1, key);
    const int value = QorLuaValueHelper::ToInteger(L, -1);
    Lua::lua_pop(L, 1);
    return value;
}

}  // namespace

// The linked holder's partner is neither copied nor remapped, so a cloned holder has to be linked
// anew.
void MoveStickHolder::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(stick);
    remap(displayStick);
}

// The framework stick goes first. Its object is the one whose position is stored, restored, read
// and set, even when a display stick is attached as well.
engine::GameObject* MoveStickHolder::StickObject() const {
    if (stick) return &stick->gameObject();
    if (displayStick) return &displayStick->gameObject();
    return nullptr;
}

// The choice depends on which stick exists, not on which has a handle: a framework stick with an
// empty handle gives null, without trying the display stick.
engine::RectTransform* MoveStickHolder::HandleRect() const {
    const Image* image = stick ? stick->handle.get() : displayStick ? displayStick->handle.get() : nullptr;
    return image ? RectOf(image->gameObject()) : nullptr;
}

void MoveStickHolder::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                       const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    // An empty list for the scripts to add commands to; ThreadedPopFromLua drains it.
    QorSetEmptyTableField(L, "commands");
}

// False drops the entry. The plain holder keeps just the follow command; the linked holder's
// override accepts the other two.
bool MoveStickHolder::ReadCommand(lua_State* L, Command& command) {
    QorLuaStackCheck check(L);
    if (command.type != CommandType::SetStickFollowState) return false;
    Lua::lua_getfield(L, -1, "state");
    command.state = QorLuaValueHelper::ToBoolean(L, -1);
    Lua::lua_pop(L, 1);
    return true;
}

QorGuiControlData& MoveStickHolder::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        Command command;
        // The type is read first because ReadCommand chooses the fields by it. A number outside
        // the enum survives the cast, but ReadCommand then returns false and the entry isn't
        // queued.
        command.type = static_cast<CommandType>(ReadInteger(L, "type"));
        if (ReadCommand(L, command)) commands_.push_back(command);
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void MoveStickHolder::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // The list is moved out before it runs, and cleared because a moved-from vector has no
    // specified content. Without that, old commands could run again. Order matters: follow true
    // and then false ends in the fixed mode.
    const std::vector<Command> commands = std::move(commands_);
    commands_.clear();
    for (const Command& command : commands) RunCommand(command);
}

void MoveStickHolder::RunCommand(const Command& command) {
    if (command.type == CommandType::SetStickFollowState) SetStickFollowState(command.state);
}

// The default mixes two sources: x and y from the anchored position where there is a rectangle, z
// from the local position. SetStickFollowState(false) writes back to the same kind of position.
void MoveStickHolder::Initialize(int& controlId) {
    QorGuiControl::Initialize(controlId);
    if (const engine::GameObject* object = StickObject()) {
        defaultPosition_ = object->transform().localPosition();
        if (const engine::RectTransform* rect = RectOf(*object))
            defaultPosition_ = {rect->anchoredPosition.x, rect->anchoredPosition.y, defaultPosition_.z};
    } else
        QorLogger::Error({"Vexa", "Gui"}, "MoveStickHolder({0}) has no stick attached.", ObjectName());
}

// Say the default is (120, 90) and a touch has moved the stick to (400, 300): switching to fixed
// puts it back at (120, 90). Switching to following leaves the position alone, since the next
// press sets it.
void MoveStickHolder::SetStickFollowState(bool follow) {
    stickFollowState = follow;
    if (stick) stick->gameObject().SetActive(!follow);
    if (displayStick) displayStick->gameObject().SetActive(!follow);
    if (!follow)
        if (engine::GameObject* object = StickObject()) {
            // A rectangle's place is its anchored position.
            if (engine::RectTransform* rect = RectOf(*object))
                rect->SetAnchoredPosition({defaultPosition_.x, defaultPosition_.y});
            else
                object->transform().SetLocalPosition(defaultPosition_);
        }
}

// In follow mode the sticks are activated and placed before the press is passed on. In fixed mode
// the placement and the event are skipped.
void MoveStickHolder::OnPointerDown(PointerEventData& eventData) {
    engine::GameObject* object = StickObject();
    if (object == nullptr) return;
    if (stickFollowState) {
        if (stick) stick->gameObject().SetActive(true);
        if (displayStick) displayStick->gameObject().SetActive(true);
        engine::RectTransform* rect = RectOf(*object);
        const engine::Transform* parent = transform().parent();
        engine::RectTransform* parentRect = parent ? RectOf(parent->gameObject()) : nullptr;
        if (rect != nullptr && parentRect != nullptr) {
            const engine::Rect r = rect->rect();
            // Half the size is the smallest distance from a screen edge. With a stick 200 wide on
            // a 1920 screen, a press at x = 30 gives 100 and one at 1900 gives 1820. The std::max
            // also keeps the upper bound from falling below the lower one, which std::clamp
            // doesn't allow.
            const float halfW = r.width * 0.5f, halfH = r.height * 0.5f;
            const float w = static_cast<float>(engine::Screen::width());
            const float h = static_cast<float>(engine::Screen::height());
            // A stick wider than the screen sits at its half size from the left.
            const engine::Vector2 point{std::clamp(eventData.position.x, halfW, std::max(halfW, w - halfW)),
                                        std::clamp(eventData.position.y, halfH, std::max(halfH, h - halfH))};
            // Receives the point in the space of the rectangle that is the holder's parent. If the
            // conversion fails, the stick stays where it was, yet the press is still passed on.
            engine::Vector2 local;
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, point,
                                                                                 eventData.pressEventCamera(), local))
                rect->SetAnchoredPosition(local);
        }
        AddGuiEvent(std::make_shared<QorGuiControlPointerDownEvent>());
    }
    if (stick) stick->OnPointerDown(&eventData, stickFollowState);
    if (displayStick) displayStick->OnPointerDown(&eventData, stickFollowState);
    // Set by the press itself, not by the first movement; a linked holder reads it to learn
    // whether this one has had its press.
    isDragging_ = true;
}

void MoveStickHolder::OnDrag(PointerEventData& eventData) {
    if (stick) stick->OnDrag(&eventData, stickFollowState);
    if (displayStick) displayStick->OnDrag(&eventData, stickFollowState);
}

// The release reaches the sticks while they are still active; they are hidden afterwards.
void MoveStickHolder::OnPointerUp(PointerEventData& eventData) {
    if (StickObject() == nullptr) return;
    if (stick) stick->OnPointerUp(&eventData);
    if (displayStick) displayStick->OnPointerUp(&eventData);
    if (stickFollowState) {
        if (stick) stick->gameObject().SetActive(false);
        if (displayStick) displayStick->gameObject().SetActive(false);
    }
    isDragging_ = false;
}

// Gives a default vector when there is no stick or it has no rectangle; the setter then does
// nothing.
engine::Vector2 MoveStickHolder::GetStickPosition() const {
    const engine::GameObject* object = StickObject();
    const engine::RectTransform* rect = object ? RectOf(*object) : nullptr;
    return rect ? rect->anchoredPosition : engine::Vector2{};
}

void MoveStickHolder::SetStickPosition(engine::Vector2 position) {
    const engine::GameObject* object = StickObject();
    if (engine::RectTransform* rect = object ? RectOf(*object) : nullptr) rect->SetAnchoredPosition(position);
}

engine::Vector2 MoveStickHolder::GetHandlePosition() const {
    const engine::RectTransform* rect = HandleRect();
    return rect ? rect->anchoredPosition : engine::Vector2{};
}

void MoveStickHolder::SetHandlePosition(engine::Vector2 position) {
    if (engine::RectTransform* rect = HandleRect()) rect->SetAnchoredPosition(position);
}

// Adds linkSearchId to the table for the scripts. The partner itself comes back as a controlId in
// a SetLinkControl command.
void LinkMoveStickHolder::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                           const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    MoveStickHolder::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushstring(L, linkSearchId.c_str());
    Lua::lua_setfield(L, -2, "linkSearchId");
}

// Each type reads just its own field, and the other members of the command keep their defaults. A
// type outside the enum falls through to false.
bool LinkMoveStickHolder::ReadCommand(lua_State* L, Command& command) {
    QorLuaStackCheck check(L);
    switch (command.type) {
        case CommandType::SetStickFollowState: return MoveStickHolder::ReadCommand(L, command);
        case CommandType::SetStickDeadZone:
            Lua::lua_getfield(L, -1, "value");
            command.deadZone = QorLuaValueHelper::ToNumber(L, -1);
            Lua::lua_pop(L, 1);
            return true;
        case CommandType::SetLinkControl: command.controlId = ReadInteger(L, "controlId"); return true;
    }
    return false;
}

void LinkMoveStickHolder::RunCommand(const Command& command) {
    switch (command.type) {
        case CommandType::SetStickFollowState: MoveStickHolder::RunCommand(command); break;
        case CommandType::SetStickDeadZone:
            // The value stays in fixed point while queued and becomes a float here. Without a
            // framework stick the command has no effect.
            if (stick) stick->deadzoneMin = fix::ToFloat(command.deadZone);
            break;
        // The id must name another MoveStickHolder; linking to itself would run each touch twice
        // on the same sticks. An unknown id leaves the link empty, so a later command can still
        // set it.
        case CommandType::SetLinkControl:
            // The first partner stays; the scripts cannot change it later.
            if (linkedHolder() == nullptr && manager() != nullptr)
                if (auto* holder = dynamic_cast<MoveStickHolder*>(manager()->FindControl(command.controlId));
                    holder != nullptr && holder != this)
                    linked_ = engine::Handle<MoveStickHolder>::Of(*holder).shared();
            break;
    }
}

// The partner runs only its own holder steps, so two holders linked to each
// other don't hand one touch to and fro without end.
void LinkMoveStickHolder::OnPointerDown(PointerEventData& eventData) {
    MoveStickHolder::OnPointerDown(eventData);
    if (MoveStickHolder* partner = linkedHolder()) partner->MoveStickHolder::OnPointerDown(eventData);
    // A copy, so that OnDrag can replay the press after this event has ended.
    lastPointerDown_ = eventData;
}

// The own drag comes first, so the positions copied below are current.
void LinkMoveStickHolder::OnDrag(PointerEventData& eventData) {
    MoveStickHolder::OnDrag(eventData);
    MoveStickHolder* partner = linkedHolder();
    if (partner == nullptr) return;
    // True for a partner linked in the middle of a touch, or released by a touch of its own. It
    // gets the stored press first, then this holder's stick and handle positions in place of those
    // the press gave it, and then the drag like any other.
    if (!partner->isDragging()) {
        partner->MoveStickHolder::OnPointerDown(lastPointerDown_);
        partner->SetStickPosition(GetStickPosition());
        partner->SetHandlePosition(GetHandlePosition());
    }
    partner->MoveStickHolder::OnDrag(eventData);
}

// Ending the partner's touch too clears its isDragging_, so the next touch begins with a fresh
// press.
void LinkMoveStickHolder::OnPointerUp(PointerEventData& eventData) {
    MoveStickHolder::OnPointerUp(eventData);
    if (MoveStickHolder* partner = linkedHolder()) partner->MoveStickHolder::OnPointerUp(eventData);
}

}  // namespace qor
