#pragma once
// What the script phase asks of the layers above it, as services
// (foundation/util/qor_service.h). Without the GUI layer there are no controls to
// exchange; without the definitions there are no script components to register
// and nothing to preload.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/util/qor_service.h"

struct lua_State;

namespace qor {

// The GUI manager's part of the script phase and of the step's end.
class IQorGuiScriptPhase {
public:
    static constexpr const char* kServiceName = "IQorGuiScriptPhase";

    virtual ~IQorGuiScriptPhase() = default;
    virtual void CompleteDestroy(lua_State*) {}
    // Completes the pending control creations in the scripts.
    virtual void CompleteCreation(lua_State*) {}
    virtual void PushData(lua_State*) {}
    virtual void PushEvents(lua_State*) {}
    // With `qor.guiControls` on top of the stack.
    virtual void PopData(lua_State*) {}
    // The controls' update at the end of the step.
    virtual void Update() {}
};

// The definition collection of the loading layer.
class IQorScriptDefinitions {
public:
    static constexpr const char* kServiceName = "IQorScriptDefinitions";

    virtual ~IQorScriptDefinitions() = default;
    // The packed definitions of the script-only component types, or none.
    virtual std::optional<std::vector<std::uint8_t>> ScriptCompDefinitions() { return std::nullopt; }
    // Generates the preloaded definitions' tables; false when the preload failed
    // (logged), which fails the start-up.
    virtual bool Preload(lua_State*) { return true; }
};

}  // namespace qor
