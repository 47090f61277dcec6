#pragma once
// The single-track player: an entity with a skeleton and a QorPlayerComp plays one
// animation of its skeleton data, chosen by name from the scripts.
#include <cstdint>

#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "ecs/system.h"
#include "ecs/system_table.h"

namespace qor {

class QorPlayerUtil {
public:
    // One step: root motion reset; unless paused, the track follows the comp, the
    // pose is set up, timelines apply, rotations resolve and the world pass runs.
    static void Update(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                       const QorPlayerComp& player, QorPlayerRuntimeComp& runtime, QorSkeleton& skeleton,
                       float deltaTime);
    // Makes the track follow animationName; an unknown name is logged at every step.
    static void SyncPlayerChange(const QorPlayerComp& player, QorTrack& track, const QorSkeleton& skeleton);
    // True when a looping track passed its end and wrapped.
    static bool UpdateTrackTime(QorTrack& track, fix duration, bool loop, float deltaTime);
};

class QorPlayerInitializeSystem final : public QorCompInitializeSystem<QorPlayerComp> {
public:
    void Initialize(QorEntity entity, QorPlayerComp& comp) override;
};

class QorPlayerDestroySystem final : public QorCompDestroySystem<QorPlayerComp> {
public:
    void Destroy(QorEntity entity, QorPlayerComp& comp) override;
};

class QorPlayerUpdateSystem final : public QorUpdateSystem {
public:
    // Steps every player in store order. With the settings' animatorMultithreading on,
    // the steps run on the platform's thread pool and their events and log lines go
    // out after the join in store order, so the result is the same.
    void Update(QorFrameInfo* frame) override;
    static void UpdatePlayer(QorEntity entity, float deltaTime);
};

}  // namespace qor
