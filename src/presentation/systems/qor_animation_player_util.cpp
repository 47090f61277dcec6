/*
 * Forwards playback calls to the player object held by an entity's runtime component, and turns a
 * finished play into an event. The playback calls keep no state here: each looks its player up
 * afresh through PlayerOf and returns quietly when there is none. TriggerCompleteEvent goes the
 * other way and needs no player, since it builds the event from its arguments alone.
 */
#include "presentation/systems/qor_animation_player_util.h"

#include "data/objects/qor_animation_player_object.h"
#include "ecs/world.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

namespace {
// Null covers both an entity without the component and a component with an empty player, so
// callers need one check. The pointer is borrowed from the component and is not kept beyond the
// call.
QorAnimationPlayerObject* PlayerOf(QorEntity entity) {
    bool valid = false;
    const QorAnimationPlayerRuntimeComp& runtime = entity.FetchComp<QorAnimationPlayerRuntimeComp>(valid);
    return valid ? runtime.animationPlayerObject.get() : nullptr;
}
}  // namespace

void QorAnimationPlayerUtil::TriggerCompleteEvent(QorEntity entity, const QorAnimationPlayInfo& info, bool successful) {
    QorAnimationPlayCompleteEvent e;
    e.entity = entity;
    e.successful = successful;
    // callbackRef is passed on unchanged, which lets a listener match the event to the play
    // request that supplied it.
    e.callbackRef = info.callbackRef;
    e.name = info.animationName;
    QorEventExtensions_Generated::Trigger(e);
}

void QorAnimationPlayerUtil::Play(QorEntity entity, const std::string& name, std::int32_t callbackRef, float speed) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity)) player->Play(entity, name, callbackRef, speed);
}

void QorAnimationPlayerUtil::PlayBackwards(QorEntity entity, const std::string& name, std::int32_t callbackRef) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity)) player->PlayBackwards(entity, name, callbackRef);
}

void QorAnimationPlayerUtil::PlayToRatio(QorEntity entity, const std::string& name, fix ratio, bool skip,
                                         std::int32_t callbackRef) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity))
        player->PlayToRatio(entity, name, ratio, skip, callbackRef);
}

void QorAnimationPlayerUtil::Stop(QorEntity entity) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity)) player->Stop(entity);
}

void QorAnimationPlayerUtil::Pause(QorEntity entity) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity)) player->Pause();
}

void QorAnimationPlayerUtil::Resume(QorEntity entity) {
    if (QorAnimationPlayerObject* player = PlayerOf(entity)) player->Resume();
}

void QorAnimationPlayerUtil::AsyncPlay(QorEntity entity, QorEntity entityTarget, std::int32_t callbackRef) {
    QorAnimationPlayerObject* player = PlayerOf(entity);
    const QorAnimationPlayerObject* target = PlayerOf(entityTarget);
    // Both lookups are checked before anything is played, so a missing target leaves the entity's
    // current playback untouched. With a target at ratio 0.4 of a clip, the entity gets
    // PlayToRatio with that clip's name, 0.4 and skip set to true.
    if (player == nullptr || target == nullptr) return;
    player->PlayToRatio(entity, target->GetAnimationName(), target->GetAnimationRatio(), true, callbackRef);
}

}  // namespace qor
