/*
 * Records a short touch session through real input managers, plays the record back and compares
 * both runs step by step. Touches are queued on an input system, the system is updated, and the
 * play mode then steps the game, which logs its input frame as bytes and as Lua text. The live
 * run's replay bytes feed a second play mode that shares the same system, Lua state and services.
 * Queueing, system update and mode update must keep that order, or a touch lands in another step.
 */
#include <gtest/gtest.h>

#include "../loop/run_services.h"
#include "ecs/game_services.h"
#include "lua_dump_support.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_settings.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

// Raw fixed-point step: with 32 fractional bits, 71582792 / 2^32 is about 0.016667, matching the f
// / 60.0 seconds that stamp the touches.
constexpr std::int64_t kInterval = 71582792;

// A run that keeps the input frame of every step, as bytes and as the scripts see it.
class InputLog final : public QorGame {
public:
    explicit InputLog(lua_State* lua) : QorGame("Vexa"), L(lua) {}
    lua_State* L;
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::string> scripts;
    void Update(QorFrameInfo* current, QorFrameInfo* previous) override {
        // Captured before the base Update runs, so the log holds the input as the step received
        // it.
        BinaryWriter w;
        current->inputFrame().Write(w);
        frames.push_back(w.Take());
        // Pushes the function, then the table that PushToStack fills as its single argument. The
        // one result is popped below; otherwise the shared stack would grow with each step.
        QorLuaLib::lua_getglobal(L, "dump");
        QorLuaLib::lua_createtable(L, 0, 2);
        // The reference form of dynamic_cast throws std::bad_cast if the frame is not a
        // QorInputFrame.
        dynamic_cast<QorInputFrame&>(current->inputFrame()).PushToStack(L);
        QorLuaLib::qor_lua_pcall(L, 1, 1);
        scripts.push_back(QorLuaLib::lua_tostring(L, -1).value_or("?"));
        QorLuaLib::lua_pop(L, 1);
        QorGame::Update(current, previous);
    }
};

class InputReplayTest : public testing::LuaTest {
protected:
    test::RunServices services_;
    engine::InputSystem system;
    // Must be declared after system, because its initializer already calls into it.
    engine::InputDevice& screen = system.AddDevice(engine::InputDevice::CreateTouchscreen(1, 2));
    QorFrameInfoFactory factory;
    QorFrameInfoCollector collector;
    QorReplayFactory replays;

    void SetUp() override {
        LuaTest::SetUp();
        Run(test::kLuaDump);
        auto actions = std::make_shared<engine::InputActionAsset>("Vexa_InputActionAsset");
        actions->AddMap("Player")
            .AddAction("Touch", engine::InputActionType::Button, "Button")
            .AddBinding("<Touchscreen>/touch0/press");
        system.RegisterAsset("Vexa_InputActionAsset", actions);
        QorSettings::SetInstance(std::make_unique<QorSettings>());
        auto gestures = std::make_shared<engine::InputActionAsset>("GestureInputAsset");
        auto& map = gestures->AddMap("Pointer");
        for (int i = 0; i < 2; ++i) {
            const std::string t = "<Touchscreen>/touch" + std::to_string(i);
            map.AddAction("Point" + std::to_string(i), engine::InputActionType::PassThrough, "")
                .AddCompositeBinding(
                    QorPointerInputComposite::kName,
                    {{"contact", t + "/press"}, {"position", t + "/position"}, {"inputId", t + "/touchId"}});
        }
        system.RegisterAsset("GestureInputAsset", gestures);
        auto settings = engine::Handle<QorInputSettings>::Make();
        settings->gesture.backendType = QorGestureBackendType::InputSystem;
        // The names match the actions created in the loop above; both are needed, because a pinch
        // takes two touches.
        settings->gesture.pointActionNames = {"Point0", "Point1"};
        resources.Add(QorInputSettings::Name, settings);
        previousResources = engine::Resources::SetCurrent(&resources);
        QorPointerInputComposite::Register(system);
        EXPECT_TRUE(system.HasBindingComposite(QorPointerInputComposite::kName));
    }
    void TearDown() override {
        engine::Resources::SetCurrent(previousResources);
        LuaTest::TearDown();
    }

