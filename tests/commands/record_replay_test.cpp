#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/qor_content_folder.h"
#include "commands/qor_program.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine_log.h"
#include "platform/engine/host_loop.h"
#include "platform/engine/input_system.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/web_request.h"
#include "presentation/game/vexa_scripted_unity_manager.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// Asks through the request queues for three web answers and three stored
// values, saves and deletes a key, and logs each answer with the step whose
// script phase received it.
constexpr const char* kFixtureScript = R"lua(
local game = {}
local step = 0
local pending = 0

local function answer(what, text)
  qlua.log("answer " .. step .. " " .. what .. ": " .. text)
end

local function web(what, verb, body)
  pending = pending + 1
  qlua.webRequest(BASE .. "/" .. what, verb, "", body):onComplete(function(v)
    pending = pending - 1
    answer(what, tostring(v.code) .. " [" .. tostring(v.response) .. "] [" .. tostring(v.error) .. "]")
  end)
end

local function stored(what, key, default)
  pending = pending + 1
  qlua.loadLocalValue(key, default):onComplete(function(v)
    pending = pending - 1
    answer(what, v)
  end)
end

function game.update(frame)
  step = frame.index
  if step == 1 or step == 9 then
    local screen = frame.device.screen
    qlua.log("screen " .. step .. " " .. tostring(screen.width) .. "x" .. tostring(screen.height))
  end
  if step == 2 then
    web("get", "GET", "")
    qlua.saveLocalValue("saved", "new")
  elseif step == 4 then
    stored("load saved", "saved", "x")
    stored("load old", "old", "x")
  elseif step == 6 then
    web("post", "POST", "the body")
    qlua.deleteLocalValue("old")
  elseif step == 8 then
    web("delete", "DELETE", "")
    stored("load deleted", "old", "gone")
  elseif step > 8 and pending == 0 and not Vexa.done then
    Vexa.done = true
    qlua.log("answers done")
  end
end

qor.game = game
)lua";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample content with the fixture as the game's main script, run by the
// whole program as the qor program runs it: one engine frame per step, web
// transfers finishing between frames.
class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        QorSettings::SetInstance(nullptr);
        QorReplay::ResetFolderForTests();
        QorBuildInfoUtility::ResetForTests();
        fs::copy(fs::path(QOR_SOURCE_DIR) / "samples", content(), fs::copy_options::recursive);
        std::ofstream(content() / "LuaScripts/Vexa/main.lua") << "BASE = \"" << server.url("") << "\"\n"
                                                              << kFixtureScript;
        server.Serve("/get", "fetched");
        server.Serve("/post", "posted");
        server.Serve("/delete", "ignored");
        fs::create_directories(data());
        QorDataFolder::SetPersistentDataPath(data().string());
    }
    void TearDown() override {
        QorSettings::SetInstance(nullptr);
        QorReplay::ResetFolderForTests();
        QorBuildInfoUtility::ResetForTests();
    }
    fs::path content() const { return dir.path() / "content"; }
    fs::path data() const { return dir.path() / "data"; }
    fs::path preferencesFile() const { return data() / "preferences.qpf"; }

    void WritePreferences(const std::string& oldValue) {
        engine::Preferences preferences;
        ASSERT_TRUE(preferences.Load(data()));
        preferences.DeleteAll();
        preferences.SetString("old", oldValue);
        ASSERT_TRUE(preferences.Save());
    }

    struct Outcome {
        std::vector<std::string> answers;  // the fixture's "answer ..." lines, in order
        std::string replay;                // the saved replay of a live run
        bool done = false;
        std::vector<std::string> screens;  // the fixture's "screen ..." lines
        std::string engineScreen;          // the engine's screen size at the end
    };
    // A live run until the fixture has every answer, or the playback of `replay`,
    // on a device of the given screen.
    Outcome Run(const std::string& replay = {}, int screenWidth = 1280, int screenHeight = 720) {
        Outcome outcome;
        engine::LogCapture log;
        {
            engine::InputSystem input;
            QorContentFolder folder(content(), &input);
            QorProgram program(folder.content());
            engine::ManualClock clock;
            engine::HostLoop loop(clock);
            EXPECT_TRUE(loop.SetPersistentDataPath(data()));
            loop.AddListener(&folder.library());
            engine::WebTransfers transfers(loop);
            engine::Scene scene("Game", &loop);
            loop.time().SetVSyncCount(1);
            loop.device().screenWidth = screenWidth;
            loop.device().screenHeight = screenHeight;
            VexaScriptedUnityManager driver;
            if (!replay.empty()) {
                driver.playModeType = QorPlayModeType::Playback;
                driver.replayFilename = replay;
            }
            driver.Awake();
            auto playMode = [&]() -> QorPlayMode* {
                return driver.launcher() != nullptr ? driver.launcher()->playMode() : nullptr;
            };
            // Live: until the server has had the three requests, then long enough
            // for their answers to arrive (the log is read once the run is over).
            int after = 0;
            for (int frame = 0; frame < 3000 && after < 120; ++frame) {
                transfers.Wait(std::chrono::milliseconds(2));
                clock.Advance(1.0 / 60.0);
                loop.Tick();
                QorPlayMode* mode = playMode();
                if (mode == nullptr || (!replay.empty() && mode->replayFinished())) break;
                if (replay.empty() && server.received().size() == 3) ++after;
            }
            if (replay.empty() && playMode() != nullptr) outcome.replay = playMode()->SaveReplay("Run");
            outcome.engineScreen =
                std::to_string(loop.device().screenWidth) + "x" + std::to_string(loop.device().screenHeight);
            driver.Destroy();
            loop.RemoveListener(&folder.library());
        }
        for (const engine::LogEntry& e : log.Entries()) {
            // Script log lines carry their traceback after the first line.
            const std::string line = e.message.substr(0, e.message.find('\n'));
            outcome.done |= line == "answers done";
            if (line.starts_with("answer ")) outcome.answers.push_back(line);
            if (line.starts_with("screen ")) outcome.screens.push_back(line);
        }
        return outcome;
    }

    test::TempDir dir;
    test::LoopbackServer server;
};

