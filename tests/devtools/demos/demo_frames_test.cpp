#include <gtest/gtest.h>

#include <memory>

#include "devtools/demos/demo_frames.h"
#include "devtools/demos/demo_types.h"
#include "ecs/ecs.h"
#include "foundation/stream/binary_stream.h"
#include "runtime/script/qor_event_bus.h"

namespace qor {
namespace {

std::size_t Size(const QorFrameInfo& frame) {
    BinaryWriter writer;
    frame.Write(writer);
    return writer.Take().size();
}

template <class Frame>
std::unique_ptr<Frame> RoundTrip(const Frame& frame) {
    BinaryWriter writer;
    frame.Write(writer);
    const std::vector<std::uint8_t> bytes = writer.Take();
    BinaryReader reader(bytes);
    auto back = std::make_unique<Frame>();
    back->Read(reader);
    return back;
}

// Catches a demo record that writes its fields in another form or order than
// its replay form: one byte and two fix values, or two vectors.
TEST(DemoFramesTest, ReplayForms) {
    QorFrameInfo base;
    base.Reset();
    demo05::FrameInfo five;
    five.Reset();
    five.mouseDown = true;
    five.mousePosition = FVector2(fix(1.5), fix(-2));
    EXPECT_EQ(Size(five), Size(base) + 17);
    const auto fiveBack = RoundTrip(five);
    EXPECT_TRUE(fiveBack->mouseDown);
    EXPECT_EQ(fiveBack->mousePosition.x, fix(1.5));
    EXPECT_EQ(fiveBack->mousePosition.y, fix(-2));

    demo07::FrameInfo seven;
    seven.Reset();
    demo07::FrameInfoCollector collector;
    static_cast<QorFrameInfoCollector&>(collector).Collect(nullptr, seven, fix(1) / fix(60));
    EXPECT_EQ(Size(seven), Size(base) + 32);
    const auto sevenBack = RoundTrip(seven);
    EXPECT_EQ(sevenBack->sceenHorizontal.x, fix(-9.6));
    EXPECT_EQ(sevenBack->sceenHorizontal.y, fix(9.6));
    EXPECT_EQ(sevenBack->sceenVertical.x, fix(-5.4));
    EXPECT_EQ(sevenBack->sceenVertical.y, fix(5.4));
}

// Catches a held button that raises its event in every step it is held, and a
// mouse-state system that a Demo05 run does not take or another game does.
TEST(DemoFramesTest, AHeldButtonRaisesOneMouseDown) {
    struct Counter final : QorEventSystem<MouseDownEvent> {
        int* count;
        explicit Counter(int* n) : count(n) {}
        void OnEvent(const MouseDownEvent&) override { ++*count; }
    };
    QorSystemTable table;
    AddDemoSystems(table);
    QorSystemManager other;
    other.Initialize(table, "Vexa");
    EXPECT_EQ(other.GetSystem<demo05::MouseStateUpdateSystem>(), nullptr);

    int raised = 0;
    QorEventBus<MouseDownEvent>::instance().AddSystem(std::make_unique<Counter>(&raised));
    QorSystemManager manager;
    QorWorld world;
    world.Initialize();
    manager.Initialize(table, "Demo05");
    auto* system = manager.GetSystem<demo05::MouseStateUpdateSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(manager.updateSystems().size(), 1u);
    demo05::FrameInfo frame;
    frame.Reset();
    for (const bool down : {false, true, true, false, true}) {
        frame.mouseDown = down;
        system->Update(&frame);
    }
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(QorSystem::GetSingletonComp<MouseStateComp>().mouseDown);
    QorEventBus<MouseDownEvent>::instance().RemoveSystems();
    world.Dispose();
    manager.Dispose();
}

// Catches a game name that starts another game's driver.
TEST(DemoFramesTest, DriversByGameName) {
    EXPECT_EQ(NewDemoDriver("Demo05")->gameName(), "Demo05");
    EXPECT_EQ(NewDemoDriver("Demo07")->gameName(), "Demo07");
    EXPECT_EQ(NewDemoDriver("Vexa"), nullptr);
}

// Catches a component reset that clears what its record keeps, or keeps what it
// recreates: the level's lists and wave, only the player's sprite holder.
TEST(DemoTypesTest, ResetsKeepWhatTheyDoNotName) {
    demo07::LevelComp level;
    level.currentWave = 3;
    level.timeline = {fix(1)};
    level.waves.resize(2);
    QorReset(level);
    EXPECT_EQ(level.currentWave, 0);
    EXPECT_TRUE(level.timeline.empty());
    EXPECT_TRUE(level.waves.empty());

    demo07::EnemyShootComp shoot;
    shoot.ammoCount = fix(5);
    QorReset(shoot);
    EXPECT_EQ(shoot.ammoCount, fix(5));

    demo05::PlayerComp player;
    player.spriteHolder.assetGUID = "holder";
    player.bullet.assetGUID = "bullet";
    QorReset(player);
    EXPECT_FALSE(player.spriteHolder.isValid());
    EXPECT_EQ(player.bullet.assetGUID, "bullet");
}

}  // namespace
}  // namespace qor
