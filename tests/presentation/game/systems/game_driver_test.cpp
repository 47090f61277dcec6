/*
 * Pushes Lua tables, lets creators turn them into commands, runs the commands and checks what
 * changed; a short first test covers the driver's factories. Camera tests read the camera's render
 * data together with a static switch on QorMapManager, and quality tests read the engine's quality
 * level. That switch and RenderQualitySettings::instance are static, so their values do not go
 * away with a fixture object. Where rows share a LogCapture, it is cleared before each row so that
 * error counts belong to one command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/load/qor_map_manager.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/quality_settings.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/game/systems/main_camera_renderer_command.h"
#include "presentation/game/systems/qor_asset_instantiate_commands.h"
#include "presentation/game/systems/render_quality_command.h"
#include "presentation/game/systems/vexa_scripted_unity_manager.h"
#include "presentation/render/render_quality_settings.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

// Catches a driver that reports another game name or leaves a factory unmade.
TEST(VexaScriptedUnityManagerTest, NamesTheGameAndMakesTheStandardParts) {
    VexaScriptedUnityManager driver;
    EXPECT_EQ(driver.gameName(), "Vexa");
    EXPECT_NE(driver.CreateFrameInfoFactory(), nullptr);
    EXPECT_NE(driver.CreateFrameInfoCollector(), nullptr);
    EXPECT_NE(driver.CreateReplayFactory(), nullptr);
    EXPECT_NE(driver.CreateLuaFrameInfoConverter(), nullptr);
    auto launcher = driver.CreateGameLauncher();
    ASSERT_NE(launcher, nullptr);
}

using QorAssetInstantiateCommandsTest = testing::LuaTest;

// Catches a creator that leaves the stack changed, loses the path, or a run that
// touches anything; a missing or non-text path reads as "".
TEST_F(QorAssetInstantiateCommandsTest, CreatorsReadThePathAndRunsDoNothing) {
    const auto entries = QorAssetInstantiateCommands();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].luaName, "aaInstantiate");
    EXPECT_EQ(entries[1].luaName, "aaDestroy");
    struct Case {
        const char* table;
        const char* path;
    };
    // Both creators get each row, so aaDestroy also reads the table typed 'aaInstantiate': the
    // path must not depend on the type field. The number 42 must give "" and not "42", although
    // Lua's own string conversion accepts numbers.
    const Case cases[] = {
        {"{type = 'aaInstantiate', path = 'Assets/Prefabs/Ship.prefab'}", "Assets/Prefabs/Ship.prefab"},
        {"{type = 'aaInstantiate'}", ""},
        {"{path = 42}", ""},
    };
    for (const auto& entry : entries) {
        auto creator = entry.create();
        for (const Case& c : cases) {
            SCOPED_TRACE(entry.luaName + " " + c.table);
            Push(c.table);
            // Taken after the push, so the table counts as part of the height. The creator and Run
            // must both return to this height, and the pop below then removes the table itself.
            const int before = QorLuaLib::lua_gettop(L);
            QorScriptCommand<>* command = creator->ThreadedCreateCommand(L, nullptr);
            EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
            ASSERT_NE(command, nullptr);
            if (auto* i = dynamic_cast<QorScriptCommand_AaInstantiate*>(command)) {
                EXPECT_EQ(i->path, c.path);
            } else {
                // A command that is neither type makes this cast null, and the assertion ends the
                // test before the pointer is used.
                auto* d = dynamic_cast<QorScriptCommand_AaDestroy*>(command);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->path, c.path);
            }
            command->Run(L);
            EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
            QorLuaLib::lua_pop(L, 1);
        }
    }
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Creates a command from a table and runs it, as the command list does.
class ScriptCommandTest : public testing::LuaTest {
protected:
    // The table is popped before Run, so a command must have copied what it needs while it was
    // created. A failed assertion returns from this helper only; the calling test goes on.
    template <class TCreator>
    void IssueWith(const std::string& table) {
        Push(table);
        TCreator creator;
        QorScriptCommand<>* command = creator.ThreadedCreateCommand(L, nullptr);
        QorLuaLib::lua_pop(L, 1);
        ASSERT_NE(command, nullptr);
        command->Run(L);
    }
};

class MainCameraRendererTest : public ScriptCommandTest {
protected:
    engine::Handle<engine::CameraRenderData> MainCamera() {
        auto go = scene.CreateObject("MainCamera");
        go->SetTag("MainCamera");
        go->AddComponent<engine::Camera>();
        return go->AddComponent<engine::CameraRenderData>();
    }
    void Issue(const std::string& table) { IssueWith<ScriptCommandCreator_MainCameraRenderer>(table); }
    // Joins three fields of one camera with the map manager's static switch, so that one
    // comparison catches a command that sets the camera but forgets the switch, or the reverse.
    struct State {
        int renderer;
        bool shadows;
        bool post;
        bool stopped;
        friend bool operator==(const State&, const State&) = default;
    };
    static State Of(const engine::CameraRenderData& data) {
        return {data.rendererIndex, data.renderShadows, data.renderPostProcessing,
                QorMapManager::isStopMainCameraRender};
    }

    engine::Scene scene{"Game"};
    engine::LogCapture log;
};

// Catches the no-map renderer undone by the next map load, another renderer
// that the map manager may no longer switch, and the texture requests left on.
TEST_F(MainCameraRendererTest, RendererFourHoldsThroughMapLoadsAndOthersFollowTheMaps) {
    const auto data = MainCamera();
    QorMapManager maps;
    // An empty callback lets Unload("City") run below without unloading a real scene.
    maps.unloadScene = [](const std::string&) {};
    Issue("{type = 'mainCameraRenderer', rendererId = 4}");
    maps.AddMap(std::make_shared<QorMap>("City"));
    // AddMap comes after the command on purpose: renderer 4 with shadows and post-processing off
    // must survive it, and the set switch is what tells this state from the one after Unload.
    EXPECT_EQ(Of(*data), (State{4, false, false, true}));
    EXPECT_EQ(data->requiresDepthOption, engine::CameraOverrideOption::Off);
    EXPECT_EQ(data->requiresColorOption, engine::CameraOverrideOption::Off);

    Issue("{type = 'mainCameraRenderer', rendererId = 0}");
    EXPECT_EQ(Of(*data), (State{0, true, true, false}));
    EXPECT_EQ(data->requiresDepthOption, engine::CameraOverrideOption::UsePipelineSettings);
    maps.Unload("City");
    // The camera values equal those after rendererId = 4, but the switch stays false. Renderer 0
    // handed control back, so unloading the last map may change the camera again.
    EXPECT_EQ(Of(*data), (State{4, false, false, false})) << "the map manager's state for no map";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches an unknown renderer, an unreadable id or a missing main camera that
// changes the camera or the map manager's switch instead of one clear error.
TEST_F(MainCameraRendererTest, BadInputChangesNothing) {
    struct Case {
        const char* table;
        bool withCamera;
        const char* error;
    };
    const Case cases[] = {
        {"{rendererId = 99}", true, "no renderer has the id 99"},
        {"{rendererId = 'four'}", true, "rendererId is missing or not a number"},
        {"{}", true, "rendererId is missing or not a number"},
        {"{rendererId = 4}", false, "there is no main camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Each row gets its own scene, which ends with the row. A camera left from an earlier row
        // would otherwise be found in the last one, where none may exist.
        engine::Scene own{"Own"};
        engine::Handle<engine::CameraRenderData> data;
        if (c.withCamera) {
            auto go = own.CreateObject("MainCamera");
            go->SetTag("MainCamera");
            go->AddComponent<engine::Camera>();
            data = go->AddComponent<engine::CameraRenderData>();
            // Differs from the ids 4 and 99 used in the rows, so a command that wrote its id
            // before checking it would show up in the comparison below.
            data->rendererIndex = 2;
        }
        QorMapManager::isStopMainCameraRender = false;
        log.Clear();
        Issue(c.table);
        // Must stop the test on failure, because back() on an empty list of entries is undefined.
        ASSERT_EQ(log.Count(engine::LogSeverity::Error), 1u);
        EXPECT_NE(log.Entries().back().message.find(c.error), std::string::npos) << log.Entries().back().message;
        EXPECT_FALSE(QorMapManager::isStopMainCameraRender);
        // The handle stays empty in the row without a camera, so there only the error and the
        // switch are checked.
        if (data) {
            EXPECT_EQ(Of(*data), (State{2, true, false, false}));
        }
    }
}

class RenderQualityCommandTest : public ScriptCommandTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        RenderQualitySettings::instance = engine::Handle<RenderQualitySettings>::Make();
        RenderQualitySettings::instance->presets = {{"Low", RenderQualityLevel::Low},
                                                    {"Medium", RenderQualityLevel::Medium}};
    }
    void Issue(const std::string& table) { IssueWith<ScriptCommandCreator_SetRenderQualityPreset>(table); }
    engine::LogCapture log;
};

// Catches the name read from another field, an unknown or unreadable name that
// changes the level, and a command without loaded settings that fails.
TEST_F(RenderQualityCommandTest, SelectsThePresetNamed) {
    struct Case {
        const char* table;
        int level;
        std::size_t errors;
    };
    // The level carries over from row to row, so order counts: Medium raises it to 1, Low must
    // bring it back to 0, and the remaining rows must leave it there. An unknown or absent name is
    // silent, while a name that is a number logs one error.
    const Case cases[] = {
        {"{type = 'setRenderQualityPreset', name = 'Medium'}", 1, 0},
        {"{name = 'Low'}", 0, 0},
        {"{name = 'Ultra'}", 0, 0},
        {"{name = 5}", 0, 1},
        {"{}", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        log.Clear();
        Issue(c.table);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), c.errors);
    }
    // With no settings the command must leave the level at 0, although 'Medium' gave 1 in the
    // first row. This also leaves the static pointer empty for whatever runs next.
    RenderQualitySettings::instance = nullptr;
    Issue("{name = 'Medium'}");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
}  // namespace qor