// Catches answers a replay takes from the device instead of the record (a
// request sent again, a stored value read or written), and handles completed in
// other steps than they were live.
TEST_F(RecordReplayTest, PlaybackAnswersFromTheRecordStepForStep) {
    WritePreferences("before");
    const Outcome live = Run();
    ASSERT_TRUE(live.done) << "the live run did not get every answer: " << testing::PrintToString(live.answers);
    ASSERT_FALSE(live.replay.empty());
    ASSERT_EQ(live.answers.size(), 6u);
    const std::vector<std::string> expected = {
        "get: 200 [fetched] []", "load saved: new",   "load old: before",
        "post: 200 [posted] []", "delete: 200 [] []", "load deleted: gone",
    };
    std::vector<std::string> seen = live.answers;
    for (std::string& line : seen) line = line.substr(line.find(' ', 7) + 1);  // without "answer <step> "
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(seen, sorted);
    // Requests of different steps may overtake each other on the way.
    std::vector<std::string> requests;
    for (const auto& r : server.received()) requests.push_back(r.method + " " + r.path + " [" + r.body + "]");
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{"DELETE /delete []", "GET /get []", "POST /post [the body]"}));

    server.ClearLog();
    server.Remove("/get");
    server.Remove("/post");
    server.Remove("/delete");
    WritePreferences("changed");
    const std::string before = ReadAll(preferencesFile());

    const Outcome played = Run(live.replay);
    EXPECT_EQ(played.answers, live.answers);
    EXPECT_TRUE(server.requests().empty()) << "the playback sent a request";
    EXPECT_EQ(ReadAll(preferencesFile()), before) << "the playback wrote a preference";
}

// Catches a playback on another device that shows the scripts and the engine
// the device's screen instead of the recorded one.
TEST_F(RecordReplayTest, PlaybackOnAnotherScreenKeepsTheRecordedSize) {
    WritePreferences("before");
    const Outcome live = Run({}, 1280, 720);
    ASSERT_FALSE(live.replay.empty());
    EXPECT_EQ(live.screens, (std::vector<std::string>{"screen 1 1280.0x720.0", "screen 9 1280.0x720.0"}));
    const Outcome played = Run(live.replay, 800, 600);
    EXPECT_EQ(played.screens, live.screens);
    EXPECT_EQ(played.engineScreen, "1280x720");
}

}  // namespace
}  // namespace qor
