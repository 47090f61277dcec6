#pragma once
// "mainCameraRenderer": switches the main camera to one of the pipeline's
// renderers. Renderer 4 is the one used while no map is shown: shadows,
// post-processing and the depth and opaque texture requests go off, and the map
// manager stops switching the main camera until another renderer is chosen.
#include <cstdint>

#include "runtime/script/qor_command.h"

namespace qor {

class ScriptCommand_MainCameraRenderer final : public QorScriptCommand<ScriptCommand_MainCameraRenderer> {
public:
    static constexpr std::int32_t kNoMapRenderer = 4;
    ScriptCommand_MainCameraRenderer* Initialize(std::int32_t rendererId) {
        rendererId_ = rendererId;
        return this;
    }
    std::int32_t rendererId() const { return rendererId_; }

protected:
    // Without a main camera, or for an id no configured renderer has: one error,
    // nothing changed.
    void DoRun(lua_State*) override;
    void OnDelete() override {}

private:
    std::int32_t rendererId_ = 0;
};

class ScriptCommandCreator_MainCameraRenderer final : public QorScriptCommandCreator {
public:
    // A missing or non-number "rendererId" gives a command that reports it when run;
    // a fraction reads as its floor, as every integer field does.
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override;
};

}  // namespace qor
