#pragma once
// QorAnimationPlayerUtil: the entry points the script commands call to play
// clips on an entity's pooled player object, and the completion report installed
// as the data layer's IQorAnimationPlayerEvents: the animation-play-complete event
// on the program-side bus at once, then on the run's script bus.
//
// Every call that takes an entity does nothing when the entity has no
// QorAnimationPlayerRuntimeComp, or its comp holds no player object.
#include <cstdint>
#include <string>

#include "data/objects/qor_animation_play_info.h"
#include "foundation/math/fix.h"

namespace qor {

class QorAnimationPlayerUtil final : public IQorAnimationPlayerEvents {
public:
    void TriggerCompleteEvent(QorEntity entity, const QorAnimationPlayInfo& info, bool successful) override;

    static void Play(QorEntity entity, const std::string& name, std::int32_t callbackRef, float speed);
    static void PlayBackwards(QorEntity entity, const std::string& name, std::int32_t callbackRef);
    static void PlayToRatio(QorEntity entity, const std::string& name, fix ratio, bool skip, std::int32_t callbackRef);
    static void Stop(QorEntity entity);
    static void Pause(QorEntity entity);
    static void Resume(QorEntity entity);
    // The entity's player jumps to the clip and ratio that the target's player
    // reports; nothing unless both have a player object.
    static void AsyncPlay(QorEntity entity, QorEntity entityTarget, std::int32_t callbackRef);
};

}  // namespace qor
