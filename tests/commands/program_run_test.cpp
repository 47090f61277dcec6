#include "program/qor_program_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app_bridge/app_bridge.h"
#include "program_run_fixture.h"
#include "services/channel/channel_sdk.h"

namespace qor {
namespace {

class QorProgramRunTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        WriteMainScript("qor.game = {}\n");
    }

    struct Ran {
        std::vector<int> before;  // the frames beforeFrame saw, in order
        std::vector<int> after;   // the frames afterFrame saw with a play mode
        std::string replay;
        std::string failure;
        bool started = false;
        std::optional<int> quitCode;
    };
    // A run of at most `frames` frames that `stopAt` ends early (never when negative).
    Ran RunOnce(const std::string& replay, int frames, int stopAt = -1) {
        Ran ran;
        QorProgramRunOptions options;
        options.content = content();
        options.data = data();
        options.replay = replay;
        options.frames = frames;
        options.hooks.beforeFrame = [&ran](int frame, engine::InputSystem&) { ran.before.push_back(frame); };
        options.hooks.afterFrame = [&ran, stopAt](const QorProgramRunFrame& frame) {
            if (frame.mode != nullptr) ran.after.push_back(frame.index);
            return frame.index != stopAt;
        };
        QorProgramRun run(std::move(options));
        run.Run();
        ran.replay = run.savedReplay();
        ran.failure = run.failure();
        ran.started = run.started();
        ran.quitCode = run.quitCode();
        run.End();
        return ran;
    }
    static std::vector<int> Count(int n) {
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) frames.push_back(i);
        return frames;
    }
};

// Catches a playback cut short although its frames would reach the last record
// (the engine's frame time is a rounded 1/60 s), one that runs past its end or
// past the frames given, and hooks that miss frames or run out of order.
TEST_F(QorProgramRunTest, APlaybackEndsWithItsLastRecordOrSaysWhy) {
    constexpr int kRecords = 12;
    const Ran live = RunOnce("", kRecords);
    ASSERT_TRUE(live.started);
    ASSERT_FALSE(live.replay.empty()) << live.failure;
    EXPECT_EQ(live.failure, "");
    EXPECT_EQ(live.before, Count(kRecords));
    EXPECT_EQ(live.after, Count(kRecords));

    struct Case {
        int frames;
        int framesRun;
        const char* failure;  // how the failure starts
    };
    const Case cases[] = {
        {kRecords, kRecords, ""},
        {kRecords + 500, kRecords, ""},
        {kRecords - 1, kRecords - 1, "playback ended before its last record"},
    };
    for (const Case& c : cases) {
        const Ran played = RunOnce(live.replay, c.frames);
        EXPECT_TRUE(played.started) << c.frames;
        EXPECT_EQ(played.failure.empty(), *c.failure == '\0') << c.frames << ": " << played.failure;
        EXPECT_TRUE(played.failure.starts_with(c.failure)) << c.frames << ": " << played.failure;
        EXPECT_EQ(played.before, Count(c.framesRun)) << c.frames;
        EXPECT_EQ(played.after, Count(c.framesRun)) << c.frames;
        EXPECT_EQ(played.replay, "") << "a playback saves no replay";
    }

    // A hook that ends a live run: the replay holds the frames run, and plays back
    // to its end in as many.
    const Ran stopped = RunOnce("", kRecords, 4);
    EXPECT_EQ(stopped.before, Count(5));
    ASSERT_FALSE(stopped.replay.empty());
    const Ran shortened = RunOnce(stopped.replay, 5);
    EXPECT_EQ(shortened.failure, "");
    EXPECT_EQ(shortened.after, Count(5));
}

