#pragma once
// Persona playback: the keys a track's time passed raise their effects, sounds,
// voices and named events on the event buses (program side first, then scripts).
#include <cstdint>

#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_timeline_util.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "ecs/system.h"

namespace qor {

class QorPersonaUtil {
public:
    // The persona timelines index-aligned with the skeleton's animations (null where none).
    static void Initialize(QorPersonaRuntimeComp& comp, const QorSkeletonData* skeletonData,
                           const std::shared_ptr<QorPersonaData>& personaData);
    // Raises each key once: last < time <= current, the window of a (re)started track
    // (fromStart, last 0) taking keys at 0. When last > current, a wrap raises the
    // tail, then the head; time running backwards (no wrap) raises nothing.
    static void UpdateTimeline(std::int32_t entityId, QorPersonaData& personaData, const QorPersonaTimeline& timeline,
                               const QorTransformComp& transform, fix lastTime, fix currentTime, bool wrapped,
                               bool fromStart);
    static void TriggerEvent(std::int32_t entityId, QorPersonaData& personaData,
                             const QorPersonaTimeline::Keyframe& key, const QorTransformComp& transform);
    // The persona timeline of the track's animation, when there is persona data.
    static void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                       const QorTransformComp& transform, const QorTrack& track, bool wrapped);
};

class QorPersonaRuntimeInitializeSystem final : public QorCompInitializeSystem<QorPersonaRuntimeComp> {
public:
    void Initialize(QorEntity entity, QorPersonaRuntimeComp& comp) override;
};

}  // namespace qor
