#pragma once
// Sections that act once instead of animating: a sound post and a control's
// name event. Each fires at the first update of its tween (once its delay has
// passed) and only once in the life of the section: stop, kill and a new play
// do not re-arm it.
#include <memory>
#include <string>

#include "foundation/defs/qor_audio_event.h"
#include "gui/tween/section.h"
#include "gui/tween/tween_targets.h"

namespace qor {

// Posts on the object, when it is still active in the hierarchy.
class Audio final : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    bool fired() const { return *fired_; }

    QorAudioEvent audio;

private:
    // Shared with the tween's setter, which may outlive a play.
    std::shared_ptr<bool> fired_ = std::make_shared<bool>(false);
    engine::Handle<engine::GameObject> targetObject_;
};

// Queues the name event `eventName` on the object's GUI control.
class Event final : public QorTweenSection {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    bool fired() const { return *fired_; }

    std::string eventName;

private:
    std::shared_ptr<bool> fired_ = std::make_shared<bool>(false);
    ComponentOf<IQorTweenNameEvents> guiControl_;
};

}  // namespace qor
