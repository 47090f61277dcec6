/*
 * Reads a preset name from a script table into a command, which passes it to the render quality
 * settings when run; without a settings instance, running it does nothing.
 */
#include "presentation/game/systems/render_quality_command.h"

#include "platform/engine/base/engine_log.h"
#include "platform/qlua/lua_stack_check.h"
#include "presentation/render/render_quality_settings.h"
#include "script/qor_lua_lib.h"

namespace qor {

void ScriptCommand_SetRenderQualityPreset::DoRun(lua_State*) {
    if (RenderQualitySettings* settings = RenderQualitySettings::instance.get()) settings->SetPreset(name);
}

QorScriptCommand<>* ScriptCommandCreator_SetRenderQualityPreset::ThreadedCreateCommand(lua_State* lua,
                                                                                       QorScriptedUnityObjectManager*) {
    QorLuaStackCheck check(lua);
    std::string name;
    const int type = QorLuaLib::lua_getfield(lua, -1, "name");
    // An absent name stays "" silently, while a number or a table also logs an error. The command
    // is created in each case, so the caller still gets one.
    if (type == QorLuaLib::LUA_TSTRING) {
        name = *QorLuaLib::lua_tostring(lua, -1);
    } else if (type != QorLuaLib::LUA_TNIL) {
        engine::LogError("setRenderQualityPreset: the command's name is not text");
    }
    QorLuaLib::lua_pop(lua, 1);
    auto* command = QorScriptCommandManager::CreateCommand<ScriptCommand_SetRenderQualityPreset>();
    command->name = std::move(name);
    return command;
}

}  // namespace qor
