/*
 * Offers three scene settings as plain functions and lists them in a table for the console. Each
 * function looks up its target at the time of the call and does nothing when it is absent.
 */
#include "presentation/game/systems/scene_console_commands.h"

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

void SetTargetFrameRate(int frameRate) {
    if (engine::HostLoop* loop = engine::HostLoop::instance()) loop->time().SetTargetFrameRate(frameRate);
}

void SetSceneObjectActive(const std::string& objectName, bool active) {
    for (engine::Scene* scene : engine::Scene::loaded()) {
        // The search stops at the first scene with a match, so an object of the same name in a
        // later scene stays untouched.
        if (engine::Handle<engine::GameObject> found = scene->Find(objectName)) {
            found->SetActive(active);
            return;
        }
    }
}

void SetPostProcessingActive(bool active) {
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    if (engine::Handle<engine::CameraRenderData> data = camera->gameObject().GetComponent<engine::CameraRenderData>()) {
        data->renderPostProcessing = active;
    }
}

namespace {

// Static storage, because the span handed out below points straight at it. Argument names follow
// the parameter order.
const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&SetTargetFrameRate>("SetTargetFrameRate", "", "frameRate"),
    QorConsoleCommand::Of<&SetSceneObjectActive>("SetSceneObjectActive", "", "objectName", "active"),
    QorConsoleCommand::Of<&SetPostProcessingActive>("SetPostProcessingActive", "", "active"),
};

}  // namespace

std::span<const QorConsoleCommand> SceneConsoleCommands() { return kCommands; }

}  // namespace qor
