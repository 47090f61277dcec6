/*
 * Keeps the process-wide list of enabled raycasters that EventSystem::RaycastAll goes through.
 * Raycasters add themselves when enabled and remove themselves when disabled; the list holds plain
 * pointers and owns nothing.
 */
#include "gui/toolkit/events/base_raycaster.h"

#include <algorithm>

#include "platform/engine/core/transform.h"

namespace qor {

namespace {
std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> s_Raycasters;
    return s_Raycasters;
}
}  // namespace

// Climbs to the top without stopping at the first hit, so the last raycaster found wins; with none
// above, the result is this one.
const BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    const BaseRaycaster* root = this;
    for (const engine::Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto r = t->gameObject().GetComponent<BaseRaycaster>()) root = r.get();
    }
    return root;
}

void BaseRaycaster::OnEnabled() { RaycasterManager::AddRaycaster(this); }
void BaseRaycaster::OnDisabled() { RaycasterManager::RemoveRaycasters(this); }

namespace RaycasterManager {

void AddRaycaster(BaseRaycaster* raycaster) {
    auto& list = Raycasters();
    // The search keeps a raycaster from being listed twice, which would append its hits twice.
    if (std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void RemoveRaycasters(BaseRaycaster* raycaster) { std::erase(Raycasters(), raycaster); }

const std::vector<BaseRaycaster*>& GetRaycasters() { return Raycasters(); }

}  // namespace RaycasterManager

}  // namespace qor
