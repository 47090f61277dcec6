/*
 * Gathers the environment settings into global shader values through one command list. The pass
 * writes the skeleton matrices, then asks the volume manager for the blended state of each setting
 * and lets it append its own globals, and submits the list once at the end. The settings write
 * separate names, so none depends on another having run first.
 */
#include "presentation/render/environment_settings.h"

#include <algorithm>

#include "platform/engine/base/application.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

// Converts the three colour channels only; alpha is not a colour and passes through.
engine::Color ToLinear(const engine::Color& c) {
    return {engine::GammaToLinearSpace(c.r), engine::GammaToLinearSpace(c.g), engine::GammaToLinearSpace(c.b), c.a};
}

}  // namespace

void Fog::Execute(engine::CommandBuffer& cmd, const engine::RenderingData&) const {
    // The two choices travel as numbers: x is 1 when fog is enabled, y is 1 for Linear and 0 for
    // Screen.
    cmd.SetGlobalVector("vexa_FogMode", {enabled.value() ? 1.0f : 0.0f, mode.value() == FogMode::Linear ? 1.0f : 0.0f,
                                         brightness.value(), distanceFactor.value()});
    cmd.SetGlobalColor("vexa_FogColor", ToLinear(color.value()));
    const float s = start.value();
    // Keeps the end at least 0.01 past the start, so the fog range is never empty or reversed: a
    // start of 50 with an end of 20 sends 50.01.
    const float e = end.value() > s + 0.01f ? end.value() : s + 0.01f;
    // The power parameter may be 0, so it is raised to at least 0.01 here.
    cmd.SetGlobalVector("vexa_FogParams", {std::max(power.value(), 0.01f), s, e, 0.0f});
}

engine::Color EnvironmentLighting::GetMainLightColor(const engine::RenderingData& data) {
    if (data.mainLight == nullptr) return {0.0f, 0.0f, 0.0f, 1.0f};
    return data.mainLight->color;
}

void EnvironmentLighting::Execute(engine::CommandBuffer& cmd, const engine::RenderingData& data) const {
    cmd.SetGlobalColor("vexa_MainLightColor", GetMainLightColor(data));
    cmd.SetGlobalColor("vexa_AmbientColor", color.value());
    cmd.SetGlobalFloat("vexa_LightBlendOpacity", lightBlendOpacity.value());
    // The ambient colour goes to the engine's render settings as well as to the shader global.
    // This call takes effect at once, not when the command list runs.
    engine::RenderSettings::SetAmbientSkyColor(color.value());
}

void SceneTinter::Execute(engine::CommandBuffer& cmd, const engine::RenderingData&) const {
    cmd.SetGlobalColor("vexa_SceneTintColor", ToLinear(tint.value()));
}

void DodgeBlur::Execute(engine::CommandBuffer& cmd, const engine::RenderingData&) const {
    // Switching the keyword off is enough to disable the effect; the other dodge globals keep
    // their last values. It has to be done on every run, because a keyword stays on until it is
    // disabled.
    if (!enable.value()) {
        cmd.DisableShaderKeyword(kKeyword);
        return;
    }
    cmd.EnableShaderKeyword(kKeyword);
    const engine::Vector2 d = direction.value();
    cmd.SetGlobalVector("vexa_DodgeDirection", {d.x, d.y, 0.0f, 0.0f});
    cmd.SetGlobalFloat("vexa_DodgeBlurStrength", blurStrength.value());
    cmd.SetGlobalFloat("vexa_DodgeBlurPower", blurPower.value());
    cmd.SetGlobalFloat("vexa_DodgeBlurOffset", blurOffset.value());
    cmd.SetGlobalFloat("vexa_DodgeRatio", ratio.value());
    cmd.SetGlobalFloat("vexa_DodgeSampleDistance", sampleDistance.value());
}

void EnvironmentFeaturePass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) {
    engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(kCommandBufferName);
    engine::Matrix4x4 rotation = engine::Matrix4x4::identity();
    engine::Matrix4x4 reverse = engine::Matrix4x4::identity();
    const engine::Handle<engine::Camera> mainCamera = engine::Camera::main();
    if (mainCamera && engine::Application::isPlaying()) {
        const engine::Vector3 e = engine::EulerAngles(mainCamera->transform().rotation());
        rotation = engine::Matrix4x4::Rotate(engine::Euler(e.x, e.y, e.z));
        // Only the yaw is negated: a camera at pitch 10, yaw 30 gives a reverse of pitch 10, yaw
        // -30. It is therefore not the inverse of the first matrix in general.
        reverse = engine::Matrix4x4::Rotate(engine::Euler(e.x, -e.y, e.z));
    }
    // Written even when they are the identity, so matrices from an earlier render do not linger.
    cmd->SetGlobalMatrix("vexa_SkeletonRotationMatrix", rotation);
    cmd->SetGlobalMatrix("vexa_SkeletonReverseRotationMatrix", reverse);
    engine::VolumeManager::Blended<Fog>().Execute(*cmd, renderingData);
    engine::VolumeManager::Blended<EnvironmentLighting>().Execute(*cmd, renderingData);
    engine::VolumeManager::Blended<SceneTinter>().Execute(*cmd, renderingData);
    engine::VolumeManager::Blended<DodgeBlur>().Execute(*cmd, renderingData);
    context.ExecuteCommandBuffer(*cmd);
    // Returned only after execution, since the pool may hand the same buffer to another user.
    engine::CommandBufferPool::Release(cmd);
}

}  // namespace qor
