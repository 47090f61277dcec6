/*
 * Runs a scripted game through the launcher on a clock that the test moves by hand, to see how
 * events line up with steps when an engine frame is too short to hold one. Each simulated frame
 * advances the clock, ticks the host loop and passes the same length to the launcher. The script
 * counts its updates and collects event codes in the global table Vexa, which the test reads back
 * through Lua expressions. A game has to be started with RestartGame before frames or expressions
 * make sense.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../loop/run_services.h"
#include "ecs/qor_build_define_collection.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_scripted_game.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using L_ = QorLuaLib;

// Scripted runs through the launcher and the play mode, on the sample module.
class ScriptedRunTest : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "LuaScripts/qor");
        std::filesystem::create_directories(dir.path() / "LuaScripts/Vexa");
        std::filesystem::copy_file(std::filesystem::path(QOR_SOURCE_DIR) / "samples/LuaScripts/qor/qor.lua",
                                   dir.path() / "LuaScripts/qor/qor.lua");
        // Codes are joined with a space after each, so one delivery of event 1 reads "1 " and a
        // second would read "1 1 ".
        std::ofstream(dir.path() / "LuaScripts/Vexa/main.lua") << R"lua(
            Vexa.codes = ""
            Vexa.updates = 0
            qor.game = {
                update = function() Vexa.updates = Vexa.updates + 1 end,
                onEvent = function(e) Vexa.codes = Vexa.codes .. e.code .. " " end,
            }
        )lua";
        loop.SetPersistentDataPath(dir.path() / "data");
        // The former resources are kept so that TearDown can put them back; the fixture's own end
        // with the fixture.
        previousResources = engine::Resources::SetCurrent(&resources);
        library.Add("g-defines", QorBuildDefineCollection::Name,
                    engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
        launcher = std::make_unique<QorScriptedGameLauncher>("Vexa", std::make_unique<QorLuaFrameInfoConverter>());
        launcher->Initialize(std::make_unique<QorFrameInfoFactory>(), std::make_unique<QorFrameInfoCollector>(),
                             std::make_unique<QorReplayFactory>());
    }
    void TearDown() override {
        // The launcher goes first, while the resources it was set up with are still current.
        launcher.reset();
        engine::Resources::SetCurrent(previousResources);
    }
    // One engine frame of the given length.
    void Frame(double seconds) {
        // The clock has to move before Tick, so that the loop sees the new time in this frame.
        clock.Advance(seconds);
        loop.Tick();
        launcher->UpdateGame(fix::FromFloat(static_cast<float>(seconds)));
    }
    std::string Lua(const std::string& expr) {
        // Looks the state up on each call, because a restart replaces the game and closes its
        // state. A game must be running.
        lua_State* L = QorScriptedGame::current()->scriptThread().lua();
        const int top = L_::lua_gettop(L);
        L_::luaL_dostring(L, ("return tostring(" + expr + ")").c_str());
        std::string s = L_::lua_tostring(L, -1).value_or("<none>");
        L_::lua_settop(L, top);
        return s;
    }
    static void Raise(int code) { QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, code, std::nullopt}); }

    engine::LogCapture log;
    test::TempDir dir;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    QorLuaScriptFolderSource source{dir.path()};
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
    QorService<IQorLuaCollectionSource>::Scope sourceInstalled{&source};
    test::SampleLocalization localization{library};
    engine::FileResources resources{std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources"};
    engine::Resources* previousResources = nullptr;
    std::unique_ptr<QorScriptedGameLauncher> launcher;
};

// Engine frames without a step neither deliver nor swap; an event raised between
// frames arrives in the step after the next step end; a restart drops what waits.
TEST_F(ScriptedRunTest, EventsFollowTheSteps) {
    launcher->RestartGame();
    ASSERT_TRUE(launcher->IsGameInitialized());
    // 0.02 is longer than the step interval of about 0.0167, so this frame runs one step.
    Frame(0.02);
    EXPECT_EQ(Lua("Vexa.updates"), "1");
    Raise(1);
    Frame(0.001);  // too short for a step
    Frame(0.001);
    EXPECT_EQ(Lua("Vexa.updates"), "1");
    EXPECT_EQ(Lua("Vexa.codes"), "");
    Frame(0.02);
    // The second update has run but no code has arrived: the event is handed over after the update
    // and waits for the next step.
    EXPECT_EQ(Lua("Vexa.updates .. ':' .. Vexa.codes"), "2:") << "swapped at this step's end";
    Frame(0.02);
    EXPECT_EQ(Lua("Vexa.codes"), "1 ");
    Frame(0.02);
    EXPECT_EQ(Lua("Vexa.codes"), "1 ") << "delivered once";

    Raise(2);
    Frame(0.02);  // swapped, waiting for the next phase
    // Event 2 is already on the script side here and is lost with the old game. Event 3, raised
    // after the restart, needs one frame to be handed over and one to be delivered.
    launcher->RestartGame();
    Raise(3);
    Frame(0.02);
    Frame(0.02);
    // The new game ran main.lua again, so codes started empty and holds nothing from before the
    // restart.
    EXPECT_EQ(Lua("Vexa.codes"), "3 ");
}

}  // namespace
}  // namespace qor
