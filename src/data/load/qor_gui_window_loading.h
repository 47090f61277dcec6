#pragma once
// What the GUI window handle needs of the GUI layer, which sits above this one and
// installs the service: the control on a loaded window template, its loading and
// its registration with the scripts. Without the GUI layer no template has a control.
#include <memory>

#include "platform/engine/core/object.h"
#include "script/qor_unity_object_id.h"

struct lua_State;

namespace qor {

// The control of one loaded window template; lives as long as its handle.
class IQorGuiWindowControl {
public:
    virtual ~IQorGuiWindowControl() = default;
    // The control's OnLoaded with no parent: its groups, safe area and template
    // become known to the GUI manager.
    virtual void OnLoaded() = 0;
    // Takes the register data the GUI manager needs (the control's GetRegisterData).
    virtual void GetRegisterData() = 0;
    // Registers the control with the scripts under the engine object id; a new
    // registry reference to its table, which the caller releases.
    virtual int ThreadedRegisterControl(lua_State* L, QorUnityObjectId objectId) = 0;
};

class IQorGuiWindowLoading {
public:
    static constexpr const char* kServiceName = "IQorGuiWindowLoading";

    virtual ~IQorGuiWindowLoading() = default;
    // The control on the template object; null when it carries none.
    virtual std::unique_ptr<IQorGuiWindowControl> ControlOf(const engine::Handle<engine::Object>&) { return nullptr; }
};

}  // namespace qor
