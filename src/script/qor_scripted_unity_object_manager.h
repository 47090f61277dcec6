#pragma once
// The run's registry of engine objects known to the scripts, as the script side
// uses it. The loading layer's registry implements it; the script phase takes the
// run's registry from the load manager and hands it to the component and event
// converters unchanged. A run without one (null) pushes every engine object as the
// invalid id and reads every id as none.
#include "platform/engine/object.h"
#include "script/qor_lua_value.h"

struct lua_State;

namespace qor {

class QorScriptedUnityObjectManager : public IQorUnityObjectResolver {
public:
    // Pushes the id pair under which the registry holds `object` with that parent
    // (the invalid id for none); raises as the registry's push does for an object
    // it does not hold.
    virtual void PushObject(lua_State* lua, const engine::Handle<engine::Object>& object,
                            const engine::Handle<engine::Object>& parent) = 0;
};

}  // namespace qor
