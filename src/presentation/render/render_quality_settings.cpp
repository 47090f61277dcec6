/*
 * Reads the quality presets, applies a chosen one to the engine, and lets a scene object swap the
 * level while it lives. Load fills the static `instance`, which RenderQualityReplace consults for
 * the level in force before falling back to the engine. The remembered level and the engine's
 * level are separate: SetPreset writes both, a replacement only the engine's.
 */
#include "presentation/render/render_quality_settings.h"

#include <exception>

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/base/quality_settings.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void RenderQualitySettings::Read(std::span<const std::uint8_t> bytes) {
    // All refusals below end here, so callers see one exception type whose text starts with the
    // resource name.
    const auto damaged = [](const std::string& what) { throw FormatError(std::string(kResourceName) + ": " + what); };
    QorJsonRules rules;
    rules.refuse = [&damaged](const QorJsonRefusal& r) {
        damaged(r.path == "presets" ? "\"presets\" is not a list" : r.path + " is not " + r.words);
    };
    rules.notJson = [&damaged] { damaged("not a JSON object"); };
    rules.notObject = rules.notJson;
    // Unknown keys are accepted, so extra entries do not make the resource unreadable.
    rules.unknownRefused = false;
    QorReadJson(bytes, *this, rules);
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
    // After Load the instance is set even on failure; an empty one has no presets, so SetPreset by
    // name finds no match.
    instance = loaded ? loaded : engine::Handle<RenderQualitySettings>::Make(kResourceName);
}

int RenderQualitySettings::GetQualityLevel() {
    // Asked once and then remembered; level changes made directly on the engine are not seen here
    // afterwards.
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
    // Guards the index below. With levelGroup {0, 0, 1}, level 2 becomes 1, while level 3 is out
    // of range and stays.
    if (lastLevel < 0 || lastLevel >= static_cast<int>(levelGroup.size())) {
        engine::LogError("RenderQualityReplace on '" + gameObject().name() + "' has no level for " +
                         std::to_string(lastLevel) + "; the level is kept");
        return;
    }
    // Goes to the engine alone, so the settings still report the level from before.
    engine::QualitySettings::SetQualityLevel(levelGroup[static_cast<std::size_t>(lastLevel)]);
}

void RenderQualityReplace::OnDestroyed() {
    // Still -1 if the behaviour was never enabled, and then there is nothing to restore.
    if (lastLevel >= 0) engine::QualitySettings::SetQualityLevel(lastLevel);
}

namespace {

const int kProcessState = engine::ProcessState::Register([] { RenderQualitySettings::instance = nullptr; });

}  // namespace

}  // namespace qor
