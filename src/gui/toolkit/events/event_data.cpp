/*
 * Implements the event records' links to the event system and to the cameras. Selection and
 * current module are read from the event system on demand, so a record shows their present state
 * and not that of its creation. Pointer records choose a camera through the raycaster that made
 * the hit, with the GUI camera service as fallback.
 */
#include "gui/toolkit/events/event_data.h"

#include <sstream>

#include "foundation/util/qor_service.h"
#include "gui/toolkit/events/base_raycaster.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

BaseInputModule* BaseEventData::currentInputModule() const {
    return m_EventSystem != nullptr ? m_EventSystem->currentInputModule() : nullptr;
}

GameObjectRef BaseEventData::selectedObject() const {
    return m_EventSystem != nullptr ? m_EventSystem->currentSelectedGameObject() : nullptr;
}

// Passes this record on, so the deselect and select handlers receive it as their event data.
// Without an event system the call does nothing.
void BaseEventData::SetSelectedObject(const GameObjectRef& value) {
    if (m_EventSystem != nullptr) m_EventSystem->SetSelectedGameObject(value, *this);
}

// Both parts are needed: ToString reads through the two handles and relies on this check.
bool RaycastResult::isValid() const { return module && gameObject; }

void RaycastResult::Clear() { *this = RaycastResult{}; }

namespace {
std::string Str(const engine::Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}
}  // namespace

std::string RaycastResult::ToString() const {
    if (!isValid()) return {};
    std::ostringstream s;
    s << "Name: " << gameObject->name() << "\nmodule: " << module->name() << "\ndistance: " << distance
      << "\nindex: " << index << "\ndepth: " << depth << "\nworldNormal: " << Str(worldNormal)
      << "\nworldPosition: " << Str(worldPosition) << "\nscreenPosition: (" << screenPosition.x << ", "
      << screenPosition.y << ")"
      << "\nmodule.sortOrderPriority: " << module->sortOrderPriority()
      << "\nmodule.renderOrderPriority: " << module->renderOrderPriority() << "\nsortingLayer: " << sortingLayer
      << "\nsortingOrder: " << sortingOrder;
    return s.str();
}

PointerEventData::PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

// Pressing A and then B leaves A in lastPress. Setting B again returns early, otherwise B would
// replace A there. Setting null afterwards moves B into lastPress.
void PointerEventData::SetPointerPress(const GameObjectRef& value) {
    if (m_PointerPress == value) return;
    lastPress = m_PointerPress;
    m_PointerPress = value;
}

const engine::Camera* PointerEventData::defaultUICamera() {
    engine::Handle<engine::Camera> camera;
    if (!QorService<IQorGuiCameraSource>::use().GetGuiCamera(camera)) {
        // Conversions then work as for an overlay canvas.
        engine::LogWarning("defaultUICamera: no game run with a GUI manager; pointer events use no camera.");
        return nullptr;
    }
    return camera.get();
}

// The fallback applies only when the hit has no module. A module whose own camera is null yields
// null, not the GUI camera.
const engine::Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m != nullptr ? m->eventCamera() : defaultUICamera();
}

// Same rule as enterEventCamera, but for the raycast stored at press time, so it does not follow
// the pointer's current hit.
const engine::Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* m = pointerPressRaycast.module.get();
    return m != nullptr ? m->eventCamera() : defaultUICamera();
}

}  // namespace qor
