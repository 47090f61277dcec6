#pragma once
// PlanarReflections: a reflective plane's own disabled camera renders the
// mirrored scene into "_ReflectionMap" at the start of the main camera's render,
// with the near plane on the mirror, at 0.3 of the camera's size.
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "platform/engine/render/render_targets.h"

namespace qor {

class PlanarReflections final : public engine::Behaviour {
public:
    static constexpr const char* kKeyword = "VEXA_REFLECTION_PASS";
    static constexpr const char* kTextureName = "_ReflectionMap";
    // Which renderer draws the reflection.
    static constexpr int kRendererIndex = 2;

    // A copy has the designer's settings and makes its own camera and map.
    std::shared_ptr<engine::Component> Clone() const override;

    float offset = 0.01f;
    int layerMask = -1;
    // Replaced by 0.3 whenever the texture description is computed.
    float renderScale = 0.5f;

    // The pipeline's planar-reflection switch.
    static bool IsEnable();
    // 0.3 of the camera's pixel size, at least 4 x 4, default colour, 32-bit depth.
    engine::RenderTextureDescriptor GetDescriptor(const engine::Camera& camera);
    // Mirrors about the plane through position + offset * forward, normal forward.
    engine::Matrix4x4 GetReflectionMatrix() const;
    // The mirror plane in the camera's space; the world z axis, not the normal,
    // takes the 0.1 step.
    engine::Vector4 GetReflectionPlane(const engine::Camera& camera) const;
    void InitializeCamera();
    // At once outside play, at the end of the frame in play; nothing for none.
    static void SafeDestroyObject(const engine::Handle<engine::Object>& object);

    const engine::RTHandlePtr& reflectionMap() const { return renderTexture_; }
    const engine::Handle<engine::Camera>& reflectionCamera() const { return reflectionCamera_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BeginCameraRendering(engine::ScriptableRenderContext& context, engine::Camera& camera);
    void ReleaseMap();

    engine::Handle<engine::Camera> reflectionCamera_;
    engine::Handle<engine::CameraRenderData> cameraData_;
    engine::RTHandlePtr renderTexture_;
    engine::RenderTextureDescriptor previousDescriptor_;
    int subscription_ = 0;
};

}  // namespace qor
