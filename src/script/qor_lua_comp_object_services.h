#pragma once
// What the component converters need of the run's registry of engine objects known
// to the scripts (QorScriptedUnityObjectManager, owned by the loading layer and only
// passed through here): installed by that layer at start-up, through instance().
// Left empty, engine-object fields push the invalid id and read as none.
#include <functional>

#include "platform/engine/object.h"

struct lua_State;

namespace qor {

class QorScriptedUnityObjectManager;

struct QorLuaCompObjectServices {
    // Pushes the id pair under which the registry holds `object` with that parent
    // (the invalid id for none); may raise as the registry's push does.
    std::function<void(lua_State* lua, QorScriptedUnityObjectManager* manager, const engine::Handle<engine::Object>& object,
                       const engine::Handle<engine::Object>& parent)>
        pushObject;
    // The object registered under the id pair at `index`, or none.
    std::function<engine::Handle<engine::Object>(lua_State* lua, QorScriptedUnityObjectManager* manager, int index)>
        toObject;

    static QorLuaCompObjectServices& instance();
    static void Reset();
};

}  // namespace qor
