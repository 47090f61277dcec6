#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/qor_player_component.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "render_fixture.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor::test {
namespace {

class Events final : public QorEventSystem<QorPersonaEventEvent> {
public:
    explicit Events(std::vector<std::string>& log) : log_(log) {}
    void OnEvent(const QorPersonaEventEvent& e) override {
        log_.push_back(e.name.value_or("") + " of " + std::to_string(e.entityId));
    }

private:
    std::vector<std::string>& log_;
};

class PlayerComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.AddSlot(0, fixture.Square(fixture.regionA));
        fixture.AddAnimation("walk");
        QorEventBus<QorPersonaEventEvent>::instance().AddSystem(std::make_unique<Events>(events));
        object = scene.CreateObject("player");
        filter = object->AddComponent<engine::MeshFilter>();
        renderer = object->AddComponent<engine::MeshRenderer>();
    }
    void TearDown() override { QorEventBus<QorPersonaEventEvent>::instance().RemoveSystems(); }

    void Tick(double seconds) {
        clock.Advance(seconds);
        loop.Tick();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"stage", &loop};
    RenderFixtureData fixture;
    std::vector<std::string> events;
    engine::Handle<engine::GameObject> object;
    engine::Handle<engine::MeshFilter> filter;
    engine::Handle<engine::MeshRenderer> renderer;
};

// Catches a scene player that fails or draws before it has skeleton data, that
// steps without the frame's time, or whose persona events name an entity.
TEST_F(PlayerComponentTest, DrawsEachFrameOnceItHasDataAndRaisesEventsForNoEntity) {
    engine::LogCapture capture;
    auto player = object->AddComponent<QorPlayerComponent>();
    player->animationName = "walk";
    Tick(0.25);
    EXPECT_FALSE(player->mesh());
    EXPECT_FALSE(filter->sharedMesh);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 0u);

    auto persona = engine::Handle<QorPersonaData>::Make("persona");
    QorPersonaAnimationData walk;
    walk.animationName = "walk";
    QorPersonaTimeline::Keyframe key;
    key.time = fix(0.375);
    key.events.emplace_back().name = "step";
    walk.timeline.frames.push_back(key);
    persona->animations = {walk};
    player->skeletonData = engine::Handle<QorSkeletonData>(fixture.data);
    player->personaData = persona;
    Tick(0.25);
    ASSERT_TRUE(player->mesh());
    EXPECT_TRUE(filter->sharedMesh == player->mesh());
    EXPECT_TRUE(player->mesh()->isDynamic());
    EXPECT_EQ(player->runtime().track.currentTime, fix(0.25));
    EXPECT_NEAR(player->mesh()->GetVertex<QorVertex>(0).position.x, 2.5f, 1e-5f);
    EXPECT_TRUE(events.empty());

    Tick(0.25);
    EXPECT_EQ(player->mesh()->vertexBufferCount(), 4);
    EXPECT_NEAR(player->mesh()->GetVertex<QorVertex>(0).position.x, 5.0f, 1e-5f);
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_TRUE(renderer->sharedMaterials()[0] == fixture.materialA);
    EXPECT_EQ(events, std::vector<std::string>{"step of -1"});

    const engine::Handle<engine::Mesh> mesh = player->mesh();
    engine::Destroy(player);
    Tick(0.25);
    EXPECT_FALSE(mesh);
}

}  // namespace
}  // namespace qor::test
