// The script form of the input records and of the input frame.
#include "runtime/input/detail/qor_input_lua.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_manager.h"
#include "script/qor_lua_manager.h"

namespace qor {

void QorInputActionInfo::PushToStack(lua_State* L, const QorInputManager* paths) const {
    // The path is empty without a manager, and also for an id the manager does not know.
    detail::SetString(L, "path", paths != nullptr ? paths->GetActionPath(actionId) : std::string());
    detail::SetInteger(L, "state", static_cast<std::int64_t>(state));
    detail::SetBoolean(L, "triggered", triggered);
    detail::SetInteger(L, "valueType", static_cast<std::int64_t>(valueType));
    // A record of type None gets no "value" field.
    if (valueType == ValueType::Vector2) {
        detail::SetVector2(L, "value", vector2Value);
    } else if (valueType == ValueType::Fix) {
        detail::SetNumber(L, "value", fixValue);
    }
}

void QorInputFrame::PushToStack(lua_State* L, const QorInputManager* paths) const {
    const QorLuaStackCheck check(L);
    // The index follows the record's position, not the number of records written: Fix, None,
    // Vector2 fill indices 1 and 3.
    detail::SetRecordArray(
        L, "actions", inputActionInfos, [&](const QorInputActionInfo& a) { a.PushToStack(L, paths); },
        [](const QorInputActionInfo& a) { return a.valueType == QorInputActionInfo::ValueType::None; });
    // The 5 is a size hint for named fields, not a limit.
    QorLuaLib::lua_createtable(L, 0, 5);
    gesture.PushToStack(L);
    // With the gesture table on top, -2 is the caller's table; lua_setfield pops the gesture table
    // again.
    QorLuaLib::lua_setfield(L, -2, "gesture");
}

void QorInputFrame::PushToStack(lua_State* L) const { PushToStack(L, QorInputManager::Current()); }

QorLuaTable QorInputFrame::Convert(QorLuaManager& luaManager) const {
    QorLuaTable table = luaManager.CreateTable();
    lua_State* L = luaManager.lua;
    const QorLuaStackCheck check(L);
    // PushToStack fills whatever table is on top, so the new one is pushed first and popped once
    // filled.
    table.PushToStack();
    PushToStack(L);
    QorLuaLib::lua_pop(L, 1);
    return table;
}

}  // namespace qor
