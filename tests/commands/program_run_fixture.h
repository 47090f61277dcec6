#pragma once
// The sample content with a fixture as the game's main script, run by the whole
// program as the qor program runs it: the engine's input and loop, the content,
// the composition root, the game scene and the driver, one engine frame of
// 1/60 s after another, live or as the playback of a saved replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/input/input_system.h"
#include "presentation/game/systems/vexa_scripted_unity_manager.h"
#include "program/qor_content_folder.h"
#include "program/qor_program.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/temp_dir.h"

namespace qor::test {

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        std::filesystem::copy(std::filesystem::path(QOR_SOURCE_DIR) / "samples", content(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(data());
        QorDataFolder::SetPersistentDataPath(data().string());
    }
    void TearDown() override { ResetStatics(); }
    static void ResetStatics() {
        QorSettings::SetInstance(nullptr);
        QorReplay::ResetFolderForTests();
        QorBuildInfoUtility::ResetForTests();
    }
    std::filesystem::path content() const { return dir.path() / "content"; }
    std::filesystem::path data() const { return dir.path() / "data"; }
    void WriteMainScript(const std::string& text) const {
        std::ofstream(content() / "LuaScripts/Vexa/main.lua") << text;
    }

    // What a frame's hook sees; it returns false to end the run.
    struct Frame {
        int index = 0;
        engine::Scene& scene;
        engine::HostLoop& loop;
        QorPlayMode* mode = nullptr;
    };
    struct Outcome {
        std::vector<std::string> lines;  // first lines of the log entries with the prefix
        std::string replay;              // the saved replay of a live run
    };
    // Each may be left empty.
    struct Hooks {
        // Once the loop exists; what it returns is released before the loop ends.
        std::function<std::shared_ptr<void>(engine::HostLoop&)> attach;
        std::function<void()> beforeFrame;
        std::function<bool(const Frame&)> afterFrame;
        // Opens the content's bundles once the loop exists (attach must then
        // give the run an asset system), so templates load as in the program.
        bool openBundles = false;
    };
    // At most `frames` frames; a playback ends with its replay, a live run saves
    // its replay at the end.
    Outcome Run(const std::string& replay, int frames, const std::string& prefix, const Hooks& hooks) {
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
            std::shared_ptr<void> attached = hooks.attach ? hooks.attach(loop) : nullptr;
            if (hooks.openBundles) folder.OpenBundles();
            engine::Scene scene("Game", &loop);
            loop.time().SetVSyncCount(1);
            VexaScriptedUnityManager driver;
            if (!replay.empty()) {
                driver.playModeType = QorPlayModeType::Playback;
                driver.replayFilename = replay;
            }
            driver.Awake();
            const auto playMode = [&]() -> QorPlayMode* {
                return driver.launcher() != nullptr ? driver.launcher()->playMode() : nullptr;
            };
            for (int frame = 0; frame < frames; ++frame) {
                if (hooks.beforeFrame) hooks.beforeFrame();
                clock.Advance(1.0 / 60.0);
                loop.Tick();
                QorPlayMode* mode = playMode();
                if (mode == nullptr || (!replay.empty() && mode->replayFinished())) break;
                if (hooks.afterFrame && !hooks.afterFrame(Frame{frame, scene, loop, mode})) break;
            }
            if (replay.empty() && playMode() != nullptr) outcome.replay = playMode()->SaveReplay("Run");
            driver.Destroy();
            loop.RemoveListener(&folder.library());
            attached.reset();
        }
        for (const engine::LogEntry& e : log.Entries()) {
            // Script log lines carry their traceback after the first line.
            const std::string line = e.message.substr(0, e.message.find('\n'));
            if (line.starts_with(prefix)) outcome.lines.push_back(line);
        }
        return outcome;
    }

    TempDir dir;
};

}  // namespace qor::test
