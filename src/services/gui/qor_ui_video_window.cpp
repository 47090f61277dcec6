/*
 * Connects a window in the interface to the video player through the player's channel table.
 * OnCreated builds a channel from the window's graphic and mask and stores it under channelID;
 * from then on the player reaches the window through that channel, and OnDestroyed takes the entry
 * out. The channel holds its own handles, so SetMedia redirects the picture without changing the
 * window's fields.
 */
#include "services/gui/qor_ui_video_window.h"

#include "ecs/world.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/core/game_object.h"

QOR_DEF(qor::QorUIVideoWindow, "QorUIVideoWindow", void, QOR_FIELD(channelID), QOR_FIELD(renderTarget),
        QOR_FIELD(maskImage));

namespace qor {

// An empty graphic leaves the current target in place, and so does the transform already in use,
// which saves the component lookup.
void QorVideoWindowChannel::SetMedia(const engine::Handle<engine::RectTransform>& graphic) {
    if (!graphic) return;
    if (renderTarget && &renderTarget->rectTransform() == graphic.get()) return;
    renderTarget = graphic->gameObject().GetComponent<Graphic>();
}

engine::Handle<engine::RectTransform> QorVideoWindowChannel::GetMedia() const {
    if (!renderTarget) return {};
    return renderTarget->gameObject().GetComponent<engine::RectTransform>();
}

void QorVideoWindowChannel::ChangeDirection(std::int32_t sign) {
    if (!renderTarget) return;
    engine::Transform& t = renderTarget->transform();
    engine::Vector3 scale = t.localScale();
    // Only the sign counts: -7 gives -1, which mirrors the picture, and 0 gives 0, which flattens
    // it to no width.
    scale.x = sign < 0 ? -1.0f : (sign == 0 ? 0.0f : 1.0f);
    t.SetLocalScale(scale);
}

void QorVideoWindowChannel::Show() {
    if (renderTarget) renderTarget->gameObject().SetActive(true);
}

// Switches the whole object that carries the graphic, so anything else on that object goes with
// it.
void QorVideoWindowChannel::Hide() {
    if (renderTarget) renderTarget->gameObject().SetActive(false);
}

void QorUIVideoWindow::OnCreated() {
    QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance;
    // Without a live player the window stays unregistered; it does not try again later.
    if (player == nullptr) return;
    auto channel = std::make_shared<QorVideoWindowChannel>();
    channel->renderTarget = renderTarget;
    channel->maskImage = maskImage;
    if (player->channels.count(channelID) != 0) {
        QorLogger::Warning({"video"}, "Has repeat video channel: {0}", channelID);
    }
    player->channels[channelID] = channel;
}

void QorUIVideoWindow::OnDestroyed() {
    QorWorld* world = QorWorld::instance();
    QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance;
    // Both are tested before use because the window can be destroyed when the world or the player
    // no longer exists.
    if (world == nullptr || player == nullptr) return;
    if (world->singleton().destroyed()) return;
    player->channels.erase(channelID);
}

void RegisterVideoWindowTemplates() {
    // The window shows on its own object's graphic and mask unless the template names others.
    QorRegisterTemplateKind<QorUIVideoWindow>({{}, [](QorUIVideoWindow& window, const engine::TemplateFields&) {
                                                   window.renderTarget = window.gameObject().GetComponent<Graphic>();
                                                   window.maskImage = window.gameObject().GetComponent<Image>();
                                               }});
}

void UnregisterVideoWindowTemplates() { QorUnregisterTemplateKind<QorUIVideoWindow>(); }

}  // namespace qor
