#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/io/preferences.h"
#include "platform/engine/web/web_request.h"
#include "program_run_fixture.h"
#include "testsupport/loopback_server.h"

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

// One engine frame per step, web transfers finishing between frames.
class RecordReplayTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        WriteMainScript("BASE = \"" + server.url("") + "\"\n" + kFixtureScript);
        server.Serve("/get", "fetched");
        server.Serve("/post", "posted");
        server.Serve("/delete", "ignored");
    }
    fs::path preferencesFile() const { return data() / "preferences.qpf"; }

    void WritePreferences(const std::string& oldValue) {
        engine::Preferences preferences;
        ASSERT_TRUE(preferences.Load(data()));
        preferences.DeleteAll();
        preferences.SetString("old", oldValue);
        ASSERT_TRUE(preferences.Save());
    }

    struct Answers {
        std::vector<std::string> answers;  // the fixture's "answer ..." lines, in order
        std::string replay;                // the saved replay of a live run
        bool done = false;
        std::vector<std::string> screens;  // the fixture's "screen ..." lines
        std::string engineScreen;          // the engine's screen size at the end
    };
    // A live run until the fixture has every answer, or the playback of `replay`,
    // on a device of the given screen.
    Answers Run(const std::string& replay = {}, int screenWidth = 1280, int screenHeight = 720) {
        Answers answers;
        engine::WebTransfers* web = nullptr;
        int after = 0;
        Hooks hooks;
        hooks.setUp = [&](QorProgramRun& run) {
            run.loop().device().screenWidth = screenWidth;
            run.loop().device().screenHeight = screenHeight;
            web = &run.transfers();
        };
        hooks.beforeFrame = [&web] { web->Wait(std::chrono::milliseconds(2)); };
        // Live: until the server has had the three requests, then long enough
        // for their answers to arrive (the log is read once the run is over).
        hooks.afterFrame = [&](const Frame& f) {
            answers.engineScreen =
                std::to_string(f.loop.device().screenWidth) + "x" + std::to_string(f.loop.device().screenHeight);
            if (replay.empty() && server.received().size() == 3) ++after;
            return after < 120;
        };
        const Outcome outcome = ProgramRunTest::Run(replay, 3000, "", hooks);
        answers.replay = outcome.replay;
        for (const std::string& line : outcome.lines) {
            answers.done |= line == "answers done";
            if (line.starts_with("answer ")) answers.answers.push_back(line);
            if (line.starts_with("screen ")) answers.screens.push_back(line);
        }
        return answers;
    }

    test::LoopbackServer server;
};

// Catches answers a replay takes from the device instead of the record (a
// request sent again, a stored value read or written), and handles completed in
// other steps than they were live.
TEST_F(RecordReplayTest, PlaybackAnswersFromTheRecordStepForStep) {
    WritePreferences("before");
    const Answers live = Run();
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

    const Answers played = Run(live.replay);
    EXPECT_EQ(played.answers, live.answers);
    EXPECT_TRUE(server.requests().empty()) << "the playback sent a request";
    EXPECT_EQ(ReadAll(preferencesFile()), before) << "the playback wrote a preference";
}

// Catches a playback on another device that shows the scripts and the engine
// the device's screen instead of the recorded one.
TEST_F(RecordReplayTest, PlaybackOnAnotherScreenKeepsTheRecordedSize) {
    WritePreferences("before");
    const Answers live = Run({}, 1280, 720);
    ASSERT_FALSE(live.replay.empty());
    EXPECT_EQ(live.screens, (std::vector<std::string>{"screen 1 1280.0x720.0", "screen 9 1280.0x720.0"}));
    const Answers played = Run(live.replay, 800, 600);
    EXPECT_EQ(played.screens, live.screens);
    EXPECT_EQ(played.engineScreen, "1280x720");
}

}  // namespace
}  // namespace qor
