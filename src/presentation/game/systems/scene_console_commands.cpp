#include "presentation/game/systems/scene_console_commands.h"

#include <cctype>
#include <charconv>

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

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
    return text.substr(begin, end - begin);
}

// "true" or "false" in any case.
bool ParseBool(const std::string& text, bool& value) {
    std::string lower;
    for (const char ch : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == "true" || lower == "false") {
        value = lower == "true";
        return true;
    }
    return false;
}

std::string TargetFrameRateCommand(const std::string& argument) {
    const std::string text = Trimmed(argument);
    int frameRate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frameRate);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return "Expected a frame rate, not '" + argument + "'.";
    }
    SetTargetFrameRate(frameRate);
    return {};
}

// The name is everything before the last word, which is the switch.
std::string SceneObjectActiveCommand(const std::string& argument) {
    const std::string text = Trimmed(argument);
    const std::size_t split = text.find_last_of(" \t");
    bool active = false;
    if (split == std::string::npos || !ParseBool(text.substr(split + 1), active)) {
        return "Expected an object name and true or false, not '" + argument + "'.";
    }
    SetSceneObjectActive(Trimmed(text.substr(0, split)), active);
    return {};
}

std::string PostProcessingActiveCommand(const std::string& argument) {
    bool active = false;
    if (!ParseBool(Trimmed(argument), active)) return "Expected true or false, not '" + argument + "'.";
    SetPostProcessingActive(active);
    return {};
}

const QorConsoleCommand kCommands[] = {
    {"SetTargetFrameRate", "", nullptr, &TargetFrameRateCommand},
    {"SetSceneObjectActive", "", nullptr, &SceneObjectActiveCommand},
    {"SetPostProcessingActive", "", nullptr, &PostProcessingActiveCommand},
};

}  // namespace

std::span<const QorConsoleCommand> SceneConsoleCommands() { return kCommands; }

}  // namespace qor
