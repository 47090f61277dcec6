// The qor program: runs the game driver headless on a content folder, or plays
// back a replay it saved, and prints a short summary of the run.
//
//   qor run [--content DIR] [--frames N] [--data DIR] [--input FILE]
//   qor replay FILE [--content DIR] [--data DIR]
// The input file drives the engine's input frame by frame (input_script.h).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/qor_content_folder.h"
#include "commands/qor_program.h"
#include "foundation/log/log_manager.h"
#include "input_script.h"
#include "platform/engine/clock.h"
#include "platform/engine/host_loop.h"
#include "platform/engine/input_system.h"
#include "platform/engine/scene.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_unity_manager.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_scripted_game.h"

namespace {

namespace fs = std::filesystem;
using namespace qor;

// The longest a playback may run before the program gives up on its end.
constexpr int kMaxReplayFrames = 1000000;

int Usage() {
    std::fprintf(stderr,
                 "usage: qor run [--content DIR] [--frames N] [--data DIR] [--input FILE]\n"
                 "       qor replay FILE [--content DIR] [--data DIR]\n\n%s",
                 app::kInputScriptHelp);
    return 2;
}

struct Options {
    std::string verb;
    std::string replayFile;
    fs::path content = "samples";
    fs::path data;
    fs::path input;
    int frames = 600;
};

std::optional<int> ParseCount(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(text);
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.verb = argv[1];
    int i = 2;
    if (o.verb == "replay") {
        if (argc < 3) return std::nullopt;
        o.replayFile = argv[2];
        i = 3;
    } else if (o.verb != "run") {
        return std::nullopt;
    }
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--content") {
            o.content = value;
        } else if (arg == "--data") {
            o.data = value;
        } else if (arg == "--input" && o.verb == "run") {
            o.input = value;
        } else if (arg == "--frames" && o.verb == "run") {
            const auto n = ParseCount(value);
            if (!n) return std::nullopt;
            o.frames = *n;
        } else {
            return std::nullopt;
        }
    }
    if (o.data.empty()) o.data = fs::temp_directory_path() / "qor-data";
    return o;
}

struct Summary {
    std::uint64_t steps = 0;
    std::uint64_t commands = 0;
    std::uint64_t events = 0;
};

// Counts what the current run did; a restart adds the new run's counts.
class RunCounter {
public:
    void Sample() {
        QorScriptedGame* game = QorScriptedGame::current();
        QorScriptThread* thread = game != nullptr ? &game->scriptThread() : nullptr;
        if (thread != lastThread_) {
            base_.steps += last_.steps;
            base_.commands += last_.commands;
            last_ = {};
            lastThread_ = thread;
        }
        if (thread != nullptr) {
            last_.steps = thread->phasesRun();
            last_.commands = thread->commandQueue() ? thread->commandQueue()->commandsRun() : 0;
        }
    }
    Summary Total() const {
        Summary s{base_.steps + last_.steps, base_.commands + last_.commands, 0};
        s.events = QorScriptEventBusLibrary::eventsDelivered();
        return s;
    }

private:
    QorScriptThread* lastThread_ = nullptr;
    Summary base_;
    Summary last_;
};

void Print(const Summary& s, const std::string& replayFile) {
    std::printf("steps: %llu\n", static_cast<unsigned long long>(s.steps));
    std::printf("commands run: %llu\n", static_cast<unsigned long long>(s.commands));
    std::printf("events delivered: %llu\n", static_cast<unsigned long long>(s.events));
    std::printf("log file: %s\n", QorLogSaver::filePath().c_str());
    if (!replayFile.empty()) std::printf("replay: %s\n", replayFile.c_str());
}

int Main(const Options& o) {
    std::error_code ec;
    if (!fs::is_directory(o.content / "LuaScripts", ec)) {
        std::fprintf(stderr, "qor: no scripts under '%s'\n", (o.content / "LuaScripts").string().c_str());
        return 1;
    }
    if (o.verb == "replay" && !fs::is_regular_file(o.replayFile, ec)) {
        std::fprintf(stderr, "qor: no replay file '%s'\n", o.replayFile.c_str());
        return 1;
    }
    fs::create_directories(o.data, ec);
    // The engine's input system and the host's devices exist before the program
    // starts, as the engine's do: the program's start registers its binding composites.
    engine::InputSystem input;
    const app::HostDevices devices(input);
    QorContentFolder content(o.content, &input);
    QorProgram program(content.content());
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    loop.SetPersistentDataPath(o.data);
    // The asset library's scheduler runs first in every engine frame, then the game
    // scene, which holds the driver.
    loop.AddListener(&content.library());
    engine::Scene scene("Game", &loop);
    // Every engine frame is one step.
    loop.time().SetVSyncCount(1);

    VexaScriptedUnityManager driver;
    std::optional<app::InputScript> script;
    if (!o.input.empty()) {
        script.emplace(o.input, devices, input.LoadAsset(driver.gameName() + "_InputActionAsset").get());
    }
    if (o.verb == "replay") {
        driver.playModeType = QorPlayModeType::Playback;
        driver.replayFilename = fs::absolute(o.replayFile).string();
    }
    driver.Awake();
    RunCounter counter;
    std::string saved;
    const double frameSeconds = 1.0 / 60.0;
    if (o.verb == "run") {
        for (int i = 0; i < o.frames; ++i) {
            if (script) script->Queue(i, input);
            input.Update();
            clock.Advance(frameSeconds);
            loop.Tick();
            counter.Sample();
        }
        QorGameLauncher* launcher = driver.launcher();
        if (launcher != nullptr && launcher->playMode() != nullptr) saved = launcher->playMode()->SaveReplay("Run");
    } else {
        for (int i = 0; i < kMaxReplayFrames; ++i) {
            // The device is quiet; the replay's records decide the input.
            input.Update();
            clock.Advance(frameSeconds);
            loop.Tick();
            counter.Sample();
            QorGameLauncher* launcher = driver.launcher();
            if (launcher == nullptr || launcher->playMode() == nullptr || launcher->playMode()->replayFinished()) break;
        }
    }
    const bool initialized = QorUnityManager::IsManagerInitialized;
    const Summary summary = counter.Total();
    driver.Destroy();
    loop.RemoveListener(&content.library());
    if (!initialized) {
        std::fprintf(stderr, "qor: the game did not start (see the log)\n");
        return 1;
    }
    Print(summary, saved);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return Usage();
    try {
        return Main(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qor: %s\n", e.what());
        return 1;
    }
}
