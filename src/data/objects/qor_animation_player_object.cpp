/*
 * Drives a legacy animation by hand, with currentState_ holding the one play in progress and its
 * clip time. Play and PlayToRatio first end the old play through ReplaceCurrent, then store the
 * new one; UpdateState advances it and writes the pose to the engine. StopSingle and a finished
 * step clear currentState_ before they raise the completion event. OnCreated must have run first,
 * as it finds the animation and gathers the renderers and particle systems that the other methods
 * use.
 */
#include "data/objects/qor_animation_player_object.h"

#include "data/objects/qor_hierarchy.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"

namespace qor {
namespace {

using engine::WrapMode;

fix LengthOf(const engine::AnimationState& state) { return fix(state.length()); }

// Whole lengths the time has passed; 0 for a clip without length.
bool OddLap(fix time, fix length) {
    if (length <= fix::Zero) return false;
    // With length 2, time 3 gives floor(1.5) = 1, an odd lap, and time 5 gives floor(2.5) = 2, an
    // even one.
    return (fix::Floor(time / length).AsLong() & 1) != 0;
}

}  // namespace

void QorAnimationPlayerObject::OnCreated() {
    // An animation set by the template is kept; the search runs only when there is none.
    if (!animation_) animation_ = gameObject().GetComponent<engine::Animation>();
    if (!animation_) {
        engine::LogError("QorAnimationPlayerObject must have a animation component", this);
        return;
    }
    meshRenderers_ = QorComponentsInChildren<engine::MeshRenderer>(gameObject());
    animation_->playAutomatically = false;
    particleSystems_ = QorComponentsInChildren<engine::ParticleSystem>(gameObject());
}

void QorAnimationPlayerObject::OnEnabled() {
    // Rewinds every particle system but restarts only those that were playing, so an idle one
    // stays idle.
    for (const auto& ps : particleSystems_) {
        if (!ps) continue;
        const bool playing = ps->isPlaying();
        ps->time = 0.0f;
        if (playing) ps->Play(true);
    }
}

engine::AnimationState* QorAnimationPlayerObject::StateOf(const std::string& name) const {
    return animation_ ? animation_->GetState(name) : nullptr;
}

// Stopped, replaced and finished plays all report success; the event does not tell them apart.
void QorAnimationPlayerObject::RaiseComplete(QorEntity entity, const QorAnimationPlayInfo& info) {
    QorService<IQorAnimationPlayerEvents>::use().TriggerCompleteEvent(entity, info, true);
}

void QorAnimationPlayerObject::StopSingle(QorEntity entity, const std::string& name, bool remain) {
    // A name other than the current clip's is ignored. StopAll and ReplaceCurrent pass the name
    // held inside currentState_ by reference, so `name` must not be read after the reset below.
    if (!currentState_ || currentState_->info.animationName != name) return;
    engine::AnimationState* state = StateOf(name);
    if (state == nullptr) return;
    // The rewind precedes the sample, so without `remain` the sample is taken at time 0.
    if (!remain) state->time = 0.0f;
    animation_->Sample();
    state->enabled = false;
    state->weight = 0.0f;
    // Cleared before the event: a handler may start the next play.
    const QorAnimationPlayInfo info = currentState_->info;
    currentState_.reset();
    RaiseComplete(entity, info);
}

void QorAnimationPlayerObject::Stop(QorEntity entity) { StopAll(entity, true); }

void QorAnimationPlayerObject::StopAll(QorEntity entity, bool remain) {
    if (currentState_) StopSingle(entity, currentState_->info.animationName, remain);
}

fix QorAnimationPlayerObject::ReplaceCurrent(QorEntity entity, const std::string& name) {
    if (!currentState_) return fix::Zero;
    // Name and time are read before StopSingle clears the play. Asking again for a clip that is
    // 0.4 seconds in starts the new play at 0.4; any other clip starts at 0.
    const bool same = currentState_->info.animationName == name;
    const fix time = currentState_->time;
    StopSingle(entity, currentState_->info.animationName, true);
    return same ? time : fix::Zero;
}

bool QorAnimationPlayerObject::Play(QorEntity entity, const std::string& name, std::int32_t callbackRef, float speed) {
    // Checked before anything is replaced, so a missing clip leaves the current play running and
    // raises no event.
    if (StateOf(name) == nullptr) return false;
    QorAnimationPlayInfo info{name, QorAnimationPlayMode::Normal, 1, fix::Zero, false, callbackRef, fix(speed)};
    const fix time = ReplaceCurrent(entity, name);
    currentState_ = AnimationPlayState{std::move(info), time};
    // A step of zero time shows the starting pose at once instead of at the next step. While
    // paused it does nothing, and the pose waits for the first step after Resume.
    UpdateState(entity, fix::Zero);
    for (const auto& ps : particleSystems_) {
        if (!ps || ps->isPlaying()) continue;
        ps->time = 0.0f;
        ps->Play(true);
    }
    return true;
}

bool QorAnimationPlayerObject::PlayBackwards(QorEntity entity, const std::string& name, std::int32_t callbackRef) {
    if (!animation_ || !currentState_) return false;
    if (!name.empty() && name != currentState_->info.animationName) return false;
    // The forward play ends here with its own callback, before the new callback overwrites it.
    RaiseComplete(entity, currentState_->info);
    QorAnimationPlayInfo& info = currentState_->info;
    // Only the info is replaced. The clip time stays, so a play turned around at 0.7 seconds runs
    // back from 0.7.
    info = {info.animationName, QorAnimationPlayMode::Backwards, 1, fix::Zero, false, callbackRef, fix::Zero};
    return true;
}

bool QorAnimationPlayerObject::PlayToRatio(QorEntity entity, const std::string& name, fix ratio, bool skip,
                                           std::int32_t callbackRef) {
    if (StateOf(name) == nullptr) return false;
    QorAnimationPlayInfo info{name, QorAnimationPlayMode::ToRatio, 1, ratio, skip, callbackRef, fix::Zero};
    const fix time = ReplaceCurrent(entity, name);
    currentState_ = AnimationPlayState{std::move(info), time};
    return true;
}

void QorAnimationPlayerObject::Pause() {
    // The flag belongs to the player and not to the play, so a play started while paused stays
    // frozen until Resume.
    pause_ = true;
    if (currentState_) {
        if (engine::AnimationState* state = StateOf(currentState_->info.animationName)) state->enabled = false;
    }
}

void QorAnimationPlayerObject::Resume() {
    pause_ = false;
    if (currentState_) {
        if (engine::AnimationState* state = StateOf(currentState_->info.animationName)) state->enabled = true;
    }
}

void QorAnimationPlayerObject::Show() {
    enable = true;
    gameObject().SetActive(true);
}

void QorAnimationPlayerObject::Hide() {
    enable = false;
    gameObject().SetActive(false);
}

void QorAnimationPlayerObject::UpdateState(QorEntity entity, fix deltaTime) {
    if (pause_ || !currentState_) return;
    engine::AnimationState* state = StateOf(currentState_->info.animationName);
    if (state == nullptr) return;
    AnimationPlayState& play = *currentState_;
    const fix length = LengthOf(*state);
    bool finished = false;
    switch (play.info.playMode) {
        case QorAnimationPlayMode::Normal:
            // Both factors apply: a step of 0.1 with player speed 2 and play speed 0.5 advances
            // the clip by 0.1.
            play.time += (deltaTime * speed_) * play.info.speed;
            switch (state->wrapMode) {
                case WrapMode::Default:
                case WrapMode::Once:
                    // Ends only strictly past the length. A clip of length 1 in steps of 0.25
                    // reaches 1 in the fourth step and finishes in the fifth, clamped to 1.
                    if (play.time > length) {
                        play.time = length;
                        finished = true;
                    }
                    break;
                // The time itself is not folded back; only the sign of the speed follows the lap.
                // Such a play does not finish by itself and needs a stop or a replacement.
                case WrapMode::PingPong: state->speed = OddLap(play.time, length) ? -1.0f : 1.0f; break;
                case WrapMode::ClampForever:
                    if (play.time > length) play.time = length;
                    break;
                default: break;
            }
            break;
        case QorAnimationPlayMode::Backwards:
            play.time -= deltaTime * speed_;
            switch (state->wrapMode) {
                case WrapMode::Default:
                case WrapMode::Once:
                    // Unlike the forward case, reaching exactly 0 already finishes, so a play
                    // turned around at time 0 ends in its next step.
                    if (play.time <= fix::Zero) {
                        play.time = fix::Zero;
                        finished = true;
                    }
                    break;
                case WrapMode::PingPong: state->speed = OddLap(play.time, length) ? -1.0f : 1.0f; break;
                case WrapMode::ClampForever:
                    if (play.time <= fix::Zero) play.time = fix::Zero;
                    break;
                default: break;
            }
            break;
        case QorAnimationPlayMode::ToRatio:
            if (play.info.skip) {
                // Ratio 0.25 of a clip of length 4 sets the time to 1. Clearing `skip` makes the
                // jump happen once.
                play.time = play.info.ratio * length;
                play.info.skip = false;
            } else {
                play.time += deltaTime * speed_;
                finished = play.time >= length;
            }
            break;
        default: break;
    }
    // StopSingle and Pause leave states disabled, and StopSingle also sets the weight to 0, so
    // both are restored before each sample.
    state->enabled = true;
    state->weight = 1.0f;
    state->time = play.time.AsFloat();
    animation_->Sample();
    animation_->Stop();
    if (finished) {
        state->enabled = false;
        // `play` refers into currentState_, so the info is copied before the reset. As in
        // StopSingle, the handler then finds no current play.
        const QorAnimationPlayInfo info = play.info;
        currentState_.reset();
        RaiseComplete(entity, info);
    }
}

std::string QorAnimationPlayerObject::GetAnimationName() const {
    return animation_ ? animation_->gameObject().name() : std::string();
}

fix QorAnimationPlayerObject::GetAnimationRatio() const {
    if (!currentState_ || !animation_ || !animation_->clip) return fix::Zero;
    const fix length = fix(animation_->clip->length);
    if (length == fix::Zero) return fix::Zero;
    // Not clamped: time 3 over a default clip of length 2 gives 1.5.
    return currentState_->time / length;
}

void QorAnimationPlayerObject::SetShaderTime(float value) {
    // The renderers were gathered once in OnCreated, so one added to the object later is not
    // reached.
    for (const auto& r : meshRenderers_) {
        if (!r) continue;
        for (const auto& m : r->materials()) m->SetFloat("_QorTime", value);
    }
}

}  // namespace qor
