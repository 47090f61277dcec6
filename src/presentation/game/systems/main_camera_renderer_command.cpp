/*
 * Works in two steps: the creator turns the script table's field into an id, and DoRun applies
 * that id to the main camera's render data. An unusable field travels between them as -1, so its
 * error is logged when the command runs. DoRun makes all its checks before the first write, so a
 * refused command leaves the camera and the map manager as they were.
 */
#include "presentation/game/systems/main_camera_renderer_command.h"

#include <cstdint>
#include <string>

#include "data/load/qor_map_manager.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {
// Stands for a table whose "rendererId" is not an integer; no renderer has it.
constexpr std::int32_t kUnreadableId = -1;
}  // namespace

void ScriptCommand_MainCameraRenderer::DoRun(lua_State*) {
    const engine::Handle<engine::Camera> camera = engine::Camera::main();
    engine::Handle<engine::CameraRenderData> data =
        camera ? camera->gameObject().GetComponent<engine::CameraRenderData>() : nullptr;
    if (!data) {
        engine::LogError("mainCameraRenderer: there is no main camera with render data; nothing changed");
        return;
    }
    // Has to come before the range check: -1 is not >= the count, so it would pass there and be
    // stored as the renderer index.
    if (rendererId_ == kUnreadableId) {
        engine::LogError("mainCameraRenderer: the command's rendererId is missing or not a number; nothing changed");
        return;
    }
    const int count = engine::RenderPipelineSettings::current().rendererCount;
    // Ids run from 0 to count - 1: with 4 renderers, id 4 is refused.
    if (rendererId_ >= count) {
        engine::LogError("mainCameraRenderer: no renderer has the id " + std::to_string(rendererId_) +
                         " (the pipeline has " + std::to_string(count) + "); nothing changed");
        return;
    }
    using Option = engine::CameraOverrideOption;
    const bool noMap = rendererId_ == kNoMapRenderer;
    data->rendererIndex = rendererId_;
    // Written for both cases, so going from renderer 4 to another turns these back on.
    data->renderShadows = !noMap;
    data->renderPostProcessing = !noMap;
    data->requiresDepthOption = noMap ? Option::Off : Option::UsePipelineSettings;
    data->requiresColorOption = noMap ? Option::Off : Option::UsePipelineSettings;
    QorMapManager::isStopMainCameraRender = noMap;
}

QorScriptCommand<>* ScriptCommandCreator_MainCameraRenderer::ThreadedCreateCommand(lua_State* lua,
                                                                                   QorScriptedUnityObjectManager*) {
    QorLuaStackCheck check(lua);
    std::int32_t id = kUnreadableId;
    if (QorLuaLib::lua_getfield(lua, -1, "rendererId") == QorLuaLib::LUA_TNUMBER) {
        int isInteger = 0;
        const std::int64_t value = QorLuaLib::lua_tointegerx(lua, -1, &isInteger);
        // Checked in 64 bits before narrowing: 4294967300 would otherwise be cut to 4.
        if (isInteger != 0 && value >= 0 && value <= INT32_MAX) id = static_cast<std::int32_t>(value);
    }
    QorLuaLib::lua_pop(lua, 1);
    return QorScriptCommandManager::CreateCommand<ScriptCommand_MainCameraRenderer>()->Initialize(id);
}

}  // namespace qor
