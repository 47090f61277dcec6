#pragma once
// Raycasters against the engine's 3-D and 2-D colliders, seen through a camera
// on their object. The headless engine has no engine physics (the game's own
// fixed-point physics is not the engine's), so they find nothing; their
// camera and mask follow the engine's rules.
#include <memory>
#include <vector>

#include "gui/toolkit/events/base_raycaster.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

template <class T>
struct QorReflect;

class PhysicsRaycaster : public BaseRaycaster {
    friend struct QorReflect<PhysicsRaycaster>;

public:
    static constexpr int kNoEventMaskSet = -1;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<PhysicsRaycaster>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(m_EventCamera); }

    // The camera set, or the one on the raycaster's object; null without one.
    const engine::Camera* eventCamera() const override;
    int eventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }
    // The camera's culling mask AND the event mask; -1 without a camera.
    int finalEventMask() const;
    // 0: every hit; otherwise at most that many.
    int maxRayIntersections() const { return m_MaxRayIntersections; }
    void SetMaxRayIntersections(int n) { m_MaxRayIntersections = n; }
    void SetEventCamera(const engine::Handle<engine::Camera>& camera) { m_EventCamera = camera; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;

private:
    engine::Handle<engine::Camera> m_EventCamera;
    int m_EventMask = kNoEventMaskSet;
    int m_MaxRayIntersections = 0;
};

class Physics2DRaycaster : public PhysicsRaycaster {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Physics2DRaycaster>(*this); }
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
};

}  // namespace qor
