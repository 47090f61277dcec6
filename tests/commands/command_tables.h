#pragma once
// Script command tables as the command queue takes them: a table is read into a
// command by its creator, and the commands of a step run in list order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/script/qor_command.h"
#include "script/qor_lua_lib.h"

namespace qor::test {

// The command that the creator among `entries` named by the "type" of the table on
// top of the stack reads from it; null when the table gives none or names no creator.
inline QorScriptCommand<>* ReadByType(lua_State* L, const std::vector<QorScriptCommandCreatorEntry>& entries,
                                      QorScriptedUnityObjectManager* objects = nullptr) {
    QorLuaLib::lua_getfield(L, -1, "type");
    const std::string type = QorLuaLib::lua_tostring(L, -1).value_or("");
    QorLuaLib::lua_pop(L, 1);
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const QorScriptCommandCreatorEntry& e) { return e.luaName == type; });
    EXPECT_NE(entry, entries.end()) << type;
    return entry != entries.end() ? entry->create()->ThreadedCreateCommand(L, objects) : nullptr;
}

// Reads every table with `read`, each of which must give a command, then runs them in order.
inline void RunTables(lua_State* L, const std::vector<std::string>& tables,
                      const std::function<QorScriptCommand<>*(const std::string&)>& read) {
    std::vector<QorScriptCommand<>*> commands;
    for (const std::string& table : tables) {
        commands.push_back(read(table));
        EXPECT_NE(commands.back(), nullptr) << table;
    }
    for (QorScriptCommand<>* command : commands)
        if (command != nullptr) command->Run(L);
}

}  // namespace qor::test
