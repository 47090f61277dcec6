/*
 * Plays named animations on tween managers, from sections of another animation or from a component
 * as its object is enabled. The sections pass their delay on to PlayAnimation and remember the
 * managers they started, which is what their Stop works from.
 */
#include "gui/tween/trigger_section.h"

#include "platform/engine/core/game_object.h"

namespace qor {

tween::TweenHandle SimpleTrigger::Generate(engine::GameObject& owner) {
    auto manager = owner.GetComponent<QorTweenManager>();
    if (!manager) return {};
    manager->PlayAnimation(animationName, totalDelay(), forceNotStopCurrent_);
    manager_ = manager;
    stopped_ = false;
    return {};
}

void SimpleTrigger::Stop() {
    if (!manager_ || stopped_) return;
    stopped_ = true;
    // The member is cleared before the call, so a Stop that re-enters from the manager returns at
    // the guard above.
    const engine::Handle<QorTweenManager> manager = manager_;
    manager_ = nullptr;
    manager->Stop();
}

float SimpleTrigger::GetSectionDuration() const {
    if (!target) return 0.0f;
    auto manager = target->GetComponent<QorTweenManager>();
    if (!manager) return 0.0f;
    const Animation* animation = manager->GetAnimation(animationName);
    // An unknown animation name still counts the delay; a missing target or manager counts 0.
    return animation != nullptr ? animation->GetAnimationDuration() + delay : delay;
}

std::vector<engine::Handle<QorTweenManager>> SequenceTrigger::ChildManagers() const {
    std::vector<engine::Handle<QorTweenManager>> out;
    if (!target) return out;
    for (const engine::Transform* child : target->transform().children()) {
        const engine::GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        for (auto& m : object.GetComponents<QorTweenManager>()) out.push_back(std::move(m));
    }
    return out;
}

tween::TweenHandle SequenceTrigger::Generate(engine::GameObject&) {
    const auto kept = ChildManagers();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The index counts managers, not children: an inactive child takes no slot and a child
        // with two managers takes two. With a total delay of 1 and an interval of 0.2 the third
        // manager starts at 1.4.
        kept[i]->PlayAnimation(animationName, totalDelay() + interval * static_cast<float>(i), forceNotStopCurrent_);
        managers_.push_back(kept[i]);
    }
    return {};
}

void SequenceTrigger::Stop() {
    // Emptied only here: after a kill and a new play a manager may be listed twice.
    const auto managers = std::move(managers_);
    // The loop runs on a local list, so a Stop re-entered from a manager cannot disturb it.
    managers_.clear();
    for (const auto& m : managers) {
        if (m) m->Stop();
    }
}

float SequenceTrigger::GetSectionDuration() const {
    if (!target) return 0.0f;
    const auto kept = ChildManagers();
    if (kept.empty()) return delay;
    // The empty case has returned above, since size() - 1 would wrap. Four managers at 0.1, a 0.5
    // animation and a delay of 0.2 give 0.5 + 0.2 + 0.3 = 1.0; the first manager's animation
    // stands for all.
    const float spread = interval * static_cast<float>(kept.size() - 1);
    const Animation* animation = kept.front()->GetAnimation(animationName);
    return (animation != nullptr ? animation->GetAnimationDuration() : 0.0f) + delay + spread;
}

engine::Handle<QorTweenManager> QorTweenManagerTrigger::manager() const {
    return gameObject().GetComponent<QorTweenManager>();
}

void QorTweenManagerTrigger::TriggerAnimation(const std::string& name) {
    if (auto m = manager()) m->PlayAnimation(name, 0.0f, false);
}

void QorTweenManagerTrigger::OnEnabled() {
    if (onEnableAnimation.empty() || onEnableAnimation == "None") return;
    auto m = manager();
    // The name is looked up first, so one the manager does not hold is never passed to
    // PlayAnimation.
    if (m && m->GetAnimation(onEnableAnimation) != nullptr) m->PlayAnimation(onEnableAnimation, 0.0f, false);
}

std::vector<std::string> QorTweenManagerTrigger::GetAllAnimationNames() const {
    // "None" is listed even without a manager and is the value OnEnabled skips.
    std::vector<std::string> names{"None"};
    if (auto m = manager()) {
        for (const Animation& a : m->animations) names.push_back(a.name);
    }
    return names;
}

void QorTweenManagerTrigger::OnValidate() {
    auto m = manager();
    if (!m || m->GetAnimation(onEnableAnimation) == nullptr) onEnableAnimation = "None";
}

}  // namespace qor
