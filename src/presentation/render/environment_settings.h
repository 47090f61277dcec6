#pragma once
// The game's environment volume settings and the pass that writes them, with the
// main camera's rotation for skeleton meshes, as global shader values early in
// every camera render. Each setting's Execute writes its globals into the pass's
// command list.
#include <memory>
#include <vector>

#include "platform/engine/render/render_pipeline.h"
#include "platform/engine/render/volume.h"

namespace qor {

enum class FogMode : int { Linear = 0, Screen = 1 };
enum class EnvironmentLightingMode : int { Color = 0 };

// "Environment/Fog"
class Fog final : public engine::VolumeComponent {
public:
    engine::BoolParameter enabled{false};
    engine::ColorParameter color{engine::Color{0.0f, 0.0f, 0.0f, 1.0f}};
    engine::VolumeParameter<FogMode> mode{FogMode::Linear};
    engine::FloatParameter power = engine::MinFloatParameter(1.0f, 0.0f);
    engine::FloatParameter brightness{1.0f};
    engine::FloatParameter distanceFactor{1.0f};
    engine::FloatParameter start{0.0f};
    engine::FloatParameter end{100.0f};

    engine::VolumeParameterList parameters() override {
        return {&enabled, &color, &mode, &power, &brightness, &distanceFactor, &start, &end};
    }
    std::unique_ptr<engine::VolumeComponent> Clone() const override { return std::make_unique<Fog>(*this); }
    void Execute(engine::CommandBuffer& cmd, const engine::RenderingData& data) const;
};

// "Environment/Environment Light"
class EnvironmentLighting final : public engine::VolumeComponent {
public:
    // Carried, not applied.
    engine::VolumeParameter<EnvironmentLightingMode> mode{EnvironmentLightingMode::Color};
    engine::ColorParameter color{engine::Color{0.5f, 0.5f, 0.5f, 1.0f}};
    engine::FloatParameter lightBlendOpacity = engine::ClampedFloatParameter(0.5f, 0.0f, 1.0f);

    engine::VolumeParameterList parameters() override { return {&mode, &color, &lightBlendOpacity}; }
    std::unique_ptr<engine::VolumeComponent> Clone() const override {
        return std::make_unique<EnvironmentLighting>(*this);
    }
    void Execute(engine::CommandBuffer& cmd, const engine::RenderingData& data) const;
    // The main light's colour as set on the light; (0, 0, 0, 1) without one.
    static engine::Color GetMainLightColor(const engine::RenderingData& data);
};

// "Environment/Scene Tinter"
class SceneTinter final : public engine::VolumeComponent {
public:
    engine::ColorParameter tint{engine::Color{1.0f, 1.0f, 1.0f, 1.0f}};

    engine::VolumeParameterList parameters() override { return {&tint}; }
    std::unique_ptr<engine::VolumeComponent> Clone() const override { return std::make_unique<SceneTinter>(*this); }
    void Execute(engine::CommandBuffer& cmd, const engine::RenderingData& data) const;
};

// "Environment/Dodge Volume"; every override is on by default.
class DodgeBlur final : public engine::VolumeComponent {
public:
    static constexpr const char* kKeyword = "_ENABLE_DODGE_EFFECT";
    engine::BoolParameter enable{false, true};
    engine::Vector2Parameter direction{engine::Vector2{}, true};
    engine::FloatParameter ratio = engine::MaxFloatParameter(0.0f, 1.0f, true);
    engine::FloatParameter sampleDistance{0.0f, true};
    engine::FloatParameter blurStrength{0.0f, true};
    engine::FloatParameter blurPower{0.0f, true};
    engine::FloatParameter blurOffset{0.0f, true};

    engine::VolumeParameterList parameters() override {
        return {&enable, &direction, &ratio, &sampleDistance, &blurStrength, &blurPower, &blurOffset};
    }
    std::unique_ptr<engine::VolumeComponent> Clone() const override { return std::make_unique<DodgeBlur>(*this); }
    void Execute(engine::CommandBuffer& cmd, const engine::RenderingData& data) const;
};

class EnvironmentFeaturePass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kCommandBufferName = "Environment";
    EnvironmentFeaturePass() { renderPassEvent = engine::RenderPassEvent::BeforeRenderingPrePasses; }
    // The skeleton matrices are the identity without a main camera or outside play.
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) override;
};

class EnvironmentFeature final : public engine::ScriptableRendererFeature {
public:
    void Create() override { pass_ = std::make_unique<EnvironmentFeaturePass>(); }
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) override {
        if (pass_) renderer.EnqueuePass(pass_.get());
    }
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<EnvironmentFeaturePass> pass_;
};

}  // namespace qor
