#pragma once
// VexaMoviePlayer: plays one movie file of the downloaded content when its object
// starts, on its scene surface controller or else its interface controller; the
// interface movie is sized to the movie's aspect ratio once the movie is ready.
// The path names a file inside the downloaded-content folder by the asset
// library's name rule: a path that could leave the folder is refused with an
// error and nothing plays.
#include <memory>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/media/movie_player.h"

namespace qor {

class VexaMoviePlayer final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<VexaMoviePlayer>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<media::MovieController> controller;
    engine::Handle<media::MovieControllerUI> controllerUI;
    std::string path;

    // The binder of the last start; null before.
    const media::MovieFileBinder* binder() const { return binder_.get(); }

protected:
    void OnStart() override;

private:
    void OnStatus(media::MoviePlayer& player, media::MovieStatus status);

    std::shared_ptr<media::MovieFileBinder> binder_;
};

}  // namespace qor
