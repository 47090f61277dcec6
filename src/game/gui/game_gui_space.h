#pragma once
// Where the game's controls meet the screen: the current run's interface
// camera (none: screen pixels are world units) and a component's rectangle.
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {

inline const engine::Camera* GameGuiCamera() {
    const QorGuiManager* manager = CurrentGuiManager();
    return manager ? manager->camera() : nullptr;
}

// Null for an object without one.
inline engine::RectTransform* GameGuiRectOf(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>().get();
}

}  // namespace qor
