/*
 * Starts a downloaded movie in two steps: OnStart checks the path, binds the folder and asks the
 * player to prepare, and OnStatus sizes the interface rectangle and starts playback once the
 * player reports Ready.
 */
#include "presentation/game/systems/vexa_movie_player.h"

#include "assets/files/zub_file_name.h"
#include "assets/files/zub_path_helper.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void VexaMoviePlayer::RemapReferences(const engine::ObjectRemap& remap) {
    remap(controller);
    remap(controllerUI);
}

void VexaMoviePlayer::OnStart() {
    if (!IsSafeZubFileName(path)) {
        QorLogger::Error({"QOR"}, "Unsafe movie path '" + path + "' on '" + gameObject().name() +
                                      "': it must name a file inside the downloaded content; no movie is played.");
        return;
    }
    // Kept as a member because SetFile receives only a raw pointer to it.
    binder_ = std::make_shared<media::MovieFileBinder>();
    binder_->BindDirectory(ZubPathHelper::GetDownloadedResourceBasePath());
    // The scene controller wins when both are set; with neither, nothing is played.
    media::MovieController* used = controller ? controller.get() : controllerUI.get();
    if (used == nullptr) return;
    media::MoviePlayer& player = used->player();
    // The player outlives a destroyed behaviour: the callback holds it weakly.
    std::weak_ptr<Object> self = weak_from_this();
    // Registered before SetFile and the preparation, so that a Ready status raised during either
    // is not missed.
    player.AddStatusCallback([self, &player](media::MovieStatus status) {
        auto alive = self.lock();
        if (alive && !alive->destroyed()) static_cast<VexaMoviePlayer&>(*alive).OnStatus(player, status);
    });
    player.SetFile(binder_.get(), path, media::MovieSetMode::New);
    player.PrepareForRendering();
}

void VexaMoviePlayer::OnStatus(media::MoviePlayer& player, media::MovieStatus status) {
    if (status != media::MovieStatus::Ready) return;
    // Keeps the rectangle's height and derives the width: a 1920 by 1080 movie in a rectangle 540
    // high gets a width of 960.
    if (media::MovieControllerUI* ui = controllerUI.get()) {
        // A movie reporting no height keeps the rectangle's width.
        if (engine::RectTransform* target = ui->target.get(); target != nullptr && player.movieHeight() != 0) {
            const float height = target->rect().height;
            target->SetSizeWithCurrentAnchors(
                engine::RectTransform::Axis::Horizontal,
                height * static_cast<float>(player.movieWidth()) / static_cast<float>(player.movieHeight()));
        }
    }
    player.Start();
}

}  // namespace qor
