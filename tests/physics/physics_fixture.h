/*
 * Runs the physics systems against a small world and turns what they raise into text that tests
 * compare. A test places entities through the helpers, advances time with Step and then reads
 * positions, velocities or the event list. Start has to come before any of these, since the world
 * and the manager do not exist until then. The placing helpers and the event recorder are free of
 * the fixture, so a game that owns its own world can use them too.
 */
#pragma once
// A game world with the physics systems, default settings (or given ones) and
// helpers to place boxes, points and bodies; raised events are recorded as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "physics/qor_collision_detection.h"
#include "physics/qor_physics_step.h"
#include "physics/qor_physics_systems.h"
#include "physics/qor_physics_world_util.h"
#include "platform/engine/assets/resources.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/script/qor_event_bus.h"

namespace qor::test {

inline FVector3 V(int x, int y, int z) { return {fix(x), fix(y), fix(z)}; }

template <class TEvent>
class EventRecorder final : public QorEventSystem<TEvent> {
public:
    EventRecorder(std::vector<std::string>& log, std::string kind) : log_(log), kind_(std::move(kind)) {}
    void OnEvent(const TEvent& e) override {
        // A hit between entities 3 and 7 seen from 3 becomes "hit 3 7"; the same hit seen from 7
        // is a separate event and reads "hit 7 3".
        log_.push_back(kind_ + " " + std::to_string(e.entity.id) + " " + std::to_string(e.otherEntity.id));
    }

private:
    // Owned by the caller and must outlive the recorder. Being a reference, it lets a test clear
    // the list between steps and go on recording.
    std::vector<std::string>& log_;
    std::string kind_;
};

// A unit-size box at `position` unless `size` says otherwise.
inline QorEntity MakeBox(QorWorld& world, const FVector3& position, const FVector3& size = FVector3::one,
                         bool trigger = false) {
    const QorEntity e = world.CreateEntity("box");
    e.AddComp<QorTransformComp>().position = position;
    // Filled in before AddComp, so whatever reacts to the new collider finds its final size and
    // trigger flag, and the transform already in place.
    QorColliderComp collider = QorSystem::CreateComp<QorColliderComp>();
    collider.size = size;
    collider.isTrigger = trigger;
    e.AddComp<QorColliderComp>(collider);
    return e;
}
inline QorEntity MakePoint(QorWorld& world, const FVector3& position) {
    const QorEntity e = world.CreateEntity("point");
    e.AddComp<QorTransformComp>().position = position;
    QorColliderComp collider = QorSystem::CreateComp<QorColliderComp>();
    collider.colliderType = QorColliderType::Point;
    e.AddComp<QorColliderComp>(collider);
    return e;
}
// Adds a simulated rigidbody with the given velocity and gravity scale.
inline QorRigidbodyComp& MakeBody(QorEntity e, const FVector3& velocity = FVector3::zero,
                                  fix gravityScale = fix::Zero) {
    // The reference is to the entity's own component, so a test can go on to set fields such as
    // pausing and pauseTimer.
    QorRigidbodyComp& rb = e.AddComp<QorRigidbodyComp>();
    rb.velocity = velocity;
    rb.gravityScale = gravityScale;
    return rb;
}

// Records every overlap and hit event as "begin|end|hit entity other" until destroyed.
class RecordedContactEvents {
public:
    explicit RecordedContactEvents(std::vector<std::string>& log) {
        // All three recorders append to one log, which keeps the order of events across kinds.
        // Keep one instance alive at a time: removal does not name a recorder.
        QorEventBus<QorBeginOverlapEvent>::instance().AddSystem(
            std::make_unique<EventRecorder<QorBeginOverlapEvent>>(log, "begin"));
        QorEventBus<QorEndOverlapEvent>::instance().AddSystem(
            std::make_unique<EventRecorder<QorEndOverlapEvent>>(log, "end"));
        QorEventBus<QorOnHitEvent>::instance().AddSystem(std::make_unique<EventRecorder<QorOnHitEvent>>(log, "hit"));
    }
    // The buses hold recorders that refer to the log, so this has to run while the log still
    // exists.
    ~RecordedContactEvents() {
        QorEventBus<QorBeginOverlapEvent>::instance().RemoveSystems();
        QorEventBus<QorEndOverlapEvent>::instance().RemoveSystems();
        QorEventBus<QorOnHitEvent>::instance().RemoveSystems();
    }
    RecordedContactEvents(const RecordedContactEvents&) = delete;
    RecordedContactEvents& operator=(const RecordedContactEvents&) = delete;
};

// Every collider layer collides with every layer.
inline void CollideAll(QorPhysicsSettings& settings) {
    // -1 has all bits set, one for each layer.
    for (auto& row : settings.layerSettings.collisionMatrix.collisionMasks) row.value = -1;
}

class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override { previousResources_ = engine::Resources::SetCurrent(&resources); }

    // Starts the run; call after putting settings into `resources` when a test needs them.
    void Start() {
        table = QorSystemTable();
        AddPhysicsSystems(table);
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize(table, "Test");
        // Comes last, so events raised while the systems initialise stay out of the list.
        recorded_ = std::make_unique<RecordedContactEvents>(events);
    }

    // Recording stops first, so disposal adds no events. World and manager both exist until both
    // are disposed, and the resources stay current until the end. The null checks cover a test
    // that never called Start.
    void TearDown() override {
        recorded_.reset();
        if (world) world->Dispose();
        if (manager) manager->Dispose();
        world.reset();
        manager.reset();
        engine::Resources::SetCurrent(previousResources_);
    }

    QorEntity Box(const FVector3& position, const FVector3& size = FVector3::one, bool trigger = false) {
        return MakeBox(*world, position, size, trigger);
    }
    QorEntity Point(const FVector3& position) { return MakePoint(*world, position); }
    static QorRigidbodyComp& Body(QorEntity e, const FVector3& velocity = FVector3::zero,
                                  fix gravityScale = fix::Zero) {
        return MakeBody(e, velocity, gravityScale);
    }
    // Starts with settings in which every layer collides with every layer.
    void StartCollidingAll() {
        auto settings = std::make_shared<QorPhysicsSettings>();
        CollideAll(*settings);
        PutSettings(settings);
        Start();
    }
    void PutSettings(std::shared_ptr<QorPhysicsSettings> settings) {
        resources.Add(QorPhysicsSettings::assetName, engine::Handle<engine::Object>(settings));
    }
    // 1/60 has no exact binary fraction. For exact positions pass 1/64, with which a velocity of
    // 64 moves a body by exactly 1.
    void Step(fix dt = fix::One / fix(60)) {
        frame.deltaTime = dt;
        manager->PostUpdate(&frame);
    }
    static FVector3 Pos(QorEntity e) { return e.GetComp<QorTransformComp>().position; }
    static QorPhysicsWorldComp& World() { return QorPhysicsWorldUtil::GetWorld(); }

    engine::MemoryResources resources;
    QorSystemTable table;
    std::unique_ptr<QorSystemManager> manager;
    std::unique_ptr<QorWorld> world;
    QorFrameInfo frame;
    std::vector<std::string> events;

private:
    // Declared after `events`, so it is destroyed before the list it writes to.
    std::unique_ptr<RecordedContactEvents> recorded_;
    engine::Resources* previousResources_ = nullptr;
};

}  // namespace qor::test
