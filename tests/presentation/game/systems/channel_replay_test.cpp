/*
 * Plays a scripted game live against queued SDK answers, saves it, replays it, and requires both
 * runs to look the same after each step. The fixture writes a Lua game that sends three commands
 * on its first update and logs the events it receives with their step numbers. The test then
 * compares those logs, the channel and the count of SDK calls, and searches the replay file and
 * the captured log for the login token. The answers must be queued and the services installed
 * before the launcher starts a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ecs/qor_build_define_collection.h"
#include "platform/app_bridge/app_bridge.h"
#include "platform/app_bridge/app_messages.h"
#include "platform/channel_sdk/channel_sdk_stand_in.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "presentation/game/systems/vexa_frame_info.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/loop/run_services.h"
#include "runtime/script/qor_scripted_game.h"
#include "runtime/script/qor_service_results.h"
#include "services/channel/channel_sdk.h"
#include "services/channel/qor_channel_commands.h"
#include "services/channel/qor_pay.h"
#include "services/channel/qor_platform.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using L_ = QorLuaLib;
using channel_sdk::ChannelSdkStandIn;

constexpr const char* kToken = "SECRET-TOKEN-77";

// A live run that logs in, pays and redeems a gift code through the SDK stand-in,
// saved and played back through the game's records.
class ChannelReplayTest : public ::testing::Test {
protected:
    // The folders come first, since neither the file copy nor the output stream creates missing
    // parents. Both scripts land under the temporary folder that the script source member reads
    // from.
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "LuaScripts/qor");
        std::filesystem::create_directories(dir.path() / "LuaScripts/Vexa");
        std::filesystem::copy_file(std::filesystem::path(QOR_SOURCE_DIR) / "samples/LuaScripts/qor/qor.lua",
                                   dir.path() / "LuaScripts/qor/qor.lua");
        // The script joins each event to the log as step, name and two values, so an event raised
        // one step later changes the text. The first value is whichever of the four fields is set,
        // and the second is the token's length, or nil for an event without a token. A login with
        // user 7 and a token of 15 characters logs as (7,15), which keeps the token itself out of
        // the log.
        std::ofstream(dir.path() / "LuaScripts/Vexa/main.lua") << R"lua(
            Vexa.log = ""
            Vexa.step = 0
            local names = {"QorChannelSdkLoginSuccessEvent", "QorPayEvent", "QorRedeemCodeEvent", "QorDiskUtlEvent"}
            local function describe(e)
                for _, n in ipairs(names) do
                    if e.__type == _G[n] then
                        return n .. "(" .. tostring(e.userId or e.status or e.code or e.size) .. ","
                            .. tostring(e.token and #e.token) .. ")"
                    end
                end
                return "?"
            end
            qor.game = {
                update = function()
                    Vexa.step = Vexa.step + 1
                    if Vexa.step == 1 then
                        qor.addCommand({type = "channelSdk", commandType = 0})
                        qor.addCommand({type = "pay", param = {productId = "p", price = "600", roleLevel = "1",
                                                               orderId = "o-1"}})
                        qor.addCommand({type = "redeemCode", param = {code = "C", roleId = "1", serverId = "1"}})
                    end
                end,
                onEvent = function(e) Vexa.log = Vexa.log .. Vexa.step .. ":" .. describe(e) .. " " end,
            }
        )lua";
        loop.SetPersistentDataPath(dir.path() / "data");
        // The previous resources are kept because the new ones are a member of this fixture and
        // must not stay current after it is gone.
        previousResources = engine::Resources::SetCurrent(&resources);
        services.library.Add("g-defines", QorBuildDefineCollection::Name,
                             engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
        for (QorScriptCommandCreatorEntry& entry : QorChannelCommands()) services.commands.Add(std::move(entry));
        ChannelSdkStandIn::Install();
        // The data value is itself JSON held in a string, hence the escaped quotes. The literal is
        // split in three so that the token constant can be joined in between.
        ChannelSdkStandIn::QueueAnswer(
            "login", std::string(R"({"callbackType":"login","code":4,"data":"{\"userID\":7,\"sdkUserID\":\"s\",)") +
                         R"(\"username\":\"u\",\"sdkUsername\":\"U\",\"token\":\")" + kToken +
                         R"(\",\"extension\":\"\",\"timestamp\":\"1\"}"})");
        ChannelSdkStandIn::QueueAnswer("pay", R"({"callbackType":"pay","code":10,"data":""})");
        ChannelSdkStandIn::QueueAnswer("redeemGift", R"({"callbackType":"redeemGift","code":1,"data":"ok"})");
        ChannelSdkStandIn::QueueAnswer("GetChannelId", R"({"callbackType":"channelId","code":0,"data":"1001"})");
        // Comes after the answers are queued, so that a request made during initialization finds
        // its answer waiting.
        QorChannelSdkPlatform::InitializeInstance().Initialize();
        launcher = std::make_unique<QorScriptedGameLauncher>("Vexa", std::make_unique<QorLuaFrameInfoConverter>());
        launcher->Initialize(std::make_unique<VexaFrameInfoFactory>(), std::make_unique<VexaFrameInfoCollector>(),
                             std::make_unique<QorReplayFactory>());
    }
    // The launcher goes first, while the platform, the SDK and the resources its game may use
    // still exist.
    void TearDown() override {
        launcher.reset();
        QorChannelSdkPlatform::DestroyInstance();
        ChannelSdk::DestroyInstance();
        ChannelSdkStandIn::Uninstall();
        engine::Resources::SetCurrent(previousResources);
    }
    // Runs the steps; after each, what the scripts logged so far and the channel.
    std::vector<std::string> Steps(int count) {
        // Both the live run and the replay pass through here, including the disk result added
        // below. A replay that took that result as well as the recorded one would log the event
        // twice and differ from the live run.
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.02);
            loop.Tick();
            launcher->UpdateGame(fix::FromFloat(0.02f));
            // The free disk space, as the device reports it after the first step.
            if (i == 1) QorServiceResults::Add(QorDiskUtlEvent{{}, 1, 123456789});
            // The log keeps growing, so the last entry holds the events of the whole run, while
            // the earlier entries show when each one arrived.
            seen.push_back(Lua("Vexa.log") + "| channel " + QorServiceResults::channel());
        }
        return seen;
    }
    // Evaluates an expression in the running game's Lua state, so a game must have been started.
    // The stack is cut back to its old height, which removes the result. If the expression fails,
    // Lua leaves its error message on top and that text is returned instead.
    std::string Lua(const std::string& expr) {
        lua_State* L = QorScriptedGame::current()->scriptThread().lua();
        const int top = L_::lua_gettop(L);
        L_::luaL_dostring(L, ("return tostring(" + expr + ")").c_str());
        std::string s = L_::lua_tostring(L, -1).value_or("<none>");
        L_::lua_settop(L, top);
        return s;
    }
    // The bridge's call list also holds other classes, so only calls to the SDK class are counted.
    std::size_t SdkCalls() {
        std::size_t n = 0;
        for (const auto& c : app_bridge::AppBridge::calls()) n += c.className == ChannelSdkApp::kClassName ? 1u : 0u;
        return n;
    }

    // Declared first, so it captures messages from the set-up onwards and outlives the other
    // members.
    engine::LogCapture log;
    test::TempDir dir;
    engine::ManualClock clock;
    // Members are destroyed in reverse order, so each one must follow what it points to: the loop
    // after the clock, the scene after the loop, and each scope after the object it installs.
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    test::RunServices services;
    QorLuaScriptFolderSource source{dir.path()};
    QorService<IQorLuaCollectionSource>::Scope sourceInstalled{&source};
    QorChannelSdkPayFactory payFactory;
    QorService<IQorPayFactory>::Scope payInstalled{&payFactory};
    test::SampleLocalization localization{services.library};
    engine::FileResources resources{std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources"};
    engine::Resources* previousResources = nullptr;
    std::unique_ptr<QorScriptedGameLauncher> launcher;
};

// Catches service results missing from a replay, raised at other steps or with the
// token, a replay asking the SDK again, and the build channel read from outside
// the record.
TEST_F(ChannelReplayTest, ReplayRaisesTheRecordedResultsAtTheirSteps) {
    constexpr int kSteps = 8;
    launcher->RestartGame();
    ASSERT_TRUE(launcher->IsGameInitialized());
    const std::vector<std::string> live = Steps(kSteps);
    const std::string& last = live.back();
    // 7 is the user ID from the queued answer and 15 the length of the token.
    EXPECT_NE(last.find("QorChannelSdkLoginSuccessEvent(7,15)"), std::string::npos) << last;
    EXPECT_NE(last.find("QorPayEvent(1,nil)"), std::string::npos) << last;
    EXPECT_NE(last.find("QorRedeemCodeEvent(1,nil)"), std::string::npos) << last;
    EXPECT_NE(last.find("QorDiskUtlEvent(123456789,nil)"), std::string::npos) << last;
    EXPECT_NE(last.find("channel 1001"), std::string::npos) << last;
    const std::string path = launcher->playMode()->SaveReplay("");
    ASSERT_FALSE(path.empty());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << "the token is in the replay";

    // Counted after the live run, so an equal count later means the replay added no SDK call.
    const std::size_t liveCalls = SdkCalls();
    ASSERT_NE(launcher->ReplayGame(path), nullptr);
    const std::vector<std::string> replayed = Steps(kSteps);
    // Compares all eight entries, each with its log and channel. The login must therefore show a
    // token length of 15 again, although the file does not contain the token's text.
    EXPECT_EQ(replayed, live);
    EXPECT_EQ(SdkCalls(), liveCalls) << "a replay called the SDK";
    // The capture covers both runs, so a token logged in either one fails here.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
    }
}

}  // namespace
}  // namespace qor
