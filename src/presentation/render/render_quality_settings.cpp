#include "presentation/render/render_quality_settings.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/quality_settings.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

using json = nlohmann::json;

[[noreturn]] void Damaged(const std::string& what) {
    throw engine::StoredFormatError(std::string(RenderQualitySettings::kResourceName) + ": " + what);
}

}  // namespace

void RenderQualitySettings::Read(std::span<const std::uint8_t> bytes) {
    const json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Damaged("not a JSON object");
    std::vector<RenderQualityPreset> read;
    if (root.contains("presets")) {
        const json& list = root.at("presets");
        if (!list.is_array()) Damaged("\"presets\" is not a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string at = "presets[" + std::to_string(i) + "]";
            if (!entry.is_object()) Damaged(at + " is not an object");
            RenderQualityPreset preset;
            if (entry.contains("name")) {
                if (!entry.at("name").is_string()) Damaged(at + ".name is not a string");
                preset.name = entry.at("name").get<std::string>();
            }
            if (entry.contains("renderQualityLevel")) {
                const json& level = entry.at("renderQualityLevel");
                if (!level.is_number_integer() || level.get<std::int64_t>() < 0 || level.get<std::int64_t>() > 2) {
                    Damaged(at + ".renderQualityLevel is not 0, 1 or 2");
                }
                preset.renderQualityLevel = static_cast<RenderQualityLevel>(level.get<int>());
            }
            read.push_back(std::move(preset));
        }
    }
    presets = std::move(read);
}

void RenderQualitySettings::Load() {
    engine::Handle<RenderQualitySettings> loaded;
    try {
        engine::Resources* resources = engine::Resources::current();
        if (resources != nullptr) loaded = resources->Load<RenderQualitySettings>(kResourceName);
        if (!loaded) engine::LogError("There is no resource 'RenderQualitySettings'; no quality preset can be chosen");
    } catch (const std::exception& e) {
        engine::LogError(std::string("The resource 'RenderQualitySettings' cannot be read; no quality preset can be "
                                     "chosen: ") +
                         e.what());
    }
    instance = loaded ? loaded : engine::Handle<RenderQualitySettings>::Make(kResourceName);
}

int RenderQualitySettings::GetQualityLevel() {
    if (currentQualityLevel == -1) currentQualityLevel = engine::QualitySettings::GetQualityLevel();
    return currentQualityLevel;
}

void RenderQualitySettings::SetPreset(const std::string& name) {
    for (const RenderQualityPreset& preset : presets) {
        if (preset.name == name) {
            SetPreset(preset);
            return;
        }
    }
}

void RenderQualitySettings::SetPreset(const RenderQualityPreset& preset) {
    currentQualityLevel = static_cast<int>(preset.renderQualityLevel);
    engine::QualitySettings::SetQualityLevel(currentQualityLevel);
}

void RenderQualityReplace::OnEnabled() {
    RenderQualitySettings* settings = RenderQualitySettings::instance.get();
    lastLevel = settings != nullptr ? settings->GetQualityLevel() : engine::QualitySettings::GetQualityLevel();
    if (lastLevel < 0 || lastLevel >= static_cast<int>(levelGroup.size())) {
        engine::LogError("RenderQualityReplace on '" + gameObject().name() + "' has no level for " +
                         std::to_string(lastLevel) + "; the level is kept");
        return;
    }
    engine::QualitySettings::SetQualityLevel(levelGroup[static_cast<std::size_t>(lastLevel)]);
}

void RenderQualityReplace::OnDestroyed() {
    if (lastLevel >= 0) engine::QualitySettings::SetQualityLevel(lastLevel);
}

}  // namespace qor
