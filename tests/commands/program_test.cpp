#include "program/qor_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../animation/render_fixture.h"
#include "animation/qor_skeleton_render_systems.h"
#include "assets/files/zub_settings.h"
#include "data/objects/qor_unity_render_object.h"
#include "ecs/ecs.h"
#include "ecs/game_services.h"
#include "ecs/system_table.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/controls/skeleton/qor_gui_skeleton_controls.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/debug_draw_recorder.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/input/input_system.h"
#include "platform/tween/qor_tween.h"
#include "presentation/game/systems/game_presentation_systems.h"
#include "presentation/game/systems/render_feature_systems.h"
#include "presentation/game/systems/vexa_scripted_unity_manager.h"
#include "program/qor_content_folder.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_event_bus.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// The whole program on the sample content, as the qor program makes it: the
// engine's input and loop, the content, the composition root and the game scene.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.SetPersistentDataPath(dir.path());
        QorDataFolder::SetPersistentDataPath(dir.str());
        loop.time().SetVSyncCount(1);
        loop.AddListener(&content.library());
    }
    void TearDown() override { loop.RemoveListener(&content.library()); }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // The lines of the composition root without the named one.
    static std::vector<QorProgramLine> Without(std::string_view service) {
        std::vector<QorProgramLine> lines;
        for (const QorProgramLine& line : QorProgramLines()) {
            if (line.name != service) lines.push_back(line);
        }
        EXPECT_EQ(lines.size() + 1, QorProgramLines().size()) << "no line installs " << service;
        return lines;
    }

    engine::LogCapture log;
    test::TempDir dir;
    engine::InputSystem input;
    engine::InputDevice& screen = input.AddDevice(engine::InputDevice::CreateTouchscreen(3, 2));
    QorContentFolder content{std::filesystem::path(QOR_SOURCE_DIR) / "samples", &input};
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
};

// Catches a composition root that leaves a required service out without the start
// naming it: without its line the driver's creation fails, naming that service and
// no other, and so does a run's start.
TEST_F(ProgramTest, StartFailsNamingTheServiceWhoseLineIsMissing) {
    const char* required[] = {"IQorAssetLibrary",         "IQorLuaCollectionSource",    "IQorGameRun",
                              "QorSystemTable",           "IQorScriptedGameFactory",    "IQorInputManagerFactory",
                              "QorLuaCompConverterTable", "IQorScriptCommandCatalogue", "IQorCrashReplay"};
    for (const char* service : required) {
        const std::vector<QorProgramLine> lines = Without(service);
        QorProgram program(content.content(), lines);
        const std::string expected =
            std::string("The game cannot start: these services are not installed: ") + service + ".";
        VexaScriptedUnityManager driver;
        try {
            driver.Awake();
            ADD_FAILURE() << "the driver started without " << service;
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(e.what(), expected);
        }
        QorScriptedGameLauncher launcher("Vexa", std::make_unique<QorLuaFrameInfoConverter>());
        launcher.Initialize(std::make_unique<QorFrameInfoFactory>(), std::make_unique<QorFrameInfoCollector>(),
                            std::make_unique<QorReplayFactory>());
        try {
            launcher.RestartGame();
            ADD_FAILURE() << "a run started without " << service;
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(e.what(), expected);
        }
        EXPECT_EQ(launcher.game(), nullptr);
        EXPECT_EQ(launcher.playMode(), nullptr);
    }
}

// Catches a game system listed behind a framework one: the table opens with the
// game's presentation systems, then the game's render features, in that order.
TEST_F(ProgramTest, TheGamesSystemsRunAheadOfTheFrameworks) {
    QorProgram program(content.content());
    const QorSystemTable* built = QorService<QorSystemTable>::get();
    ASSERT_NE(built, nullptr);
    QorSystemTable game;
    AddGamePresentationSystems(game);
    AddRenderFeatureSystems(game);
    ASSERT_GT(built->classes().size(), game.classes().size());
    for (std::size_t i = 0; i < game.classes().size(); ++i) {
        EXPECT_EQ(built->classes()[i].name, game.classes()[i].name) << "at " << i;
    }
}

// Catches a table of services no layer provides that has gone stale: a service it
// names that a line installs, or a required service that no line installs and the
// table leaves out.
TEST_F(ProgramTest, EveryServiceIsInstalledOrNamedAbsent) {
    QorProgram program(content.content());
    std::vector<std::string_view> absent;
    for (const QorProgramAbsentService& service : QorProgramAbsentServices()) {
        absent.push_back(service.name);
        EXPECT_FALSE(service.installed()) << service.name << " is installed";
        EXPECT_FALSE(service.why.empty()) << service.name;
    }
    for (const std::string& name : QorServices::MissingRequired()) {
        EXPECT_NE(std::find(absent.begin(), absent.end(), name), absent.end())
            << name << " is required, installed by no line and not named absent";
    }
}

