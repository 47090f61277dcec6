#pragma once
// Raycasters find what lies under a pointer. Each enabled raycaster is listed
// once in RaycasterManager, in the order they were enabled.
#include <climits>
#include <vector>

#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/events/ui_behaviour.h"

namespace qor {

class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera hits are seen through, or null; valid while the camera lives.
    virtual const engine::Camera* eventCamera() const = 0;
    virtual int priority() const { return 0; }
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // The outermost raycaster among the object and its parents.
    const BaseRaycaster* rootRaycaster() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

namespace RaycasterManager {
void AddRaycaster(BaseRaycaster* raycaster);
void RemoveRaycasters(BaseRaycaster* raycaster);
// Valid until a raycaster is enabled or disabled.
const std::vector<BaseRaycaster*>& GetRaycasters();
}  // namespace RaycasterManager

}  // namespace qor
