/*
 * Reports pointer and position state to the scripts through three small controls. Each follows the
 * same path: registration puts starting values in the control's Lua table, GetCsharpData takes a
 * snapshot of the current state, and ThreadedPushToLua writes that snapshot to the table.
 * SetDataDirty marks that there is something new to send. PivotControl also works the other way,
 * letting a script move its object.
 */
#include "game/gui/effects/pointer_controls.h"

#include "foundation/engine_math/fconvert.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "runtime/input/qor_input_manager.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

// Expects the table on top of the stack; once the value is pushed, the table is at -2.
void SetBoolField(lua_State* L, const char* key, bool value) {
    QorLuaStackCheck check(L);
    Lua::lua_pushboolean(L, value);
    Lua::lua_setfield(L, -2, key);
}

// Pushes `key` = `value` into the control's table (base push done).
void PushBool(QorGuiControl& control, lua_State* L, const char* key, bool value) {
    QorLuaStackCheck check(L);
    // When there is no table to push, the stack has to be unchanged here, as the check expects no
    // net growth.
    if (!control.PushTable(L)) return;
    SetBoolField(L, key, value);
    Lua::lua_pop(L, 1);
}

// The recorded position of the input module's first active pointer: what the
// executed records of the step left, the same in a run and its replay.
const QorPointerState* RecordedPointer() {
    const QorInputManager* input = QorInputManager::Current();
    // Each link in this chain may be absent, and the result is then null, which MouseRayBlock
    // reads as no pointer.
    const auto* link = input ? dynamic_cast<const QorInputModuleLink*>(input->inputModule()) : nullptr;
    const QorInputModule* module = link ? link->module() : nullptr;
    if (module == nullptr) return nullptr;
    // Event data is required too, so callers may use `eventData` without a check. The result is
    // borrowed from the module and should not be kept.
    for (const auto& s : module->pointerStates())
        if (s->active && s->eventData) return s.get();
    return nullptr;
}

}  // namespace

// --- MouseRangeControl

void MouseRangeControl::Set(bool on) {
    isOn_ = on;
    SetDataDirty();
}

void MouseRangeControl::OnPointerEnter(PointerEventData&) { Set(true); }
void MouseRangeControl::OnPointerExit(PointerEventData&) { Set(false); }

void MouseRangeControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                         const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    SetBoolField(L, "isOn", isOn_);
}

void MouseRangeControl::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // Nothing fills the scripts' copy, so this clears the flag (kept as it is).
    isOn_ = static_cast<Data&>(data).isOn;
}

QorGuiControlData& MouseRangeControl::GetCsharpData() {
    // The snapshot is what gets pushed later, so the push does not read the live flag.
    csharpData_.isOn = isOn_;
    return QorGuiControl::GetCsharpData();
}

void MouseRangeControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    PushBool(*this, L, "isOn", static_cast<Data&>(data).isOn);
}

// --- MouseRayBlock

void MouseRayBlock::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(rectTransform);
}

void MouseRayBlock::OnStart() {
    QorGuiControl::OnStart();
    // With no tagged object `camera_` stays empty, and Check passes a null camera.
    if (auto tagged = gameObject().scene().FindWithTag(QorGuiManager::UICameraTag))
        camera_ = tagged->GetComponent<engine::Camera>();
}

void MouseRayBlock::Check(engine::Vector2 screenPosition) {
    const engine::RectTransform* rect = rectTransform.get();
    // Without a rectangle nothing can be hit, so the flag is false.
    block_ = rect != nullptr &&
             engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPosition, camera_.get());
    SetDataDirty();
}

// Tests again every frame, because the rectangle may move under a pointer that stays still. With
// no active pointer the flag is cleared, so an old hit does not linger.
void MouseRayBlock::OnLateUpdate() {
    const QorPointerState* pointer = RecordedPointer();
    if (pointer == nullptr) {
        block_ = false;
        SetDataDirty();
        return;
    }
    Check(pointer->eventData->position);
}

void MouseRayBlock::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                     const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    // Starts as false; the real state arrives with a later push.
    SetBoolField(L, "block", false);
}

void MouseRayBlock::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // Runs opposite to the usual direction: the control's own result is written into the scripts'
    // data, so a script cannot set `block`.
    static_cast<Data&>(data).block = block_;
}

QorGuiControlData& MouseRayBlock::GetCsharpData() {
    csharpData_.block = block_;
    return QorGuiControl::GetCsharpData();
}

void MouseRayBlock::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    PushBool(*this, L, "block", static_cast<Data&>(data).block);
}

// --- PivotControl

engine::RectTransform* PivotControl::Rect() {
    // Looked up on first use and kept, and looked up again if the handle has become empty.
    if (!rect_) rect_ = gameObject().GetComponent<engine::RectTransform>();
    return rect_.get();
}

// The position is in world space, and the zero vector stands in when there is no rectangle.
FVector3 PivotControl::Position() {
    engine::RectTransform* rect = Rect();
    return rect != nullptr ? FixedMathExtension::ToFVector3(rect->transform().position()) : FVector3{};
}

// Marked every frame without comparing positions, since a moving parent also moves this object.
void PivotControl::OnUpdate() { SetDataDirty(); }

void PivotControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                    const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::qor_lua_setvector3field(L, -1, "position", Position());
    Lua::qor_lua_setvector3field(L, -1, "newPosition", FVector3{});
    SetBoolField(L, "dirty", false);
}

QorGuiControlData& PivotControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    bool vector = false;
    // Only a vector moves the object: anything else is logged and ignored.
    QorReadLuaField(L, "newPosition", Lua::LUA_TUSERDATA, owner, [&] {
        luaData_.newPosition = Lua::qor_lua_tovector3(L, -1);
        vector = true;
    });
    Lua::lua_getfield(L, -1, "dirty");
    // Both conditions are needed: "dirty" set to true beside a number in "newPosition" gives
    // false, so an old vector is not applied.
    luaData_.dirty = vector && Lua::lua_toboolean(L, -1) != 0;
    // Takes the flag off again, so the base class finds the control's table on top.
    Lua::lua_pop(L, 1);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void PivotControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    QorGuiControl::SetLuaData(data);
    if (!d.dirty) return;
    // Cleared in the data itself, so one request moves the object once even if the same data is
    // applied again.
    d.dirty = false;
    // Sets the world position, the same space that Position reports.
    if (engine::RectTransform* rect = Rect())
        rect->transform().SetPosition(FixedMathExtension::ToVector3(d.newPosition));
}

QorGuiControlData& PivotControl::GetCsharpData() {
    csharpData_.position = Position();
    return QorGuiControl::GetCsharpData();
}

void PivotControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    // Sends only the position; "newPosition" and "dirty" are left to the scripts.
    Lua::qor_lua_setvector3field(L, -1, "position", static_cast<Data&>(data).position);
    Lua::lua_pop(L, 1);
}

}  // namespace qor