    // The program's input: real input managers whose records carry input frames.
    QorRuntimeInputManagerFactory inputManagers;
    QorInputFrameParts inputParts;
    test::FixedLocalTime clock{42};
    // The scopes follow the objects they point to, so reverse destruction ends each scope before
    // its object.
    QorService<IQorInputManagerFactory>::Scope inputManagersInstalled{&inputManagers};
    QorService<IQorFrameInputParts>::Scope inputPartsInstalled{&inputParts};
    QorService<IQorLocalTime>::Scope clockInstalled{&clock};
    engine::MemoryResources resources;
    engine::Resources* previousResources = nullptr;
    // One engine frame: the touches of that frame, then the play mode.
    void Frame(QorPlayMode& mode, QorGame& game, int f) {
        const double t = f / 60.0;
        // The tap stays at one spot from frame 1 to frame 3, 2/60 s. The pinch begins in frame 6,
        // when touch 13 joins touch 12 at a distance of 100; the distance is 140 in frame 7 and
        // 160 in frame 8, and lifting touch 13 ends it in frame 9.
        switch (f) {
            case 1: system.QueueTouch(screen, 0, 11, {100, 100}, true, t); break;  // tap
            case 3: system.QueueTouch(screen, 0, 11, {100, 100}, false, t); break;
            case 5: system.QueueTouch(screen, 0, 12, {200, 200}, true, t); break;  // pinch
            case 6: system.QueueTouch(screen, 1, 13, {300, 200}, true, t); break;
            case 7: system.QueueTouch(screen, 1, 13, {340, 200}, true, t); break;
            case 8: system.QueueTouch(screen, 0, 12, {180, 200}, true, t); break;
            case 9: system.QueueTouch(screen, 1, 13, {340, 200}, false, t); break;
            case 10: system.QueueTouch(screen, 0, 12, {180, 200}, false, t); break;
            default: break;
        }
        system.Update();
        mode.Update(&game, fix::FromRaw(kInterval));
    }
};

// A recorded run with taps and a pinch replays to the same input, frame by frame, with the device ignored.
TEST_F(InputReplayTest, RecordedTouchesReplayFrameByFrame) {
    QorPlayMode live("Vexa", &factory, &collector, &replays);
    live.Start();
    InputLog recorded(L);
    for (int f = 0; f < 12; ++f) Frame(live, recorded, f);
    BinaryWriter w;
    live.replay()->Write(w);
    live.Stop();
    recorded.Dispose();
    // One logged step per engine frame; the fixed script indices 1 and 6 below rely on it.
    ASSERT_EQ(recorded.frames.size(), 12u);

    // The live run saw the tap and the pinch.
    QorInputFrame seen;
    int taps = 0, pinches = 0;
    for (const auto& bytes : recorded.frames) {
        // The frame object is reused, so it is reset lest gestures of an earlier step be counted
        // again.
        seen.Reset();
        BinaryReader r(bytes);
        seen.Read(r);
        taps += static_cast<int>(seen.gesture.taps.size());
        pinches += static_cast<int>(seen.gesture.pinchActions.size());
    }
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pinches, 1 + 2 + 1);  // begin, two moves, end

    // Playback with different touches on the device: only the record counts.
    QorPlayMode playback("Vexa", &factory, &collector, &replays, w.Take());
    playback.Start();
    InputLog replayed(L);
    for (int f = 0; f < 12; ++f) {
        // Touch 99 is down on even steps, up on odd ones and moves 10 units per step, so a
        // playback that read the device would differ from the record.
        system.QueueTouch(screen, 1, 99, {static_cast<float>(f) * 10.0f, 5}, f % 2 == 0, f / 60.0);
        system.Update();
        playback.Update(&replayed, fix::FromRaw(kInterval));
    }
    playback.Stop();
    replayed.Dispose();
    ASSERT_EQ(replayed.frames.size(), recorded.frames.size());
    for (std::size_t i = 0; i < recorded.frames.size(); ++i) {
        // The bytes cover the serialized form, the text what PushToStack gives Lua. Text can be
        // compared because dump sorts its keys; the order of pairs is unspecified.
        EXPECT_EQ(replayed.frames[i], recorded.frames[i]) << i;
        EXPECT_EQ(replayed.scripts[i], recorded.scripts[i]) << i;
    }
    // What the scripts saw: the touch action and, in the pinch's first step, its Begin.
    EXPECT_NE(recorded.scripts[1].find("path=Player/Touch,state=2"), std::string::npos) << recorded.scripts[1];
    EXPECT_NE(recorded.scripts[6].find("pinches={1={"), std::string::npos) << recorded.scripts[6];
}

}  // namespace
}  // namespace qor
