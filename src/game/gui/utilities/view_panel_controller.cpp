/*
 * Finds the video player on first need and hangs a logging listener on it between enabling and
 * disabling.
 */
#include "game/gui/utilities/view_panel_controller.h"

#include <string>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/media/video_player.h"

namespace qor {

media::VideoPlayer* ViewPanelController::player() {
    // An empty handle is looked up again at each call, so a player added later is still found.
    if (!player_) player_ = gameObject().GetComponent<media::VideoPlayer>();
    return player_.get();
}

void ViewPanelController::OnEnabled() {
    media::VideoPlayer* p = player();
    if (p == nullptr) return;
    // Captures the player and not `this`.
    p->AddListener([p](media::VideoPlayerEventKind kind, media::VideoPlayerError error) {
        engine::Log("Media Event: " + p->gameObject().name() + " - " + media::VideoPlayerEventKindName(kind) + " - " +
                    media::VideoPlayerErrorName(error));
    });
}

void ViewPanelController::OnDisabled() {
    if (media::VideoPlayer* p = player()) p->RemoveAllListeners();
}

}  // namespace qor
