#pragma once
// Render quality presets: named choices of the engine's quality levels, shipped
// as the resource "RenderQualitySettings" ({"presets": [{"name": "Low",
// "renderQualityLevel": 0}, ...]}), and a scene behaviour that maps the level in
// force to another while its object lives. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor {

// The engine's quality level indices.
enum class RenderQualityLevel : std::int32_t { Low = 0, Medium = 1, High = 2 };

class RenderQualitySettings final : public engine::DataAsset {
public:
    static constexpr const char* kResourceName = "RenderQualitySettings";

    struct RenderQualityPreset {
        std::string name;
        RenderQualityLevel renderQualityLevel = RenderQualityLevel::High;
    };

    using engine::DataAsset::DataAsset;

    std::vector<RenderQualityPreset> presets;
    // The level last set through a preset; -1 until known.
    int currentQualityLevel = -1;

    // The settings of the program, or none before Load; valid until the next Load.
    static inline engine::Handle<RenderQualitySettings> instance;

    // Loads the resource into `instance`. A missing or damaged resource logs one
    // error and leaves settings without presets, so presets change nothing.
    static void Load();

    // The level in force: currentQualityLevel, read from the engine the first time.
    int GetQualityLevel();
    // The first preset of that name (exact comparison); no match changes nothing.
    void SetPreset(const std::string& name);
    void SetPreset(const RenderQualityPreset& preset);

    // Throws FormatError naming what is wrong.
    void Read(std::span<const std::uint8_t> bytes) override;
};

// While its object lives, the level in force i is replaced by levelGroup[i]; the
// level in force before is restored when the object is destroyed, even over a
// preset chosen meanwhile.
class RenderQualityReplace final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<RenderQualityReplace>(*this); }

    std::vector<int> levelGroup{0, 1, 2};
    int lastLevel = -1;

protected:
    // A level with no entry in levelGroup is kept, with one error.
    void OnEnabled() override;
    void OnDestroyed() override;
};

}  // namespace qor

QOR_DEF(qor::RenderQualitySettings::RenderQualityPreset, "RenderQualityPreset", void, QOR_FIELD(name),
        QOR_FIELD(renderQualityLevel, qor::mark::Range{0, 2, "0, 1 or 2"}));
QOR_DEF(qor::RenderQualitySettings, "RenderQualitySettings", void, QOR_FIELD(presets));
