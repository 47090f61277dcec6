/*
 * Holds a cursor that frames another control with an animated size, and a folder whose height
 * follows its open state. Both pop their script fields into members of their own and act on them
 * in `SetLuaData`, after the base class has applied its data. For the cursor, `StartFocus`
 * measures the target once and `Animate` then scales that stored size every frame. For the folder,
 * clicks and script changes meet in `Apply`.
 */
#include "game/gui/focus_folder_controls.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "game/gui/game_gui_space.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

// Expects the table on top of the stack and leaves it there.
void SetNumberField(lua_State* L, const char* key, fix value) {
    QorLuaStackCheck check(L);
    Lua::lua_pushnumber(L, value);
    Lua::lua_setfield(L, -2, key);
}

// Any value but nil and false counts as true.
bool ReadTruth(lua_State* L, const char* key) {
    QorLuaStackCheck check(L);
    Lua::lua_getfield(L, -1, key);
    const bool truth = Lua::lua_toboolean(L, -1) != 0;
    Lua::lua_pop(L, 1);
    return truth;
}

}  // namespace

void FocusCursorControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(cursor);
}

void FocusCursorControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                          const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushinteger(L, -1);
    Lua::lua_setfield(L, -2, "focusControlId");
    for (const char* key : {"focusTime", "startScale", "stopScale"}) SetNumberField(L, key, fix());
    QorSetEmptyTableField(L, "commands");
}

QorGuiControlData& FocusCursorControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "focusControlId", Lua::LUA_TNUMBER, owner,
                    [&] { poppedId_ = QorLuaValueHelper::ToInteger(L, -1); });
    QorReadLuaField(L, "focusTime", Lua::LUA_TNUMBER, owner, [&] { poppedTime_ = Lua::lua_tonumber(L, -1); });
    QorReadLuaField(L, "startScale", Lua::LUA_TNUMBER, owner, [&] { poppedStart_ = Lua::lua_tonumber(L, -1); });
    QorReadLuaField(L, "stopScale", Lua::LUA_TNUMBER, owner, [&] { poppedStop_ = Lua::lua_tonumber(L, -1); });
    QorDrainLuaList(L, "commands", owner, [&] {
        // Any text but "StopFocus" starts the focus.
        if (Lua::lua_getfield(L, -1, "type") == Lua::LUA_TSTRING)
            commands_.push_back(Lua::lua_tostring(L, -1).value_or("") == "StopFocus" ? CommandType::StopFocus
                                                                                     : CommandType::StartFocus);
        // `lua_getfield` pushes a value even when the field is absent, so the pop stands outside
        // the test. An entry whose "type" is not text adds no command.
        Lua::lua_pop(L, 1);
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void FocusCursorControl::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // The values go in before the commands run, because `StartFocus` looks up its target by
    // `focusControlId_`.
    SetFocusValues(poppedId_, poppedTime_, poppedStart_, poppedStop_);
    const std::vector<CommandType> commands = std::move(commands_);
    // Emptied so that these commands run once, even if `SetLuaData` is called again before the
    // next pop.
    commands_.clear();
    for (const CommandType command : commands) {
        if (command == CommandType::StartFocus)
            StartFocus();
        else
            StopFocus();
    }
}

// Takes effect on a running focus too, since `Animate` reads the time and scales each frame. A new
// id matters only at the next `StartFocus`.
void FocusCursorControl::SetFocusValues(int controlId, fix focusTime, fix startScale, fix stopScale) {
    focusControlId_ = controlId;
    focusTime_ = focusTime;
    startScale_ = startScale;
    stopScale_ = stopScale;
}

// Takes the target's corners from world to screen to the parent's local space and keeps the box
// around them. Corners spanning x 100..300 and y 50..90 give a size of 200 by 40 and a centre of
// (200, 70). The target is measured only here, so a later move or resize of it is not followed.
// When something needed is missing, it returns before changing any state, and an earlier focus
// goes on.
void FocusCursorControl::StartFocus() {
    QorGuiControl* target = manager() ? manager()->FindControl(focusControlId_) : nullptr;
    if (target == nullptr) {
        QorLogger::Warning({"Vexa", "Gui"}, "StartFocus failed: FocusControl({0}) not exist", focusControlId_);
        return;
    }
    const engine::RectTransform* targetRect = GameGuiRectOf(*target);
    const engine::Transform* parent = transform().parent();
    const engine::RectTransform* parentRect =
        parent ? parent->gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
    engine::RectTransform* rect = GameGuiRectOf(*this);
    if (targetRect == nullptr || parentRect == nullptr || rect == nullptr) return;
    const QorGuiManager* gui = CurrentGuiManager();
    const engine::Camera* camera = gui ? gui->camera() : nullptr;
    targetRect->GetWorldCorners(corners_.data());
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // The same camera must serve both conversions, or the corners would land in the wrong
        // place in the parent.
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, corners_[i]);
        engine::Vector2 local;
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, screen, camera, local);
        // The first corner sets all four bounds; starting from 0 would stretch the box to the
        // parent's origin.
        minX = i == 0 ? local.x : std::min(minX, local.x);
        minY = i == 0 ? local.y : std::min(minY, local.y);
        maxX = i == 0 ? local.x : std::max(maxX, local.x);
        maxY = i == 0 ? local.y : std::max(maxY, local.y);
    }
    rectWidth_ = maxX - minX;
    rectHeight_ = maxY - minY;
    transform().SetLocalPosition({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0});
    focus_ = true;
    // Restarts the animation from the start scale, also when a focus was already running.
    timer_ = fix();
}

