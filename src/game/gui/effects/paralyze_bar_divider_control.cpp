/*
 * Gives the gauge's image a private material and keeps its step count in line with the scripts.
 * Initialize makes the copy and Uninitialize destroys it, and between them SetSteps writes to it.
 * A script value is read into `luaData_` by ThreadedPopFromLua and applied later by SetLuaData.
 */
#include "game/gui/effects/paralyze_bar_divider_control.h"

#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/core/scene.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

void ParalyzeBarDividerControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(image);
}

void ParalyzeBarDividerControl::Initialize(int& controlId) {
    QorGuiControl::Initialize(controlId);
    Image* target = image.get();
    // Without an image or a template no copy is made, and SetSteps then just stores the number.
    if (target == nullptr || !material) return;
    copy_ = engine::Handle<engine::Material>::Make(*material);
    target->SetMaterial(copy_);
    target->SetSprite(nullptr);
}

void ParalyzeBarDividerControl::Uninitialize() {
    QorGuiControl::Uninitialize();
    // The image is detached before the copy is destroyed, and only if it still uses that copy, so
    // a material set by other code stays.
    if (Image* target = image.get(); target != nullptr && copy_ && target->material() == copy_)
        target->SetMaterial(nullptr);
    if (copy_) engine::Destroy(copy_);
    copy_ = nullptr;
}

void ParalyzeBarDividerControl::SetSteps(fix value) {
    if (copy_) copy_->SetFloat(kStepsProperty, value.AsFloat());
    steps_ = value;
}

void ParalyzeBarDividerControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                 const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    QorLuaLib::lua_pushnumber(L, steps_);
    // The number is on top of the stack, which puts the control's table at -2.
    QorLuaLib::lua_setfield(L, -2, "steps");
}

QorGuiControlData& ParalyzeBarDividerControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorReadLuaField(L, "steps", QorLuaLib::LUA_TNUMBER, ObjectName(),
                    [&] { luaData_.steps = QorLuaValueHelper::ToNumber(L, -1); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ParalyzeBarDividerControl::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    const fix value = static_cast<Data&>(data).steps;
    // An unchanged count skips the material write: with 3 stored, another 3 does nothing, while 4
    // writes 4.0.
    if (value != steps_) SetSteps(value);
}

}  // namespace qor
