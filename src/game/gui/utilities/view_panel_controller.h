#pragma once
// Writes every event of the video player on its object to the engine log while
// it is enabled, as "Media Event: <player> - <event> - <error>".
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"

namespace qor::media {
class VideoPlayer;
}

namespace qor {

class ViewPanelController final : public engine::Behaviour {
public:
    ViewPanelController() = default;
    ViewPanelController(const ViewPanelController& other) : engine::Behaviour(other), shader(other.shader) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ViewPanelController>(*this); }

    // The panel's shader: the logic does not use it, nor can content set it.
    engine::Handle<engine::Shader> shader;

protected:
    void OnEnabled() override;
    // Removes every listener of the player, not only its own.
    void OnDisabled() override;

private:
    media::VideoPlayer* player();

    engine::Handle<media::VideoPlayer> player_;
};

}  // namespace qor