void FocusCursorControl::OnLateUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Animate(loop->time().deltaTime());
}

// Goes from the start scale to the stop scale in a straight line, as a factor on the measured
// size. With scales 2 and 1, a focus time of 0.5 and 0.25 elapsed, t is 0.5 and the scale 1.5, so
// a width of 200 becomes 300. After the focus time t stays at 1, and the stop size is written each
// frame while `focus_` is set.
void FocusCursorControl::Animate(float deltaTime) {
    if (!focus_) return;
    timer_ += fix(deltaTime);
    // A focus time of 0 divides to -1, so the start scale stays.
    const fix t = std::clamp(timer_ / focusTime_, fix(), fix(1));
    const float start = fix::ToFloat(startScale_);
    const float scale = start + (fix::ToFloat(stopScale_) - start) * fix::ToFloat(t);
    if (!cursor) return;
    if (engine::RectTransform* image = GameGuiRectOf(*cursor))
        image->SetSizeDelta({scale * rectWidth_, scale * rectHeight_});
}

void FolderControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiCompositeControl::RemapReferences(remap);
    remap(button);
    remap(container);
    remap(folder);
}

void FolderControl::OnStart() {
    QorGuiCompositeControl::OnStart();
    if (button) button->onClick().push_back([this] { Toggle(); });
    // Sets the height for the initial `isFolder`; the folder object's active state is not touched
    // here.
    SetHeight();
}

// `isFolder` true means open. A header of 40 and a part of 120 give a height of 160 when open and
// 40 when closed; the width is kept. A missing button or folder adds nothing.
void FolderControl::SetHeight() {
    engine::RectTransform* rect = GameGuiRectOf(*this);
    if (rect == nullptr) return;
    float height = 0;
    if (button)
        if (const engine::RectTransform* header = GameGuiRectOf(*button)) height += header->rect().height;
    if (isFolder && folder)
        if (const auto part = folder->GetComponent<engine::RectTransform>()) height += part->rect().height;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void FolderControl::Apply(bool open) {
    // Set first, because `SetHeight` reads it to decide whether the part counts.
    isFolder = open;
    if (folder) folder->SetActive(open);
    SetHeight();
}

void FolderControl::Toggle() {
    Apply(!isFolder);
    // Only a click reports an event; a change from the scripts goes straight to `Apply` and raises
    // none.
    AddGuiEvent(std::make_shared<QorGuiControlClickEvent>());
}

void FolderControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                     const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiCompositeControl::ThreadedRegister(L, objectId, prototypeId, data);
    // Starts from the object's own state, so the scripts' table agrees with it from the beginning.
    Lua::lua_pushboolean(L, isFolder ? 1 : 0);
    Lua::lua_setfield(L, -2, "isFolder");
    Lua::lua_pushboolean(L, 0);
    Lua::lua_setfield(L, -2, "dirty");
}

void FolderControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (PushTable(L)) {
        // Gives the scripts the state after clicks, which they did not set themselves.
        Lua::lua_pushboolean(L, isFolder ? 1 : 0);
        Lua::lua_setfield(L, -2, "isFolder");
        Lua::lua_pop(L, 1);
    }
    QorGuiCompositeControl::ThreadedPushToLua(L, data);
}

QorGuiControlData& FolderControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    poppedIsFolder_ = ReadTruth(L, "isFolder");
    poppedDirty_ = ReadTruth(L, "dirty");
    return QorGuiCompositeControl::ThreadedPopFromLua(L);
}

void FolderControl::SetLuaData(QorGuiControlData& data) {
    QorGuiCompositeControl::SetLuaData(data);
    // Without "dirty" the popped state is ignored, so an old value in the scripts' table cannot
    // undo a click. An equal state changes nothing.
    if (poppedDirty_ && poppedIsFolder_ != isFolder) Apply(poppedIsFolder_);
    // One pop is applied at most once; a click made after it is not overridden by a second
    // `SetLuaData`.
    poppedDirty_ = false;
}

}  // namespace qor
