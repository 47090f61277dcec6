#pragma once
// Interface aids without script binding:
// - the billboard turns its object the way a camera faces (the interface, main
//   or world-interface camera), late in every frame;
// - the clip follows a target rectangle: its canvas renderer clips to the
//   target's rectangle in the coordinates of the target's nearest nested canvas,
//   recomputed only when the target has moved.
#include <memory>

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

template <typename T>
struct QorReflect;

enum class BillboardCameraType : int { UI = 0, Main = 1, WorldUI = 2 };

class Billboard final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Billboard>(*this); }
    BillboardCameraType cameraType = BillboardCameraType::UI;
    const engine::Handle<engine::Camera>& camera() const { return camera_; }
    // What the late update does.
    void Face();

protected:
    void OnCreated() override;
    void OnLateUpdate() override { Face(); }

private:
    engine::Handle<engine::Camera> camera_;
};

class ClipRectToTarget final : public engine::Behaviour {
    friend struct QorReflect<ClipRectToTarget>;

public:
    ClipRectToTarget() = default;
    ClipRectToTarget(const ClipRectToTarget& other) : Behaviour(other), target_(other.target_) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ClipRectToTarget>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(target_); }

    const engine::Handle<engine::RectTransform>& Target() const { return target_; }
    void SetTarget(const engine::Handle<engine::RectTransform>& target);
    void SetTargetClippingRect();
    // Clip rectangles set since creation.
    int clipCount() const { return clips_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    engine::Vector2 TargetPosition() const;

    engine::Handle<engine::RectTransform> target_;
    engine::Handle<engine::CanvasRenderer> renderer_;
    engine::Vector2 last_, current_;
    int clips_ = 0;
};

}  // namespace qor
