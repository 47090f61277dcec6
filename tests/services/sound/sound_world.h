/*
 * Builds everything a sound test needs and takes it down again. Construction resets and
 * initialises the middleware singleton, registers the systems and a recorder of callback ids, and
 * then creates and initialises the world and the manager. Tests fill `world`, drive `manager` and
 * read `raised`.
 */
#pragma once
// A world with the sound systems over an initialised headless sound middleware,
// and the callback ids of the sound callback events it raises.
#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/ecs.h"
#include "ecs/game_services.h"
#include "platform/media/sound_middleware.h"
#include "runtime/script/qor_event_bus.h"
#include "services/sound/qor_audio_systems.h"

namespace qor::test {

class SoundWorld {
public:
    SoundWorld() {
        media::SoundMiddleware::instance().Reset();
        media::SoundMiddleware::instance().Initialize();
        AddSoundSystems(systems);
        QorEventBus<QorAudioCallbackEvent>::instance().AddSystem(std::make_unique<Callbacks>(&raised));
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize();
    }
    // The event bus is reached through a shared instance and its recorder points at `raised`, so
    // the recorder is removed here, before the members are destroyed.
    ~SoundWorld() {
        if (world && QorWorld::instance() == world.get()) world->Dispose();
        world.reset();
        manager.reset();
        QorEventBus<QorAudioCallbackEvent>::instance().RemoveSystems();
        media::SoundMiddleware::instance().Reset();
    }
    // The recorder holds the address of this object's `raised`, so a copy would not get callbacks
    // of its own.
    SoundWorld(const SoundWorld&) = delete;
    SoundWorld& operator=(const SoundWorld&) = delete;

    std::vector<std::uint32_t> raised;
    QorSystemTable systems;
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    std::unique_ptr<QorSystemManager> manager;
    // `manager` is still null at this point; the constructor body fills it later.
    QorStandaloneGameRun run{manager};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    std::unique_ptr<QorWorld> world;

private:
    struct Callbacks final : QorEventSystem<QorAudioCallbackEvent> {
        explicit Callbacks(std::vector<std::uint32_t>* out) : out_(out) {}
        void OnEvent(const QorAudioCallbackEvent& e) override { out_->push_back(e.callbackId); }
        std::vector<std::uint32_t>* out_;
    };
};

}  // namespace qor::test
