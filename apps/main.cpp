// The qor program: runs the game driver headless on a content folder, or plays
// back a replay it saved, and prints a short summary of the run. `qor --help`
// says what it takes; the exit code is 0 for a run that did what was asked, 1 for
// one that failed (the reason on stderr) and 2 for a command line it refused.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "defs_command.h"
#include "foundation/log/log_manager.h"
#include "foundation/log/qor_logger.h"
#include "input_script.h"
#include "platform/engine/input/input_system.h"
#include "program/qor_program_run.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_scripted_game.h"

namespace {

namespace fs = std::filesystem;
using namespace qor;

// The longest a playback may run before the program gives up on its end.
constexpr int kMaxReplayFrames = 1000000;
constexpr int kDefaultFrames = 600;
constexpr const char* kUsage =
    "usage: qor run [--content DIR] [--frames N] [--data DIR] [--input FILE]\n"
    "       qor replay FILE [--content DIR] [--data DIR]\n"
    "       qor defs check DIR | qor defs pack DIR OUT\n"
    "       qor --help\n";

void PrintHelp() {
    std::printf(
        "%s\n"
        "Runs the game headless, one engine frame per 1/60 s step, and prints a summary.\n\n"
        "  run          a live run of N engine frames; saves its replay\n"
        "  replay FILE  plays back a replay file step by step to its last record\n"
        "  help, -h, --help  this text\n\n"
        "Options:\n"
        "  --content DIR  the content folder, holding LuaScripts/<game>/main.lua and\n"
        "                 Resources/ (default: samples, relative to the current folder)\n"
        "  --frames N     engine frames of a run, 1 to 999999999 (default: %d)\n"
        "  --data DIR     the writable data folder (default: a new folder of its own\n"
        "                 under the system's temporary folder for every run)\n"
        "  --input FILE   input events by frame for a run (format below)\n\n"
        "Files, in the data folder: QorLog.log (this run's log; the previous one is\n"
        "QorLog-pre.log), preferences.qpf (a damaged one is kept as\n"
        "preferences.qpf.damaged), Replays/<game>_Run_<yyyyMMdd_HHmmss>.dgr (a run's\n"
        "replay; a later one in the same second takes _2, _3 ...). The summary names them.\n\n"
        "Exit codes: 0 done; 1 failed (the reason on stderr): the scripts did not start,\n"
        "the replay could not be saved or played to its end, a folder is unusable;\n"
        "2 the command line was refused.\n\n%s",
        kUsage, kDefaultFrames, app::kInputScriptHelp);
}

struct Options {
    std::string verb;
    std::string replayFile;
    fs::path content = "samples";
    fs::path data;
    fs::path input;
    int frames = kDefaultFrames;
};

struct Help {};
struct UsageError {
    std::string reason;
};
using Parsed = std::variant<Options, Help, UsageError>;

std::optional<int> ParseCount(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(text);
    if (n < 1) return std::nullopt;
    return n;
}

Parsed Parse(int argc, char** argv) {
    if (argc < 2) return UsageError{"no verb given"};
    Options o;
    o.verb = argv[1];
    if (o.verb == "help" || o.verb == "-h" || o.verb == "--help") return Help{};
    int i = 2;
    if (o.verb == "replay") {
        if (argc < 3 || std::string(argv[2]).rfind("--", 0) == 0) return UsageError{"replay needs a FILE"};
        o.replayFile = argv[2];
        i = 3;
    } else if (o.verb != "run") {
        return UsageError{"unknown verb '" + o.verb + "'"};
    }
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return Help{};
        const bool known =
            arg == "--content" || arg == "--data" || (o.verb == "run" && (arg == "--input" || arg == "--frames"));
        if (!known) return UsageError{"unknown option '" + arg + "' for " + o.verb};
        if (i + 1 >= argc) return UsageError{arg + " needs a value"};
        const std::string value = argv[++i];
        if (value.empty()) return UsageError{arg + " needs a value"};
        if (arg == "--content") {
            o.content = value;
        } else if (arg == "--data") {
            o.data = value;
        } else if (arg == "--input") {
            o.input = value;
        } else {
            const auto n = ParseCount(value);
            if (!n) return UsageError{"--frames takes a whole number from 1 to 999999999, not '" + value + "'"};
            o.frames = *n;
        }
    }
    return o;
}

// A data folder of this run's own, so that runs without --data never share a log.
std::optional<fs::path> NewDataFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "qor-data-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return fs::path(pattern);
}

struct Summary {
    std::uint64_t steps = 0;
    std::uint64_t commands = 0;
    std::uint64_t events = 0;
    std::uint64_t inputSteps = 0;
};

bool HasInput(const QorFrameInfo& frame) {
    const auto* input = dynamic_cast<const QorInputFrame*>(&frame.inputFrame());
    if (input == nullptr) return false;
    for (const auto& action : input->inputActionInfos)
        if (action.triggered) return true;
    const QorGestureFrame& g = input->gesture;
    return !input->uiEventInfos.empty() || !g.taps.empty() || !g.swipes.empty() || !g.pointerActions.empty() ||
           !g.pinchActions.empty() || !g.panActions.empty();
}

