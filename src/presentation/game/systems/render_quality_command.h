#pragma once
// "setRenderQualityPreset": selects a render quality preset by name.
#include <string>

#include "runtime/script/qor_command.h"

namespace qor {

class ScriptCommand_SetRenderQualityPreset final : public QorScriptCommand<ScriptCommand_SetRenderQualityPreset> {
public:
    std::string name;

protected:
    // A name no preset has changes nothing.
    void DoRun(lua_State*) override;
    void OnDelete() override { name.clear(); }
};

class ScriptCommandCreator_SetRenderQualityPreset final : public QorScriptCommandCreator {
public:
    // A "name" that is not text is logged and read as "".
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override;
};

}  // namespace qor
