#include "commands/qor_script_commands.h"

#include "commands/qor_gui_commands.h"
#include "commands/qor_lua_comp_mirroring.h"
#include "presentation/game/main_camera_renderer_command.h"
#include "presentation/game/qor_asset_instantiate_commands.h"
#include "presentation/game/render_quality_command.h"

namespace qor {

namespace {

class QorScriptCommandCreator_AddComp final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override {
        return QorThreadedCreateAddCompCommand(lua, manager);
    }
};

class QorScriptCommandCreator_RemoveComp final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override {
        return QorThreadedCreateRemoveCompCommand(lua, manager);
    }
};

}  // namespace

std::unique_ptr<QorScriptCommandList> QorMakeScriptCommands() {
    auto list = std::make_unique<QorScriptCommandList>(std::vector<QorScriptCommandCreatorEntry>{
        {"addComp", [] { return std::make_unique<QorScriptCommandCreator_AddComp>(); }},
        {"removeComp", [] { return std::make_unique<QorScriptCommandCreator_RemoveComp>(); }},
    });
    for (QorScriptCommandCreatorEntry& entry : QorAssetInstantiateCommands()) list->Add(std::move(entry));
    for (QorScriptCommandCreatorEntry& entry : QorGuiControlCommands()) list->Add(std::move(entry));
    list->Add({"mainCameraRenderer", [] { return std::make_unique<ScriptCommandCreator_MainCameraRenderer>(); }});
    list->Add(
        {"setRenderQualityPreset", [] { return std::make_unique<ScriptCommandCreator_SetRenderQualityPreset>(); }});
    return list;
}

}  // namespace qor
