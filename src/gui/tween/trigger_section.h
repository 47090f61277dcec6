#pragma once
// Starting named animations without program code: a component that plays one
// when its object is enabled, and two sections that play an animation of other
// managers (one object, or each direct child in turn). The sections make no
// tween, so killing the outer animation leaves what they started running;
// stopping it stops them.
#include <memory>
#include <string>
#include <vector>

#include "gui/tween/qor_tween_manager.h"

namespace qor {

class SimpleTrigger final : public Section {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;
    float GetSectionDuration() const override;

    std::string animationName = "None";

private:
    engine::Handle<QorTweenManager> manager_;
    bool stopped_ = true;
};

class SequenceTrigger final : public Section {
public:
    tween::TweenHandle Generate(engine::GameObject& owner) override;
    void Stop() override;
    float GetSectionDuration() const override;

    std::string animationName = "None";
    float interval = 0.0f;

private:
    // The managers of the target's active direct children, in child order.
    std::vector<engine::Handle<QorTweenManager>> ChildManagers() const;

    std::vector<engine::Handle<QorTweenManager>> managers_;
};

// Needs a QorTweenManager on the same object.
class QorTweenManagerTrigger final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorTweenManagerTrigger>(*this);
    }
    void TriggerAnimation(const std::string& name);
    // Designer tools: the choices for onEnableAnimation, and the reset of a
    // name the manager does not hold.
    std::vector<std::string> GetAllAnimationNames() const;
    void OnValidate();

    std::string onEnableAnimation = "None";

protected:
    void OnEnabled() override;

private:
    engine::Handle<QorTweenManager> manager() const;
};

}  // namespace qor