// Catches a program wired in part: the start-up hooks ran before any run, the
// build information arrives in a later frame, the run gets the input manager of
// the game's actions with the settings' gesture backend, debug lines are drawn by
// the camera pass, the run's GUI manager follows its loader's unloads, and the
// program's end takes its lines back.
TEST_F(ProgramTest, TheWholeProgramIsWired) {
    {
        QorProgram program(content.content());
        EXPECT_EQ(QorEventBus<MouseDownEvent>::instance().systemCount(), 1u) << "host handlers at process start";
        EXPECT_TRUE(input.HasBindingComposite(QorPointerInputComposite::kName));

        VexaScriptedUnityManager driver;
        driver.Awake();
        EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "") << "LoadInfo returns before the records arrive";
        Frame();
        EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "0");
        EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_0_0");
        ASSERT_TRUE(driver.launcher()->IsGameInitialized());
        EXPECT_EQ(QorAssetLoader::current().unloadEvent.size(), 1u);

        const auto* manager = dynamic_cast<const QorInputManager*>(driver.launcher()->playMode()->inputManager());
        ASSERT_NE(manager, nullptr) << "the play mode made a runtime input manager";
        EXPECT_EQ(manager->GetActionId("Player/Fire"), 0);
        EXPECT_EQ(manager->GetActionPath(2), "Player/Aim");
        EXPECT_NE(dynamic_cast<const QorInputSystemGestureCollector*>(manager->gestureCollector()), nullptr)
            << "the input settings were loaded by name";

        auto& recorder = engine::DebugDrawRecorder::instance();
        const int draws = recorder.drawCount();
        QorDebugDraw::DrawLine(engine::Vector3{0, 0, 0}, engine::Vector3{1, 1, 1}, engine::Color{1, 0, 0, 1});
        recorder.RenderFrame(1);
        EXPECT_EQ(recorder.drawCount(), draws + 1);
        EXPECT_EQ(recorder.lastCommandBufferName(), QorDebugDrawFeature::kCommandBufferName);
        EXPECT_EQ(recorder.uploadedVertices().size(), 2u);
        driver.Destroy();
    }
    EXPECT_EQ(QorEventBus<MouseDownEvent>::instance().systemCount(), 0u);
    EXPECT_FALSE(input.HasBindingComposite(QorPointerInputComposite::kName));
    EXPECT_EQ(QorService<IQorGameRun>::get(), nullptr);
    EXPECT_EQ(QorService<IQorAssetLibrary>::get(), nullptr);
}

// Catches sample content whose interface input module is missing, lacks its
// event system or names actions the sample's asset lacks: a touch presses the
// module's touch pointer, and the step after the release frees it.
TEST_F(ProgramTest, TheSampleInterfaceInputModuleTakesTouches) {
    QorProgram program(content.content());
    VexaScriptedUnityManager driver;
    driver.Awake();
    Frame();
    const auto* manager = dynamic_cast<const QorInputManager*>(driver.launcher()->playMode()->inputManager());
    ASSERT_NE(manager, nullptr);
    const auto* link = dynamic_cast<const QorInputModuleLink*>(manager->inputModule());
    ASSERT_NE(link, nullptr) << "the run has no interface input module";
    QorInputModule* module = link->module();
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->eventSystem(), nullptr);
    EXPECT_GE(manager->GetActionId(module->pointActionPath), 0);
    EXPECT_GE(manager->GetActionId(module->clickActionPath), 0);

    constexpr int kTouchId = 5;
    input.QueueTouch(screen, 0, kTouchId, {200, 300}, true, 0.5);
    input.Update();
    Frame();
    QorPointerState& touch = module->GetPointerState(screen.id() + kTouchId, QorPointerType::Touch);
    EXPECT_TRUE(touch.leftButton.isPressed());
    EXPECT_EQ(touch.eventData->position, (engine::Vector2{200, 300}));
    input.QueueTouch(screen, 0, kTouchId, {200, 300}, false, 0.6);
    input.Update();
    Frame();
    EXPECT_FALSE(touch.active) << "a released touch frees its pointer state";
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find("input module"), std::string::npos) << e.message;
    }
    driver.Destroy();
}

