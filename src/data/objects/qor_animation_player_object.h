#pragma once
// QorAnimationPlayerObject: the root of an authored template with a legacy
// animation. The engine never advances the animation: each step UpdateState moves
// the clip time itself (in fix), samples the pose at that time and stops the
// engine animation again, so animation time follows the simulation exactly.
//
// At most one play at a time. A play begins with Play, PlayToRatio or, by turning
// the current one around, PlayBackwards, and ends when it finishes, is stopped or
// is replaced; every end raises exactly one completion event (successful) with
// the play's callback. Pausing freezes the play without ending it.
//
// Without an animation component every play returns false and UpdateState does
// nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/objects/qor_animation_play_info.h"
#include "data/objects/qor_unity_pooled_object.h"
#include "ecs/entity.h"
#include "foundation/math/fix.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorAnimationPlayerObject final : public QorUnityPooledObject {
public:
    struct AnimationPlayState {
        QorAnimationPlayInfo info;
        // The clip time in seconds.
        fix time;
    };

    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorAnimationPlayerObject>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(animation_);
        for (auto& r : meshRenderers_) remap(r);
        for (auto& ps : particleSystems_) remap(ps);
    }

    bool enable = true;

    // Set in the template, or found on the object when it is created.
    const engine::Handle<engine::Animation>& animation() const { return animation_; }
    void setAnimation(engine::Handle<engine::Animation> animation) { animation_ = std::move(animation); }
    fix speed() const { return speed_; }
    void setSpeed(fix speed) { speed_ = speed; }
    bool paused() const { return pause_; }
    // The current play, or none.
    const std::optional<AnimationPlayState>& currentState() const { return currentState_; }

    // False (nothing changed) when the clip is missing.
    bool Play(QorEntity entity, const std::string& name, std::int32_t callbackRef, float speed);
    // False when no clip plays, or `name` is neither empty nor the playing clip.
    bool PlayBackwards(QorEntity entity, const std::string& name, std::int32_t callbackRef);
    bool PlayToRatio(QorEntity entity, const std::string& name, fix ratio, bool skip, std::int32_t callbackRef);
    // End the current play, keeping (Stop) or, unless `remain`, rewinding its pose.
    void Stop(QorEntity entity);
    void StopAll(QorEntity entity, bool remain);
    void Pause();
    void Resume();
    void Show();
    void Hide();
    // One simulation step.
    void UpdateState(QorEntity entity, fix deltaTime);
    // The name of the object that carries the animation component ("" without one).
    std::string GetAnimationName() const;
    // The play's time over the default clip's length; 0 with no play, no default
    // clip or a clip of length 0.
    fix GetAnimationRatio() const;
    // "_QorTime" on every material of the gathered mesh renderers.
    void SetShaderTime(float value);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void StopSingle(QorEntity entity, const std::string& name, bool remain);
    // Completes whatever plays (keeping its pose) and returns the time the new
    // play of `name` starts at.
    fix ReplaceCurrent(QorEntity entity, const std::string& name);
    void RaiseComplete(QorEntity entity, const QorAnimationPlayInfo& info);
    engine::AnimationState* StateOf(const std::string& name) const;

    std::optional<AnimationPlayState> currentState_;
    engine::Handle<engine::Animation> animation_;
    fix speed_ = fix::One;
    bool pause_ = false;
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers_;
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems_;
};

}  // namespace qor
