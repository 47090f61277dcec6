/*
 * Runs one named animation at a time for an object. PlayAnimation looks up the name, ends the
 * current animation, records the new one as current and hands the owner and delay to its sections,
 * which make the tweens. The current pointer leads into the `animations` vector, so that list must
 * not change while an animation is current.
 */
#include "gui/tween/qor_tween_manager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void Animation::Play(engine::GameObject& owner, float delay, bool forceNotStopCurrent) {
    for (const auto& section : sections) {
        if (section) section->Play(owner, delay, forceNotStopCurrent);
    }
}

void Animation::Stop() {
    // Runs backwards so that, when two sections changed the same property, the one started first
    // restores last and its older value stays.
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        if (*it) (*it)->Stop();
    }
}

void Animation::Kill() {
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        if (*it) (*it)->Kill();
    }
}

float Animation::GetAnimationDuration() const {
    float longest = 0.0f;
    for (const auto& section : sections) {
        if (!section) {
            engine::LogError(name + " section is null ");
            continue;
        }
        // By default a tween section counts delay plus duration and leaves out loops: 0.5 plus 1
        // gives 1.5, and beside a section of 2 the result is 2.
        longest = std::max(longest, section->GetSectionDuration());
    }
    return longest;
}

const Animation* QorTweenManager::GetAnimation(const std::string& name) const {
    for (const Animation& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

Animation* QorTweenManager::GetAnimation(const std::string& name) {
    return const_cast<Animation*>(std::as_const(*this).GetAnimation(name));
}

Animation* QorTweenManager::PlayAnimation(const std::string& name, float delay, bool forceNotStopCurrent) {
    Animation* found = GetAnimation(name);
    if (found == nullptr) return nullptr;
    // A trigger leading back here would start this animation from inside its
    // own start without end.
    if (found->starting_) {
        engine::LogError(
            gameObject().name() + ": animation \"" + name + "\" is already being started here; not played again", this);
        // Returning before Stop or Kill leaves the current animation as it is.
        return nullptr;
    }
    if (found->stopCurrent && !forceNotStopCurrent) {
        Stop();
    } else {
        Kill();
    }
    // Set before the sections start, so a Stop reached during the start acts on this animation.
    currentAnimation_ = found;
    // Clears the flag on every way out, also when a section throws; a flag left set would block
    // later plays of this animation.
    struct Starting {
        bool& flag;
        ~Starting() { flag = false; }
    } starting{found->starting_ = true};
    found->Play(gameObject(), delay, forceNotStopCurrent);
    return found;
}

void QorTweenManager::Stop() {
    Animation* current = currentAnimation_;
    // Cleared first, so a nested Stop or Kill finds nothing current.
    currentAnimation_ = nullptr;
    if (current != nullptr) current->Stop();
}

void QorTweenManager::Kill() {
    Animation* current = currentAnimation_;
    currentAnimation_ = nullptr;
    if (current != nullptr) current->Kill();
}

}  // namespace qor
