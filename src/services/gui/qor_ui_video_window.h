#pragma once
// The video windows of the interface: a window registers its channel with the
// video player under its channel id while it lives; the channel shows movies in
// the window's render target.
#include <cstdint>

#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "services/media/qor_unity_video_player.h"

namespace qor {

class QorVideoWindowChannel final : public QorVideoChannel {
public:
    engine::Handle<Graphic> renderTarget;
    // Carried, not used.
    engine::Handle<Image> maskImage;

    void SetMedia(const engine::Handle<engine::RectTransform>& graphic) override;
    engine::Handle<engine::RectTransform> GetMedia() const override;
    void ChangeScaleMode(ScaleMode mode) override { scaleMode = mode; }
    void ChangeAlpha(fix) override {}
    // x scale -1, 0 or 1 by the sign; y and z stay.
    void ChangeDirection(std::int32_t sign) override;
    void Show() override;
    void Hide() override;
};

class QorUIVideoWindow final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorUIVideoWindow>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(renderTarget);
        remap(maskImage);
    }
    std::int32_t channelID = 0;
    engine::Handle<Graphic> renderTarget;
    engine::Handle<Image> maskImage;

protected:
    // Registers with the live player; a repeated id replaces the earlier window (warning).
    void OnCreated() override;
    void OnDestroyed() override;
};

// The object template kind "QorUIVideoWindow" {"channelID": n}: the window's
// render target is the graphic on its own object.
void RegisterVideoWindowTemplates();
void UnregisterVideoWindowTemplates();

}  // namespace qor
