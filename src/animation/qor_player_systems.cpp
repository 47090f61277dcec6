/*
 * Advances every single-track player by one frame and leaves its pose in the entity's skeleton
 * runtime comp. The update system steps the players one after another or hands them to the thread
 * pool, and both ways end in UpdatePlayer, which gathers the comps and calls
 * QorPlayerUtil::Update. There the script-facing comp is read only, while play position lives in
 * the runtime track, so a step compares the two to notice a change of animation. The initialise
 * and destroy systems keep the runtime comp beside the player comp, and UpdatePlayer relies on it
 * being there.
 */
#include "animation/qor_player_systems.h"

#include <exception>
#include <vector>

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_deferred_output.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_persona_util.h"
#include "ecs/world.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/thread_pool.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

void QorPlayerUtil::Update(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                           const QorPlayerComp& player, QorPlayerRuntimeComp& runtime, QorSkeleton& skeleton,
                           float deltaTime) {
    // Comes before the early return, so a paused player does not keep the root motion of its last
    // moving step.
    QorRootMotionUtil::Reset(skeleton.rootMotion);
    if (player.paused || !skeleton.data) return;
    const auto timeScale = static_cast<float>(player.timeScale);
    QorTrack& track = runtime.track;
    SyncPlayerChange(player, track, skeleton);
    // The pose is rebuilt from the setup pose at every step, so nothing of the previous animation
    // lingers; with no animation on the track the skeleton simply shows the setup pose.
    QorSkeletonUtil::SetToSetupPose(skeleton);
    QorSkeletonMaskUtil::Reset(skeleton.mask);
    if (track.animationIndex != -1) {
        const QorAnimationData& animation = skeleton.data->animations[static_cast<std::size_t>(track.animationIndex)];
        const bool wrapped = UpdateTrackTime(track, animation.duration, player.loop, timeScale * deltaTime);
        QorTrackUtil::UpdateAllSkeletonTimelines(track, skeleton);
        QorPersonaUtil::UpdatePersonaTimelines(entityId, personaData, transform, track, wrapped);
    }
    QorSkeletonUtil::ResolveBoneRotations(skeleton);
    QorSkeletonUtil::UpdateWorldTransform(skeleton);
}

void QorPlayerUtil::SyncPlayerChange(const QorPlayerComp& player, QorTrack& track, const QorSkeleton& skeleton) {
    if (!player.animationName.empty()) {
        const std::int32_t index = skeleton.data->FindAnimationIndex(player.animationName);
        if (index >= 0) {
            // Rewinds even when the animation stays the same. The comp is const here, so the flag
            // is not cleared by this step, and while it stays set each step starts again from
            // zero.
            if (player.resetCurrentTime) {
                track.lastTime = fix::Zero;
                track.currentTime = fix::Zero;
                track.fromStart = true;
            }
            // The same animation keeps its time; going on would restart it at every step.
            if (index == track.animationIndex) return;
            track.animationName = player.animationName;
            track.animationIndex = index;
            track.lastTime = fix::Zero;
            track.currentTime = fix::Zero;
            track.weight = fix::One;
            track.fromStart = true;
            return;
        }
        QorAnimatorLogger::Error(skeleton.data.get(), "Cannot find animation '{0}'", player.animationName);
    }
    // Reached with an empty or unknown name. Index -1 differs from every found index, so the next
    // valid name takes the change branch above and starts at time zero.
    track.animationName.clear();
    track.animationIndex = -1;
}

bool QorPlayerUtil::UpdateTrackTime(QorTrack& track, fix duration, bool loop, float deltaTime) {
    // Stays true through the first advance after a restart, when both times are still equal, and
    // turns false on the step after. A step with zero delta leaves the times equal and so keeps
    // it.
    track.fromStart = track.fromStart && track.lastTime == track.currentTime;
    track.lastTime = track.currentTime;
    track.currentTime = track.currentTime + fix(deltaTime);
    if (duration != fix::Zero) {
        // Landing exactly on the end is not a wrap. With duration 1, time 0.75 and delta 0.5 the
        // sum is 1.25: a loop goes on at 0.25 and returns true, a single play is held at 1 and
        // returns false. A delta spanning several loops still reports one wrap.
        if (!(track.currentTime > duration)) return false;
        track.currentTime = loop ? track.currentTime % duration : duration;
        return loop;
    }
    // An animation of zero length is held at time zero and never reports a wrap, which also keeps
    // the modulo above from dividing by zero.
    track.currentTime = fix::Zero;
    return false;
}

