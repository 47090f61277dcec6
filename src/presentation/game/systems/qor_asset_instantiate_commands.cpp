/*
 * Builds both path commands from a script table: the two creators share one template, which reads
 * the table on top of the Lua stack and stores its path in the command. Running either does
 * nothing, so the path is only carried.
 */
#include "presentation/game/systems/qor_asset_instantiate_commands.h"

#include <memory>

#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

// The table's "path"; a missing (or non-text) field reads as "".
std::string ReadPath(lua_State* lua) {
    const QorLuaStackCheck check(lua);
    std::string path;
    // The type test keeps a number from being converted to text. lua_getfield pushes a value even
    // for an absent field, so the pop below is unconditional.
    if (QorLuaLib::lua_getfield(lua, -1, "path") == QorLuaLib::LUA_TSTRING) path = *QorLuaLib::lua_tostring(lua, -1);
    QorLuaLib::lua_pop(lua, 1);
    return path;
}

template <class TCommand>
QorScriptCommand<>* CreatePathCommand(lua_State* lua) {
    std::string path = ReadPath(lua);
    TCommand* command = QorScriptCommandManager::CreateCommand<TCommand>();
    // Assigned even when empty, so a path left from an earlier use does not survive.
    command->path = std::move(path);
    return command;
}

}  // namespace

QorScriptCommand<>* QorScriptCommandCreator_AaInstantiate::ThreadedCreateCommand(lua_State* lua,
                                                                                 QorScriptedUnityObjectManager*) {
    return CreatePathCommand<QorScriptCommand_AaInstantiate>(lua);
}

QorScriptCommand<>* QorScriptCommandCreator_AaDestroy::ThreadedCreateCommand(lua_State* lua,
                                                                             QorScriptedUnityObjectManager*) {
    return CreatePathCommand<QorScriptCommand_AaDestroy>(lua);
}

std::vector<QorScriptCommandCreatorEntry> QorAssetInstantiateCommands() {
    return {
        {"aaInstantiate", [] { return std::make_unique<QorScriptCommandCreator_AaInstantiate>(); }},
        {"aaDestroy", [] { return std::make_unique<QorScriptCommandCreator_AaDestroy>(); }},
    };
}

}  // namespace qor
