#pragma once
// The sample content with a fixture as the game's main script, run by the whole
// program as the qor program runs it (QorProgramRun), live or as the playback of
// a saved replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "program/qor_program_run.h"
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
        std::filesystem::copy(std::filesystem::path(QOR_SOURCE_DIR) / "samples", content(),
                              std::filesystem::copy_options::recursive);
        // Without the bootstrap scene the game scene and its driver start in frame 0,
        // which the fixtures count their frames from; KeepBootstrap puts it back.
        // Without the start scene there is no road; KeepStartScene puts it back.
        std::filesystem::rename(content() / kBootstrap, dir.path() / "bootstrap.prefab.json");
        std::filesystem::rename(content() / kStartScene, dir.path() / "start.prefab.json");
        std::filesystem::create_directories(data());
        QorDataFolder::SetPersistentDataPath(data().string());
    }
    static constexpr const char* kBootstrap = "Resources/PlatformBootstrap.prefab.json";
    static constexpr const char* kStartScene = "Resources/StartScene.prefab.json";
    void KeepBootstrap() const {
        std::filesystem::rename(dir.path() / "bootstrap.prefab.json", content() / kBootstrap);
    }
    void KeepStartScene() const { std::filesystem::rename(dir.path() / "start.prefab.json", content() / kStartScene); }
    std::filesystem::path content() const { return dir.path() / "content"; }
    std::filesystem::path data() const { return dir.path() / "data"; }
    void WriteMainScript(const std::string& text) const {
        std::ofstream(content() / "LuaScripts/Vexa/main.lua") << text;
    }

    // What a frame's hook sees; it returns false to end the run.
    using Frame = QorProgramRunFrame;
    struct Outcome {
        std::vector<std::string> lines;  // first lines of the log entries with the prefix
        std::string replay;              // the saved replay of a live run
    };
    // Each may be left empty.
    struct Hooks {
        // Once the run is set up, before its driver starts.
        std::function<void(QorProgramRun&)> setUp;
        std::function<void()> beforeFrame;
        std::function<bool(const Frame&)> afterFrame;
    };
    // At most `frames` frames; a playback ends with its replay, a live run saves
    // its replay at the end.
    Outcome Run(const std::string& replay, int frames, const std::string& prefix, const Hooks& hooks) {
        Outcome outcome;
        engine::LogCapture log;
        {
            QorProgramRunOptions options;
            options.content = content();
            options.data = data();
            options.replay = replay;
            options.frames = frames;
            options.hooks.beforeFrame = [&hooks](int, engine::InputSystem&) {
                if (hooks.beforeFrame) hooks.beforeFrame();
            };
            options.hooks.afterFrame = [&hooks, &replay](const Frame& f) {
                if (f.mode == nullptr || (!replay.empty() && f.mode->replayFinished())) return false;
                return !hooks.afterFrame || hooks.afterFrame(f);
            };
            QorProgramRun run(std::move(options));
            if (hooks.setUp) hooks.setUp(run);
            run.Run();
            outcome.replay = run.savedReplay();
            run.End();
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