void QorPlayerInitializeSystem::Initialize(QorEntity entity, QorPlayerComp&) { entity.AddComp<QorPlayerRuntimeComp>(); }

void QorPlayerDestroySystem::Destroy(QorEntity entity, QorPlayerComp&) {
    if (entity.HasComp<QorPlayerRuntimeComp>()) entity.RemoveComp<QorPlayerRuntimeComp>();
}

void QorPlayerUpdateSystem::UpdatePlayer(QorEntity entity, float deltaTime) {
    const QorProfilerSample sample("UpdatePlayers.UpdatePlayer");
    const QorTransformComp& transform = entity.GetComp<QorTransformComp>();
    const QorPlayerComp& player = entity.GetComp<QorPlayerComp>();
    QorPlayerRuntimeComp& runtime = entity.GetComp<QorPlayerRuntimeComp>();
    QorSkeleton& skeleton = entity.GetComp<QorSkeletonRuntimeComp>().skeleton;
    QorPersonaData* persona =
        entity.HasComp<QorPersonaRuntimeComp>() ? entity.GetComp<QorPersonaRuntimeComp>().personaData.get() : nullptr;
    QorPlayerUtil::Update(entity.id, persona, transform, player, runtime, skeleton, deltaTime);
}

namespace {

// The reusable task list of the worker mode: the players of this update in store
// order, and what each one's step reported.
struct WorkerTasks {
    std::vector<QorEntity> entities;
    std::vector<QorDeferredOutput> outputs;
};

WorkerTasks& Tasks() {
    // Kept between updates so the lists can be reused. Nothing here locks them, so one update at a
    // time may use them.
    static WorkerTasks tasks;
    return tasks;
}

// Each player on the pool, its output kept; after the join the outputs go out in
// store order and then the first failure in store order is raised, so the run
// reports what the sequential loop reports (players after a failed one have run).
void UpdateOnWorkers(QorCompCollection<QorPlayerComp>& players, float deltaTime) {
    WorkerTasks& tasks = Tasks();
    tasks.entities.clear();
    for (const int index : players) tasks.entities.push_back(players.Item(index).entity);
    const std::size_t count = tasks.entities.size();
    // Grows but never shrinks: after 8 players, an update with 5 uses outputs 0 to 4 and leaves
    // the rest alone. Each task writes just the output of its own index.
    if (tasks.outputs.size() < count) tasks.outputs.resize(count);
    std::exception_ptr failure;
    try {
        engine::ThreadPool::Shared().Run(count, [&tasks, deltaTime](std::size_t i) {
            const QorDeferredOutput::Scope capture(tasks.outputs[i]);
            QorPlayerUpdateSystem::UpdatePlayer(tasks.entities[i], deltaTime);
        });
    } catch (...) {
        // Held back until the outputs have gone out, so the events and log lines of the steps come
        // before the error.
        failure = std::current_exception();
    }
    std::size_t next = 0;
    try {
        for (; next < count; ++next) tasks.outputs[next].HandOn();
    } catch (...) {
        // The output that threw is skipped and the later ones are emptied, because the list is
        // static and they would otherwise turn up in the next update. This exception then takes
        // the place of a stored step failure.
        for (++next; next < count; ++next) tasks.outputs[next].Clear();
        throw;
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void QorPlayerUpdateSystem::Update(QorFrameInfo* frame) {
    const QorProfilerSample sample("UpdatePlayers");
    const auto deltaTime = static_cast<float>(frame->deltaTime);
    auto& players = GetComps<QorPlayerComp>();
    const QorSettings* settings = QorSettings::instance();
    if (settings && settings->animatorMultithreading) {
        UpdateOnWorkers(players, deltaTime);
        return;
    }
    // An exception from one player ends this loop at once, and the players after it are not
    // stepped.
    for (const int index : players) UpdatePlayer(players.Item(index).entity, deltaTime);
}

}  // namespace qor