// Catches the sample's window road breaking anywhere: the window collection names
// the template that the bundle packed from the content gives by GUID, and the
// script's commands make the window with its button, put it under the main
// canvas, show it and move it, without an error. The button is a control of its
// own, with the packed sprite on its image, so a tap can reach it.
TEST_F(ProgramTest, TheSampleWindowOpensShowsAndMoves) {
    {
        // The window's template loads asynchronously, as in the program.
        engine::AssetSystem assets(loop);
        QorProgram program(content.content());
        content.OpenBundles();
        // The interface cameras, as the program puts them in its scene.
        engine::Instantiate(*content.resources().Load<engine::GameObject>("GameScene"), nullptr);
        VexaScriptedUnityManager driver;
        driver.Awake();
        for (int i = 0; i < 10; ++i) Frame();
        auto* gui = dynamic_cast<QorGuiManager*>(QorGame::instance->guiManager());
        ASSERT_NE(gui, nullptr);
        QorGuiControl* window = gui->GetControlById(100);
        ASSERT_NE(window, nullptr) << "the script made no window";
        EXPECT_EQ(window->gameObject().name(), "Vexa_SampleWindow(Clone)");
        EXPECT_TRUE(window->gameObject().activeInHierarchy());
        EXPECT_EQ(window->transform().parent(), &gui->GetRootCanvas(QorGuiManager::RootCanvasType::Main)->transform());
        EXPECT_EQ(window->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition,
                  (engine::Vector2{40, -20}));
        ASSERT_EQ(window->transform().childCount(), 8u);
        // The Integer field follows the slider, the interface skeleton the field.
        EXPECT_NE(dynamic_cast<QorGuiInputField*>(gui->GetControlById(117)), nullptr);
        EXPECT_NE(dynamic_cast<QorGuiDynamicAsyncSkeleton*>(gui->GetControlById(118)), nullptr);
        EXPECT_EQ(gui->GetControlById(104),
                  window->transform().GetChild(2).gameObject().GetComponent<QorGuiRecyclableScrollRect>().get());
        // The greeting follows the list's container and cells; the script set it by key and parameter.
        auto* greeting = dynamic_cast<QorGuiDynamicText*>(gui->GetControlById(114));
        ASSERT_NE(greeting, nullptr);
        EXPECT_EQ(greeting->text->text(), "Hello Vexa");
        EXPECT_NE(dynamic_cast<QorGuiDynamicRichText*>(gui->GetControlById(115)), nullptr);
        engine::GameObject& button = window->transform().GetChild(0).gameObject();
        EXPECT_EQ(gui->GetControlById(101), button.GetComponent<QorGuiButton>().get());
        auto image = button.GetComponent<Image>();
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->name(), "Vexa_Button");
        for (const auto& e : log.Entries()) EXPECT_NE(e.severity, engine::LogSeverity::Error) << e.message;
        driver.Destroy();
    }
}

// Catches a build whose systems leave skeletons without a render object: the
// program's entity objects carry one, and the skeleton's mesh reaches its filter.
TEST_F(ProgramTest, TheProgramsSystemsDrawSkeletons) {
    QorProgram program(content.content());
    VexaScriptedUnityManager driver;
    driver.Awake();
    Frame();
    QorWorld* world = QorWorld::instance();
    ASSERT_NE(world, nullptr);
    test::RenderFixtureData fixture;
    fixture.AddSlot(0, fixture.Square(fixture.regionA));
    QorSkeletonComp comp = QorSystem::CreateComp<QorSkeletonComp>();
    comp.skeletonData = fixture.data;
    const QorEntity hero = world->CreateEntity("hero");
    hero.AddComp<QorSkeletonComp>(comp);
    Frame();
    ASSERT_TRUE(hero.HasComp<QorRenderObjectComp>());
    const QorUnityRenderObject* object = hero.GetComp<QorRenderObjectComp>().renderObject.get();
    ASSERT_NE(object, nullptr);
    const engine::Handle<engine::Mesh>& mesh = hero.GetComp<QorSkeletonRenderComp>().mesh;
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(object->meshFilter->sharedMesh == mesh);
    EXPECT_EQ(mesh->vertexBufferCount(), 4);
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("hero"), std::string::npos) << e.message;
    driver.Destroy();
}

// Catches tweens that the program never advances, advances twice a frame, or
// keeps advancing once its driver has ended.
TEST_F(ProgramTest, TweensAdvanceOncePerFrameWhileTheDriverRuns) {
    QorProgram program(content.content());
    tween::QorTween* tweens = tween::QorTween::instance();
    ASSERT_NE(tweens, nullptr);
    float value = 0.0f;
    const tween::TweenHandle t = tweens->To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
    tweens->SetEase(t, 1);
    VexaScriptedUnityManager driver;
    driver.Awake();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    driver.Destroy();
    Frame();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace qor
