/*
 * Adds the game object's address to the touch host's list at creation and removes it at
 * destruction, looking the host up afresh both times.
 */
#include "game/gui/gesture_force_passthrough.h"

#include "platform/engine/core/game_object.h"
#include "platform/touch_gestures/touch_host.h"

namespace qor {

void GestureForcePassthrough::OnCreated() {
    if (touch::TouchHost* host = touch::TouchHost::instance()) host->AddPassThrough(&gameObject());
}

void GestureForcePassthrough::OnDestroyed() {
    if (touch::TouchHost* host = touch::TouchHost::instance()) host->RemovePassThrough(&gameObject());
}

}  // namespace qor
