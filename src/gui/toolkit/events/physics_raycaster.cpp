#include "gui/toolkit/events/physics_raycaster.h"

#include "platform/engine/core/game_object.h"

namespace qor {

const engine::Camera* PhysicsRaycaster::eventCamera() const {
    if (m_EventCamera) return m_EventCamera.get();
    return gameObject().GetComponent<engine::Camera>().get();
}

int PhysicsRaycaster::finalEventMask() const {
    const engine::Camera* camera = eventCamera();
    return camera != nullptr ? camera->cullingMask & m_EventMask : kNoEventMaskSet;
}

// Hits come from the engine's 3-D and 2-D ray queries (ReflectionMethodsCache),
// which the headless engine lacks: nothing is appended.
void PhysicsRaycaster::Raycast(PointerEventData&, std::vector<RaycastResult>&) {}

void Physics2DRaycaster::Raycast(PointerEventData&, std::vector<RaycastResult>&) {}

}  // namespace qor
