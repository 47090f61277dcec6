#pragma once
// Installs the component mirroring for scripted runs: the converter table (which
// the script phase calls), the clearing of the entity database and the converters
// when a Lua state is disposed, and the "addComp" and "removeComp" command
// creators. Call at start-up, before the first run; later calls add nothing.
struct lua_State;

namespace qor {

class QorScriptedUnityObjectManager;
template <class T>
class QorScriptCommand;

void QorInstallComponentMirroring();

// The converters' share of the commands: with an "addComp" or "removeComp" command
// table on top, the pooled command for the type its comp names. A table without
// `entity` or `comp` (or `compType`), or with fields of the wrong types, raises an
// ArgumentError naming the fault; nothing is taken or changed then. The stack is
// left as it was.
QorScriptCommand<void>* QorThreadedCreateAddCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager);
QorScriptCommand<void>* QorThreadedCreateRemoveCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager);

}  // namespace qor
