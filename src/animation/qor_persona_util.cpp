/*
 * Turns the stretch of time a track has just covered into persona events. UpdatePersonaTimelines
 * looks up the timeline by the track's animation name, UpdateTimeline picks the keys inside the
 * time window, and TriggerEvent builds the events of each key and sends them through Raise. Apart
 * from that path, the initialise system fills the runtime comp with its timelines.
 */
#include "animation/qor_persona_util.h"

#include "animation/model/qor_deferred_output.h"
#include "ecs/world.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

namespace {

QorSoundEventRef SoundRef(const engine::Handle<engine::SoundEvent>& sound) {
    QorSoundEventRef ref;
    // An empty handle leaves the name at its default; the callers still raise their event.
    if (sound) ref.name = sound->name();
    return ref;
}

// Raised at once, or kept for the hand-on when the step runs on a worker thread.
template <class TEvent>
void Raise(const TEvent& e) {
    // The event is captured by value because a deferred call can run after the caller's local
    // event is gone.
    QorRaiseOrDefer([e] { QorEventExtensions_Generated::Trigger(e); });
}

}  // namespace

void QorPersonaUtil::Initialize(QorPersonaRuntimeComp& comp, const QorSkeletonData* skeletonData,
                                const std::shared_ptr<QorPersonaData>& personaData) {
    comp.timelines.clear();
    if (!skeletonData) return;
    for (const QorAnimationData& a : skeletonData->animations) {
        const QorPersonaAnimationData* found = personaData ? personaData->FindAnimation(a.name) : nullptr;
        // These pointers reach into the persona data, so they hold only while it lives and its
        // animations stay in place.
        comp.timelines.push_back(found ? &found->timeline : nullptr);
    }
}

void QorPersonaUtil::UpdateTimeline(std::int32_t entityId, QorPersonaData& personaData,
                                    const QorPersonaTimeline& timeline, const QorTransformComp& transform, fix lastTime,
                                    fix currentTime, bool wrapped, bool fromStart) {
    const auto& keys = timeline.frames;
    // Without movement nothing is raised, so a key at 0 waits for the first step that advances the
    // time.
    if (keys.empty() || lastTime == currentTime) return;
    const auto fire = [&](fix from, fix to) {
        for (const auto& key : keys) {
            // The lower bound is exclusive so that a key on the border of two steps is raised
            // once: with steps 0 to 0.1 and 0.1 to 0.2, a key at 0.1 belongs to the first. Only a
            // fresh start from 0 includes its lower bound.
            const bool after = fromStart && from == fix::Zero ? key.time >= from : key.time > from;
            if (after && key.time <= to) TriggerEvent(entityId, personaData, key, transform);
        }
    };
    if (lastTime > currentTime) {
        if (!wrapped) return;
        // A loop from 0.9 to 0.2 first takes every key after 0.9. Setting the last time to -1 then
        // makes the second call cover -1 to 0.2, which includes a key at 0 that an exclusive bound
        // of 0 would miss.
        fire(lastTime, fix::MaxValue);
        lastTime = -fix::One;
    }
    fire(lastTime, currentTime);
}

void QorPersonaUtil::TriggerEvent(std::int32_t entityId, QorPersonaData& personaData,
                                  const QorPersonaTimeline::Keyframe& key, const QorTransformComp& transform) {
    const QorEngineObject persona = engine::Handle<engine::Object>::Of(personaData);
    for (const QorPersonaTimeline::VisualEffect& effect : key.visualEffects) {
        const FVector3 scale = effect.followScale ? transform.scale : FVector3::one;
        FVector3 offset = FVector3::Scale(effect.offset, scale);
        // A followed scale already mirrors the offset through its negative x; an unfollowed one is
        // replaced by one, so the flip is done here. With offset x 2 and transform scale x -1.5,
        // following gives -3 and not following gives -2.
        if (!effect.followScale && transform.scale.x < fix::Zero) offset.x = -offset.x;
        QorPersonaVisualEffectEvent e;
        e.entityId = entityId;
        // An effect without a template is raised with an empty name and no template.
        e.name = effect.effectTemplate ? effect.effectTemplate->name() : std::string();
        e.personaData = persona;
        e.prefab = effect.effectTemplate;
        e.position = transform.position;
        e.scale = scale;
        e.offset = offset;
        e.lifetime = effect.lifetime;
        e.follow = effect.followPosition;
        Raise(e);
    }
    for (const auto& sound : key.soundEffects) {
        QorPersonaSoundEvent e;
        e.entityId = entityId;
        e.sound = SoundRef(sound);
        e.position = transform.position;
        Raise(e);
    }
    // The voice id decides: with an id of 0 or less, the key's voice effects are not raised.
    if (key.voiceId > 0) {
        QorPersonaVoiceEvent e;
        e.entityId = entityId;
        for (const auto& v : key.voiceEffects) e.voice.push_back(SoundRef(v));
        e.position = transform.position;
        e.voiceLoader = key.voiceLoader;
        e.voiceId = key.voiceId;
        Raise(e);
    }
    for (const QorPersonaTimeline::Event& named : key.events) {
        QorPersonaEventEvent e;
        e.entityId = entityId;
        e.name = named.name;
        e.value = named.value;
        // This event carries a single position, so the offset is added here, while visual effects
        // send position and offset separately.
        e.position =
            transform.position + FVector3::Scale(named.offset, named.followScale ? transform.scale : FVector3::one);
        Raise(e);
    }
}

void QorPersonaUtil::UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                            const QorTransformComp& transform, const QorTrack& track, bool wrapped) {
    if (track.animationIndex == -1 || !personaData) return;
    const QorPersonaAnimationData* found = personaData->FindAnimation(track.animationName);
    if (!found) return;
    UpdateTimeline(entityId, *personaData, found->timeline, transform, track.lastTime, track.currentTime, wrapped,
                   track.fromStart);
}

void QorPersonaRuntimeInitializeSystem::Initialize(QorEntity entity, QorPersonaRuntimeComp& comp) {
    const QorSkeletonComp& skeleton = entity.GetComp<QorSkeletonComp>();
    // The comp keeps the persona data itself because the timelines filled in next point into it.
    comp.personaData = skeleton.personaData;
    QorPersonaUtil::Initialize(comp, skeleton.skeletonData.get(), comp.personaData);
}

}  // namespace qor