// Catches a program that skips the bootstrap scene of content that has one, a game
// scene loaded in the frame that asked, and a playback that asks the SDK for the
// channel id again (its record holds it).
TEST_F(QorProgramRunTest, ContentWithABootstrapStartsThereAndLoadsTheGameScene) {
    KeepBootstrap();
    app_bridge::AppBridge::ClearCalls();
    std::vector<std::string> scenes;
    QorProgramRunOptions options;
    options.content = content();
    options.data = data();
    options.frames = 6;
    options.hooks.afterFrame = [&scenes](const QorProgramRunFrame& frame) {
        scenes.push_back(frame.scene.name() + (frame.mode != nullptr ? "+driver" : ""));
        return true;
    };
    std::string replay;
    {
        QorProgramRun run(options);
        run.Run();
        EXPECT_TRUE(run.started());
        replay = run.savedReplay();
        run.End();
    }
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "PlatformBootstrap");
    EXPECT_EQ(scenes[1], "Vexa+driver");
    const auto sdkCalls = [] {
        std::vector<std::string> methods;
        for (const app_bridge::BridgeCall& call : app_bridge::AppBridge::calls()) {
            if (call.className == ChannelSdkApp::kClassName) methods.push_back(call.method);
        }
        return methods;
    };
    EXPECT_EQ(sdkCalls(), std::vector<std::string>{"GetChannelId"});
    ASSERT_FALSE(replay.empty());

    app_bridge::AppBridge::ClearCalls();
    scenes.clear();
    options.replay = replay;
    options.frames = 100;
    QorProgramRun played(options);
    played.Run();
    EXPECT_EQ(played.failure(), "");
    EXPECT_TRUE(played.started());
    played.End();
    EXPECT_EQ(scenes.size(), 6u) << "the bootstrap's frame and the five steps";
    EXPECT_TRUE(sdkCalls().empty()) << "a playback calls no SDK";
}

// Catches a quit the run loop never looks at, one that ends the run before its
// frame is done (no replay record of it), and a playback that runs past the quit.
TEST_F(QorProgramRunTest, TheGamesQuitEndsTheRunAfterItsFrame) {
    WriteMainScript(
        "local steps = 0\n"
        "qor.game = { update = function()\n"
        "  steps = steps + 1\n"
        "  if steps == 3 then qor.addCommand({ type = \"quitGame\" }) end\n"
        "end }\n");
    const Ran live = RunOnce("", 20);
    ASSERT_TRUE(live.started) << live.failure;
    EXPECT_EQ(live.failure, "");
    EXPECT_EQ(live.quitCode, 0);
    ASSERT_FALSE(live.after.empty());
    const int quitFrame = live.after.back();
    EXPECT_LT(quitFrame, 19);
    EXPECT_EQ(live.before.size(), static_cast<std::size_t>(quitFrame + 1)) << "no frame after the quit";
    ASSERT_FALSE(live.replay.empty());

    const Ran played = RunOnce(live.replay, 40);
    EXPECT_EQ(played.failure, "");
    EXPECT_EQ(played.quitCode, 0);
    EXPECT_EQ(played.after, live.after);

    WriteMainScript("qor.game = {}\n");
    EXPECT_EQ(RunOnce("", 5).quitCode, std::nullopt) << "a quit outlived its program";
}

// Catches a disk space answer or a sound's end that a playback takes live instead
// of from its record, or raises at another step.
TEST_F(QorProgramRunTest, DiskSpaceAndSoundEndsReplayFromTheRecord) {
    WriteMainScript(
        "local steps = 0\n"
        "qor.game = {\n"
        "  update = function()\n"
        "    steps = steps + 1\n"
        "    if steps == 2 then\n"
        "      qor.addCommand({ type = \"diskUtl\", operation = 1 })\n"
        "      qor.addCommand({ type = \"audio\", commandType = 8, id = 5, callbackId = 7 })\n"
        "    end\n"
        "  end,\n"
        "  onEvent = function(e)\n"
        "    local at = \" at \" .. steps\n"
        "    if e.__type == QorDiskUtlEvent then\n"
        "      qlua.log(\"got disk \" .. e.operation .. \" \" .. e.size .. at)\n"
        "    elseif e.__type == QorAudioCallbackEvent then\n"
        "      qlua.log(\"got sound \" .. e.callbackId .. at)\n"
        "    end\n"
        "  end,\n"
        "}\n");
    // The sound ends after the stand-in's half second.
    const Outcome live = Run("", 60, "got ", {});
    ASSERT_EQ(live.lines.size(), 2u);
    EXPECT_TRUE(live.lines[0].starts_with("got disk 1 ")) << live.lines[0];
    EXPECT_EQ(live.lines[0].find(" -1 "), std::string::npos) << "the data folder's disk is known";
    EXPECT_TRUE(live.lines[1].starts_with("got sound 7 at ")) << live.lines[1];
    ASSERT_FALSE(live.replay.empty());
    const Outcome played = Run(live.replay, 100, "got ", {});
    EXPECT_EQ(played.lines, live.lines);
}

}  // namespace
}  // namespace qor
