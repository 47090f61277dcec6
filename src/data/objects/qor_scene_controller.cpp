/*
 * Keeps a list of controllers between their creation and destruction, and sets one time scale as
 * simulation speed on the particle systems they list.
 */
#include "data/objects/qor_scene_controller.h"

#include <algorithm>

namespace qor {

std::vector<QorSceneController*>& QorSceneController::Controllers() {
    // Made on first use, so the list exists whenever the first controller registers.
    static std::vector<QorSceneController*> controllers;
    return controllers;
}

void QorSceneController::OnCreated() { Controllers().push_back(this); }

void QorSceneController::OnDestroyed() { std::erase(Controllers(), this); }

void QorSceneController::SetTimeScale(fix scale) {
    for (const auto& ps : particalSystems) {
        // The scale replaces the earlier speed, so repeated calls do not add up.
        if (ps) ps->simulationSpeed = scale.AsFloat();
    }
}

void QorSceneController::SetGlobaleTimeScale(fix scale) {
    // A copy: a controller may end while the scale is applied.
    const std::vector<QorSceneController*> live = Controllers();
    for (QorSceneController* c : live) c->SetTimeScale(scale);
}

}  // namespace qor
