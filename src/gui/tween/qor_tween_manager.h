#pragma once
// Named tween animations of an interface object. Playing one by name first
// ends the current one (stop, restoring its start values, or kill, leaving
// them), then starts every section of the new one at the same moment.
#include <memory>
#include <string>
#include <vector>

#include "gui/tween/section.h"
#include "platform/engine/core/component.h"

namespace qor {

class Animation {
public:
    Animation() = default;
    // A copy holds clones of the sections.
    Animation(const Animation& other);
    Animation& operator=(const Animation& other);
    Animation(Animation&&) = default;
    Animation& operator=(Animation&&) = default;
    ~Animation() = default;

    // Every section in list order; empty elements are skipped.
    void Play(engine::GameObject& owner, float delay, bool forceNotStopCurrent);
    // From the last section to the first.
    void Stop();
    void Kill();
    // The longest section; an empty element counts 0 and logs
    // "<name> section is null ".
    float GetAnimationDuration() const;

    std::string name;
    bool stopCurrent = true;
    std::vector<std::unique_ptr<Section>> sections;

private:
    friend class QorTweenManager;
    bool starting_ = false;
};

class QorTweenManager : public engine::Behaviour {
public:
    // The copy has the animations and nothing current.
    std::shared_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
    // The animation played, or null for an unknown name (the current one then
    // goes on). Valid while the manager lives and its list is not changed.
    Animation* PlayAnimation(const std::string& name, float delay, bool forceNotStopCurrent);
    // Restores the current animation's start values; nothing current afterwards.
    void Stop();
    // The first animation of the name, or null; valid as for PlayAnimation.
    Animation* GetAnimation(const std::string& name);
    const Animation* GetAnimation(const std::string& name) const;
    Animation* currentAnimation() const { return currentAnimation_; }

    std::vector<Animation> animations;

protected:
    // Leaves values where the current animation put them.
    void Kill();
    void OnDestroyed() override { Stop(); }

private:
    Animation* currentAnimation_ = nullptr;
};

}  // namespace qor
