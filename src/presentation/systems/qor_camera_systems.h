#pragma once
// The systems between the scripts' view of the screen and the engine: camera comps
// bind one of the scene's three cameras and drive it every render step; the
// screen and build information are reported to the scripts; the colour
// adjustments set the scene volume's saturation; a layer override moves an
// entity's engine objects to another engine layer while it exists.
#include <string>

#include "ecs/base_components.h"
#include "ecs/system.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/systems/qor_presentation_log.h"
#include "services/channel/qor_channel_id.h"

namespace qor {

class QorCameraUtil {
public:
    static constexpr const char* kUICameraTag = "UICamera";
    static constexpr const char* kWorldUICameraTag = "WorldUICamera";

    // The scene's cameras, none until the start system runs.
    static engine::Handle<engine::Camera> mainCamera;
    static engine::Handle<engine::Camera> uiCamera;
    static engine::Handle<engine::Camera> worldCamera;

    // Binds comp.camera by comp.cameraType; another type leaves it unchanged.
    static void Initialize(QorEntity entity, QorUnityCameraComp& comp);
    // Unbinds for the three types; the scene camera itself stays.
    static void Destroy(QorEntity entity, QorUnityCameraComp& comp);
};

class QorColorAdjustmentsUpdateSystem final : public QorUpdateSystem {
public:
    // Without a volume profile manager nothing happens.
    void Update(QorFrameInfo* frame) override;
};

// (The name as the system spells it.)
class QorCameraPostProcessGrayQortorySystem final : public QorCompDestroySystem<QorColorAdjustmentsComp> {
public:
    void Destroy(QorEntity entity, QorColorAdjustmentsComp& comp) override;
};

class BuildInfoInitializeSystem final : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo* frame) override;
};

class QorCameraStartSystem final : public QorStartSystem {
public:
    void Start() override;
};

class QorCameraInitializeSystem final : public QorCompInitializeSystem<QorCameraComp> {
public:
    // A camera type that binds no scene camera: one error; the comp stays unbound.
    void Initialize(QorEntity entity, QorCameraComp& comp) override;
};

class QorCameraDestroySystem final : public QorCompDestroySystem<QorCameraComp> {
public:
    void Destroy(QorEntity entity, QorCameraComp& comp) override;
};

class QorUnityCameraDestroySystem final : public QorCompDestroySystem<QorUnityCameraComp> {
public:
    void Destroy(QorEntity entity, QorUnityCameraComp& comp) override;
};

class QorCameraUpdateSystem final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class QorLayerMaskOverrideCompInitializeSystem final : public QorCompInitializeSystem<QorLayerMaskOverrideComp> {
public:
    void Initialize(QorEntity entity, QorLayerMaskOverrideComp& comp) override;
};

class QorLayerMaskOverrideCompDestroySystem final : public QorCompDestroySystem<QorLayerMaskOverrideComp> {
public:
    // Restores only a layer that was recorded.
    void Destroy(QorEntity entity, QorLayerMaskOverrideComp& comp) override;
};

class QorLayerMaskOverrideCompRenderSystem final : public QorRenderSystem {
public:
    // A layer outside 0..31 logs one error and the objects keep theirs. An override
    // begun without a target records the old layer once a target appears.
    void Render() override;

private:
    QorPresentationLog log_;
};

class QorScreenUpdateSystem final : public QorPostUpdateSystem {
public:
    // The step's recorded screen; in a replay the engine's screen follows it.
    void PostUpdate(QorFrameInfo* frame) override;
};

}  // namespace qor
