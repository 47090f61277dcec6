#pragma once
// The component commands of the script command catalogue: "addComp" and
// "removeComp" dispatch on the type index of the comp they name to the command of
// that type (the converters' table is QorMakeLuaCompConverters).
struct lua_State;

namespace qor {

class QorScriptedUnityObjectManager;
template <class T>
class QorScriptCommand;

// The converters' share of the commands: with an "addComp" or "removeComp" command
// table on top, the pooled command for the type its comp names. A table without
// `entity` or `comp` (or `compType`), or with fields of the wrong types, raises an
// ArgumentError naming the fault; nothing is taken or changed then. The stack is
// left as it was.
QorScriptCommand<void>* QorThreadedCreateAddCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager);
QorScriptCommand<void>* QorThreadedCreateRemoveCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager);

}  // namespace qor
