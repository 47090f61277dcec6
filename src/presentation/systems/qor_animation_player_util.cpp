#include "presentation/systems/qor_animation_player_util.h"

#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

void QorAnimationPlayerUtil::TriggerCompleteEvent(QorEntity entity, const QorAnimationPlayInfo& info, bool successful) {
    QorAnimationPlayCompleteEvent e;
    e.entity = entity;
    e.successful = successful;
    e.callbackRef = info.callbackRef;
    e.name = info.animationName;
    QorEventExtensions_Generated::Trigger(e);
}

}  // namespace qor
