/*
 * Runs the sound systems against the headless middleware and checks what reaches it: object
 * positions, default listeners, posted events, bank loads and the callbacks raised for the script.
 * The fixture owns one SoundWorld, and its `manager`, `world` and `raised` are references into it.
 * Most tests create entities in `world`, drive the systems with Step() and then read the
 * middleware singleton or `raised`. Two need no step: they call QorAudioSystemUtil directly, and
 * one of them moves time on with ProcessCallbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "ecs/game_services.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "platform/media/sound_middleware.h"
#include "presentation/systems/qor_camera_systems.h"
#include "runtime/script/qor_event_bus.h"
#include "services/sound/qor_audio_system_util.h"
#include "services/sound/qor_audio_systems.h"
#include "services/sound/sound_world.h"

namespace qor {
namespace {

using media::SoundMiddleware;

class SoundTest : public ::testing::Test {
protected:
    // The main camera is static but belongs to this test's scene, so it is cleared before the
    // scene goes. Tests that never call Camera() rely on finding it null.
    void TearDown() override { QorCameraUtil::mainCamera = nullptr; }
    // The per-step results expected below hold for this order, PostUpdate before Update.
    void Step() {
        manager->PostUpdate(nullptr);
        manager->Update(nullptr);
    }
    // A sound object at world (x, y): the camera sees x and y in -1..1 as the view.
    QorEntity Object(float x, float y) {
        const QorEntity e = world->CreateEntity("obj");
        e.AddComp<QorTransformComp>().position = FVector3{fix(x), fix(y), fix(5)};
        e.AddComp<QorAudioObjComp>();
        return e;
    }
    // An orthographic size of 1 is half the height of the view, and the square pixel size makes
    // the width equal, so 1 falls on the border on both axes.
    void Camera() {
        auto go = scene.CreateObject("Main Camera");
        auto camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        camera->pixelWidth = 100;
        camera->pixelHeight = 100;
        QorCameraUtil::mainCamera = camera;
    }
    // The middleware knows an object by its entity id. The entity must be registered there, since
    // the result is dereferenced directly.
    engine::Vector3 PositionOf(QorEntity e) const {
        return SoundMiddleware::instance().object(static_cast<std::uint64_t>(e.id))->position;
    }

    // The declaration order matters: the loop takes the clock, the scene takes the loop, and the
    // references at the end bind to members of `sound`.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    test::SoundWorld sound;
    std::vector<std::uint32_t>& raised = sound.raised;
    std::unique_ptr<QorSystemManager>& manager = sound.manager;
    std::unique_ptr<QorWorld>& world = sound.world;
};

// Catches a wrong direction or radius in the screen-to-panning map: centre, the
// right border, a corner, halfway right, and outside the view.
TEST_F(SoundTest, ObjectsArePlacedOnThePlaneByWhereTheyAreSeen) {
    Camera();
    struct Case {
        float x, y, wantX, wantY;
    };
    // The corner (1, 1) keeps its direction but is expected at distance 1 from the centre, which
    // is 1/sqrt(2) = 0.7071 on each axis. The point (2, 0) outside the view stays at 2 and is not
    // clamped to the border.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.70710678f, 0.70710678f},
        {0.5f, 0.0f, 0.5f, 0.0f}, {2.0f, 0.0f, 2.0f, 0.0f},
    };
    std::vector<QorEntity> objects;
    for (const Case& c : cases) objects.push_back(Object(c.x, c.y));
    Step();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::Vector3 p = PositionOf(objects[i]);
        EXPECT_NEAR(p.x, cases[i].wantX, 1e-4) << i;
        EXPECT_NEAR(p.y, cases[i].wantY, 1e-4) << i;
        // The expected depth is 10 in each case, although the objects stand at z = 5.
        EXPECT_FLOAT_EQ(p.z, 10.0f) << i;
    }
}

// Catches listeners that move, objects moved without a main camera, and a global
// object that is not registered at the origin.
TEST_F(SoundTest, ListenersStayAtTheOriginAndObjectsWithoutCameraStayPut) {
    const QorEntity listener = world->CreateEntity("listener");
    listener.AddComp<QorAudioListenerComp>();
    // With a camera this object would go to x = 1, as in the test above, so a 0 after two steps
    // shows that it was not moved.
    const QorEntity obj = Object(1.0f, 0.0f);
    Step();
    Step();
    EXPECT_EQ(PositionOf(listener).x, 0.0f);
    EXPECT_EQ(PositionOf(obj).x, 0.0f);
    EXPECT_TRUE(SoundMiddleware::instance().IsRegistered(QorAudioSystemUtil::kGlobalObject));
    EXPECT_EQ(SoundMiddleware::instance().defaultListeners(),
              (std::vector<std::uint64_t>{static_cast<std::uint64_t>(listener.id)}));
    const auto& system = QorAudioSystemUtil::GetAudioSystem();
    EXPECT_EQ(system.registeredEntities.count(static_cast<std::uint64_t>(obj.id)), 1u);
}

// Catches a listener added before initialisation becoming a default listener later.
TEST_F(SoundTest, ListenerBeforeInitialisationIsNeverDefault) {
    // SoundWorld has already initialised the middleware; the reset undoes that, so the listener is
    // added while it is uninitialised.
    SoundMiddleware::instance().Reset();
    const QorEntity listener = world->CreateEntity("listener");
    listener.AddComp<QorAudioListenerComp>();
    SoundMiddleware::instance().Initialize();
    Step();
    EXPECT_TRUE(SoundMiddleware::instance().defaultListeners().empty());
    EXPECT_TRUE(QorAudioSystemUtil::GetAudioSystem().defaultListeners.empty());
}

// Catches posts with id 0 that sound, refused posts that leave the script
// waiting (global and on an entity), and accepted posts whose end never comes.
TEST_F(SoundTest, PostsAndTheirCallbacks) {
    // Id 0 means no event: nothing is posted, and callback 5 is not raised either.
    EXPECT_EQ(QorAudioSystemUtil::PostEvent(0u, 5u), 0u);
    EXPECT_TRUE(raised.empty());
    // A refused event also returns 0, but its callback is raised at once, so a script waiting for
    // the end goes on. Both overloads must do this, hence 5 and then 7.
    SoundMiddleware::instance().RefuseEvent(42u);
    EXPECT_EQ(QorAudioSystemUtil::PostEvent(42u, 5u), 0u);
    EXPECT_EQ(QorAudioSystemUtil::PostEvent(std::uint64_t{3}, 42u, "x", 7u), 0u);
    EXPECT_EQ(raised, (std::vector<std::uint32_t>{5, 7}));
    raised.clear();
    // The event lasts 0.25 s: after 0.2 s it still plays, and after 0.2 + 0.1 = 0.3 s its end
    // raises callback 9.
    SoundMiddleware::instance().SetEventDuration(11u, 0.25);
    EXPECT_NE(QorAudioSystemUtil::PostEvent(11u, 9u), 0u);
    SoundMiddleware::instance().ProcessCallbacks(0.2);
    EXPECT_TRUE(raised.empty());
    SoundMiddleware::instance().ProcessCallbacks(0.1);
    EXPECT_EQ(raised, (std::vector<std::uint32_t>{9}));
    EXPECT_EQ(QorAudioSystemUtil::PostEvent(std::optional<std::string>("  ")), 0u);
    // Setters with id 0 must leave no trace in the middleware.
    QorAudioSystemUtil::SetGlobalParameter(0u, fix::One);
    QorAudioSystemUtil::SetState(0u, 3u);
    EXPECT_EQ(SoundMiddleware::instance().globalParameter(0), nullptr);
    EXPECT_TRUE(SoundMiddleware::instance().statesById().empty());
}

// Catches voice lines posted before the bank is ready, out of order, or more than
// one a step; and a bank object that cannot be loaded stalling its lines.
TEST_F(SoundTest, VoiceLinesWaitForTheirBankThenPostOneAStep) {
    QorMemoryAssetLibrary assets;
    // Declared after the library it points to, so it is destroyed first.
    QorService<IQorAssetLibrary>::Scope installed(&assets);
    engine::Scene templates(engine::Scene::Storage{}, "templates");
    auto bankObject = templates.CreateObject("Hero");
    bankObject->AddComponent<media::SoundBank>()->bankName = "Hero_Voice";
    assets.Add("g-hero", "Hero", bankObject);

    const QorEntity e = world->CreateEntity("Voice Asset Hero");
    QorAudioVoiceAssetComp voice = QorSystem::CreateComp<QorAudioVoiceAssetComp>();
    voice.character = "Hero";
    voice.eventIds = {1, 2, 3};
    // The entry without a name must be passed over without a post.
    voice.eventNames = {std::string("n1"), std::nullopt};
    e.AddComp<QorAudioVoiceAssetComp>(voice);
    std::vector<std::size_t> postsPerStep;
    for (int i = 0; i < 7; ++i) {
        Step();
        postsPerStep.push_back(SoundMiddleware::instance().posts().size());
    }
    // The first step posts nothing, the next four post ids 1, 2, 3 and then the name "n1", and the
    // last two add nothing for the missing name.
    EXPECT_EQ(postsPerStep, (std::vector<std::size_t>{0, 1, 2, 3, 4, 4, 4}));
    const auto& posts = SoundMiddleware::instance().posts();
    EXPECT_EQ(posts[0].eventId, 1u);
    EXPECT_EQ(posts[2].eventId, 3u);
    EXPECT_EQ(posts[3].eventName, "n1");
    EXPECT_EQ(SoundMiddleware::instance().bankLoads("Hero_Voice"), 1);

    // No asset is called "Nobody", so this bank can never load. The line's own event id, 77, is
    // raised as the callback within one step.
    const QorEntity lost = world->CreateEntity("Voice Asset Nobody");
    QorAudioVoiceAssetComp missing = QorSystem::CreateComp<QorAudioVoiceAssetComp>();
    missing.character = "Nobody";
    missing.eventIds = {77};
    lost.AddComp<QorAudioVoiceAssetComp>(missing);
    raised.clear();
    Step();
    EXPECT_EQ(raised, (std::vector<std::uint32_t>{77}));
    // The line must also leave the component, or it would still be waiting.
    EXPECT_TRUE(lost.GetComp<QorAudioVoiceAssetComp>().eventIds.empty());
}

// Catches an unload that destroys every entity of a path loaded twice.
TEST_F(SoundTest, UnloadAddressableDestroysOnlyTheFirst) {
    QorMemoryAssetLibrary assets;
    QorService<IQorAssetLibrary>::Scope installed(&assets);
    engine::Scene templates(engine::Scene::Storage{}, "templates");
    auto bankObject = templates.CreateObject("Bank");
    bankObject->AddComponent<media::SoundBank>()->bankName = "B";
    assets.Add("g-bank", "Bank", bankObject);
    // Loading one path twice gives two loader entities with different ids; a single unload must
    // leave one of them alive.
    const std::int32_t first = QorAudioSystemUtil::LoadAddressable("Bank");
    const std::int32_t second = QorAudioSystemUtil::LoadAddressable("Bank");
    QorAudioSystemUtil::UnloadAddressable("Bank");
    EXPECT_EQ(QorSystem::GetComps<QorAudioLoaderComp>().liveCount(), 1);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace qor
