#pragma once
// QorAnimationPlayerUtil: what the presentation layer does for animation player
// objects. For now the completion report, installed as the data layer's
// IQorAnimationPlayerEvents: the animation-play-complete event on the program-side
// bus at once, then on the run's script bus.
#include "data/qor_animation_play_info.h"

namespace qor {

class QorAnimationPlayerUtil final : public IQorAnimationPlayerEvents {
public:
    void TriggerCompleteEvent(QorEntity entity, const QorAnimationPlayInfo& info, bool successful) override;
};

}  // namespace qor
