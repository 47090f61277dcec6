#include "gui/tween/signal_sections.h"

#include <functional>

#include "gui/tween/sound_post.h"

namespace qor {
namespace {

// A float from 0 to 1 whose first write (after the delay) runs `once`.
tween::TweenHandle FireOnce(tween::QorTween& lib, float duration, const std::shared_ptr<bool>& fired,
                            std::function<void()> once) {
    return lib.To([] { return 0.0f; },
                  [fired, once = std::move(once)](const float&) {
                      if (*fired) return;
                      *fired = true;
                      once();
                  },
                  1.0f, duration);
}

}  // namespace

tween::TweenHandle Audio::Generate(engine::GameObject& owner) {
    targetObject_ = owner.handle();
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    // The object played on is the one the section holds until its next play,
    // whose stop or kill ends this tween first.
    return FireOnce(*lib, duration, fired_, [audio = audio, target = targetObject_] {
        if (!audio.isNull() && target && target->activeInHierarchy()) PostSound(audio, target->instanceId());
    });
}

tween::TweenHandle Event::Generate(engine::GameObject& owner) {
    guiControl_ = ComponentOf<IQorTweenNameEvents>::Find(&owner);
    tween::QorTween* lib = Tweens();
    if (lib == nullptr) return {};
    return FireOnce(*lib, duration, fired_, [control = guiControl_, name = eventName] {
        if (IQorTweenNameEvents* c = control.get()) c->AddNameEvent(name);
    });
}

}  // namespace qor