// Counts what the current run did; a restart adds the new run's counts.
class RunCounter {
public:
    void Sample(QorPlayMode* mode) {
        QorScriptedGame* game = QorScriptedGame::current();
        QorScriptThread* thread = game != nullptr ? &game->scriptThread() : nullptr;
        if (thread != lastThread_) {
            base_.steps += last_.steps;
            base_.commands += last_.commands;
            last_ = {};
            lastThread_ = thread;
            if (thread != nullptr && !thread->scriptsStarted()) scriptsFailed_ = true;
        }
        if (thread == nullptr) return;
        const std::uint64_t steps = thread->phasesRun();
        if (steps > last_.steps && mode != nullptr) {
            const QorFrameInfo* frame = StepFrame(*mode);
            if (frame != nullptr && HasInput(*frame)) ++inputSteps_;
        }
        last_.steps = steps;
        last_.commands = thread->commandQueue() ? thread->commandQueue()->commandsRun() : 0;
    }
    Summary Total() const {
        Summary s{base_.steps + last_.steps, base_.commands + last_.commands, 0, inputSteps_};
        s.events = QorScriptEventBusLibrary::eventsDelivered();
        return s;
    }
    bool scriptsFailed() const { return scriptsFailed_; }

private:
    // The record of the step just run: the recorded one in playback.
    static const QorFrameInfo* StepFrame(QorPlayMode& mode) {
        if (!mode.replayMode()) return mode.GetPreviousFrameInfo();
        const QorReplay* replay = mode.replay();
        const std::int32_t played = mode.currentFrameIndex();
        if (replay == nullptr || played < 1 || static_cast<std::size_t>(played) > replay->frames.size()) return nullptr;
        return replay->frames[static_cast<std::size_t>(played - 1)].get();
    }

    QorScriptThread* lastThread_ = nullptr;
    Summary base_;
    Summary last_;
    std::uint64_t inputSteps_ = 0;
    bool scriptsFailed_ = false;
};

std::string ErrorCounts(const QorLogger::ErrorTally& errors) {
    std::string text = std::to_string(errors.total);
    if (errors.total == 0) return text;
    std::string tags;
    for (const auto& [tag, n] : errors.byTag) {
        if (!tags.empty()) tags += ", ";
        tags += (tag.empty() ? std::string("untagged") : tag) + " " + std::to_string(n);
    }
    return text + " (" + tags + ")";
}

void Print(const Summary& s, const fs::path& data, const std::string& replayFile) {
    std::printf("steps: %llu\n", static_cast<unsigned long long>(s.steps));
    std::printf("steps with input: %llu\n", static_cast<unsigned long long>(s.inputSteps));
    std::printf("commands run: %llu\n", static_cast<unsigned long long>(s.commands));
    std::printf("events delivered: %llu\n", static_cast<unsigned long long>(s.events));
    std::printf("errors logged: %s\n", ErrorCounts(QorLogger::Errors()).c_str());
    std::printf("data folder: %s\n", data.string().c_str());
    std::error_code ec;
    const std::string log = QorLogSaver::filePath();
    if (!log.empty() && fs::is_regular_file(log, ec)) std::printf("log file: %s\n", log.c_str());
    if (!replayFile.empty()) std::printf("replay: %s\n", replayFile.c_str());
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "qor: %s\n", reason.c_str());
    return 1;
}

int Main(const Options& given) {
    Options o = given;
    std::error_code ec;
    if (!fs::is_directory(o.content / "LuaScripts", ec)) {
        return Fail("no scripts under '" + (o.content / "LuaScripts").string() + "'");
    }
    if (o.verb == "replay" && !fs::is_regular_file(o.replayFile, ec)) {
        return Fail("no replay file '" + o.replayFile + "'");
    }
    if (o.data.empty()) {
        auto own = NewDataFolder();
        if (!own) return Fail("cannot make a data folder under '" + fs::temp_directory_path(ec).string() + "'");
        o.data = *own;
    }
    fs::create_directories(o.data, ec);
    if (!fs::is_directory(o.data, ec)) return Fail("the data folder '" + o.data.string() + "' is not a folder");

    std::optional<app::HostDevices> devices;
    const app::InputScript* script = nullptr;
    RunCounter counter;
    QorProgramRunOptions options;
    options.content = o.content;
    options.data = o.data;
    if (o.verb == "replay") options.replay = o.replayFile;
    options.frames = o.verb == "replay" ? kMaxReplayFrames : o.frames;
    options.hooks.addDevices = [&devices](engine::InputSystem& input) { devices.emplace(input); };
    options.hooks.warning = [](const std::string& reason) {
        std::fprintf(stderr, "qor: warning: %s; starting with empty preferences\n", reason.c_str());
    };
    options.hooks.beforeFrame = [&script](int frame, engine::InputSystem& input) {
        if (script != nullptr) script->Queue(frame, input);
    };
    options.hooks.afterFrame = [&counter](const QorProgramRunFrame& frame) {
        counter.Sample(frame.mode);
        return true;
    };
    QorProgramRun run(std::move(options));
    std::optional<app::InputScript> inputScript;
    if (!o.input.empty()) {
        script = &inputScript.emplace(o.input, *devices,
                                      run.input().LoadAsset(run.driver().gameName() + "_InputActionAsset").get());
    }
    run.Run();
    const bool initialized = run.started();
    const Summary summary = counter.Total();
    run.End();
    if (!initialized) {
        const QorLogger::ErrorTally errors = QorLogger::Errors();
        return Fail("the game did not start: " + (errors.first.empty() ? std::string("no step ran") : errors.first));
    }
    Print(summary, o.data, run.savedReplay());
    if (counter.scriptsFailed()) return Fail("the scripts did not start: " + QorLogger::Errors().first);
    if (!run.failure().empty()) return Fail(run.failure());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The definition tools: check a folder of definition files, or pack it.
    if (argc >= 2 && std::strcmp(argv[1], "defs") == 0) return app::RunDefsCommand(argc, argv);
    const Parsed parsed = Parse(argc, argv);
    if (std::holds_alternative<Help>(parsed)) {
        PrintHelp();
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::fprintf(stderr, "qor: %s\n%s(qor --help says more)\n", error->reason.c_str(), kUsage);
        return 2;
    }
    try {
        return Main(std::get<Options>(parsed));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qor: %s\n", e.what());
        return 1;
    }
}
