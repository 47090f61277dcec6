#pragma once
// One play of a clip on an animation player object, and the service through
// which the player reports that a play ended (the presentation layer raises the
// framework's animation-play-complete event on both event buses).
#include <cstdint>
#include <string>

#include "ecs/base_components.h"
#include "ecs/entity.h"
#include "foundation/math/fix.h"
#include "foundation/util/qor_service.h"

namespace qor {

struct QorAnimationPlayInfo {
    std::string animationName;
    // Normal, Backwards or ToRatio.
    QorAnimationPlayMode playMode = QorAnimationPlayMode::Normal;
    std::int32_t layer = 1;
    // ToRatio only: the target ratio of the clip length, and whether to jump there.
    fix ratio;
    bool skip = false;
    // The script's callback, carried by the completion event.
    std::int32_t callbackRef = 0;
    // Normal only: the play's own speed factor.
    fix speed;
};

class IQorAnimationPlayerEvents {
public:
    static constexpr const char* kServiceName = "IQorAnimationPlayerEvents";
    virtual ~IQorAnimationPlayerEvents() = default;
    // QorAnimationPlayerUtil.TriggerCompleteEvent. Without an event layer nobody
    // listens, so nothing is raised.
    virtual void TriggerCompleteEvent(QorEntity, const QorAnimationPlayInfo&, bool /*successful*/) {}
};

}  // namespace qor
