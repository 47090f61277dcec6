// The qor program: runs the game driver headless on a content folder, or plays
// back a replay it saved, and prints a short summary of the run. `qor --help`
// says what it takes; the exit code is 0 for a run that did what was asked, 1 for
// one that failed (the reason on stderr) and 2 for a command line it refused.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "console_command.h"
#include "defs_command.h"
#include "devtools/console/qor_console_tracker.h"
#include "devtools/tests/qor_test_pipeline.h"
#include "foundation/log/log_manager.h"
#include "foundation/log/qor_logger.h"
#include "input_script.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/input/legacy_input.h"
#include "program/qor_program_run.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_script_events.h"
#include "runtime/script/qor_scripted_game.h"
#include "sync_command.h"

namespace {

namespace fs = std::filesystem;
using namespace qor;

// The longest a playback may run before the program gives up on its end.
constexpr int kMaxReplayFrames = 1000000;
// At 1/60 s a frame this is 15 s of game time. PrintHelp prints the same constant, so the help
// follows a change made here.
constexpr int kDefaultFrames = 900;
// PrintHelp prints this text and a plain Refusal puts it under its reason. The console and defs
// verbs pass usage texts of their own instead.
constexpr const char* kUsage =
    "usage: qor run [--content DIR] [--frames N] [--data DIR] [--input FILE]\n"
    "               [--console PORT [--console-address A]]\n"
    "       qor replay FILE [--content DIR] [--data DIR]\n"
    "       qor test [--content DIR] [--data DIR]\n"
    "       qor defs check DIR | qor defs pack DIR OUT|FOLDER | qor defs export DIR OUT\n"
    "       qor defs types\n"
    "       qor defs new TYPE FILE [--guid G]\n"
    "       qor defs nodes FILE\n"
    "       qor console [--host A] [--port P] [--wait S] LINE... | --lua TEXT | --complete TEXT\n"
    "                   | --word WORD | --fetch REMOTE OUT | --sync lua|ddb|bundle|audio DIR\n"
    "       qor --help\n";

void PrintHelp() {
    // The format takes three arguments in this order: %s the usage, %d the default frame count, %s
    // the input file format. A literal percent sign added to the text has to be doubled.
    std::printf(
        "%s\n"
        "Runs the game headless, one engine frame per 1/60 s step, and prints a summary.\n\n"
        "  run          a live run of N engine frames, or until the game quits after a\n"
        "               frame; saves its replay\n"
        "  replay FILE  plays back a replay file step by step to its last record\n"
        "  test         runs the content's replay test cases (QorTestCaseCollection):\n"
        "               each plays its replay from TestReplays/, then its Lua test\n"
        "               script; writes ciresult.txt and QorTest.html into the data\n"
        "               folder; exits 0 when every case passed, else 1, and prints\n"
        "               the pipeline's own code (0 or 999)\n"
        "  console      sends a running game's console a command line (its reply is\n"
        "               printed), Lua (--lua), a completion (--complete), a control word\n"
        "               (--word; SAVEREPLAY saves the replay here) or a file request\n"
        "               (--fetch), or pushes the changed files of DIR into the game's\n"
        "               override folder (--sync KIND DIR); the game's log records are\n"
        "               printed as they come\n"
        "  help, -h, --help  this text\n\n"
        "Options:\n"
        "  --content DIR  the content folder, holding LuaScripts/<game>/main.lua and\n"
        "                 Resources/ (default: samples, relative to the current folder)\n"
        "  --frames N     engine frames of a run, 1 to 999999999 (default: %d, or 60\n"
        "                 past the input file's last frame when that is later)\n"
        "  --data DIR     the writable data folder (default: a new folder of its own\n"
        "                 under the system's temporary folder for every run)\n"
        "  --input FILE   input events by frame for a run (format below)\n"
        "  --console PORT the development console on 127.0.0.1:PORT (0: a free port;\n"
        "                 the run prints it); frames then keep to 60 a second of wall\n"
        "                 time. Off unless given\n"
        "  --console-address A  the console on another local address: anyone reaching\n"
        "                 it can run Lua in the game\n"
        "  --host A, --port P, --wait S  console: the game's address (127.0.0.1), port\n"
        "                 (32123) and how long to wait for it (5 s)\n\n"
        "Files, in the data folder: QorLog.log (this run's log; the previous one is\n"
        "QorLog-pre.log), preferences.qpf (a damaged one is kept as\n"
        "preferences.qpf.damaged), Replays/<game>_Run_<yyyyMMdd_HHmmss>.dgr (a run's\n"
        "replay; a later one in the same second takes _2, _3 ...). The summary names them.\n\n"
        "Exit codes: 0 done, or the game's own when it quits; 1 failed (the reason on\n"
        "stderr): the scripts did not start, the replay could not be saved or played to\n"
        "its end, a folder is unusable; 2 the command line was refused.\n\n%s",
        kUsage, kDefaultFrames, app::kInputScriptHelp);
}

// Returns an int so that it fits CommandLine::act like the other verbs. It serves the help verb
// and, through CLI::CallForHelp, the -h and --help flags.
int Help() {
    PrintHelp();
    return 0;
}

// What Main needs for run, replay and test. CommandLine fills it while parsing; a field that no
// option sets keeps the default given here.
struct Options {
    std::string verb;
    std::string replayFile;
    fs::path content = "samples";
    // Empty means no --data was given, and Main then makes a temporary folder.
    fs::path data;
    fs::path input;
    int frames = kDefaultFrames;
    // Tells an explicit --frames 900 from the default 900: only the default is stretched to cover
    // a longer input file.
    bool framesGiven = false;
    // Set means a console was asked for, which also makes the run keep to wall time. Port 0 is a
    // valid request, so the port alone could not say this.
    std::optional<QorProgramRunConsole> console;
};

// A command line the program refuses: why, and the usage printed after it.
struct Refusal {
    // Refusal does not derive from std::exception, so it passes the CLI11 handlers in
    // CommandLine::Parse and reaches the handler in main that returns 2.
    std::string reason;
    std::string usage = std::string(kUsage) + "(qor --help says more)\n";
};

// Reads a whole number from 1 to 999999999. The limit of nine digits keeps std::stoi below the
// largest 32-bit int, 2147483647, so it cannot throw for range. Signs, spaces and "0" give
// nullopt; leading zeros pass, so "0060" is 60.
std::optional<int> ParseCount(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(text);
    if (n < 1) return std::nullopt;
    return n;
}

// As ParseCount, but 0 is allowed, since it asks for a free port. Five digits reach at most 99999,
// which fits an int, so the range check can follow the conversion: "65535" passes and "65536" does
// not.
std::optional<int> ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(text);
    if (n > 65535) return std::nullopt;
    return n;
}

// strtod stops at the first character it cannot use, so the end pointer must stand at the end of
// the text: "2.5" gives 2.5 and "5s" is refused. Empty text needs its own test because its end
// pointer would match. The range is written as a negated "inside" test so that NaN, which fails
// both comparisons, is refused too.
std::optional<double> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(seconds >= 0 && seconds <= 3600)) return std::nullopt;
    return seconds;
}

// A data folder of this run's own, so that runs without --data never share a log.
std::optional<fs::path> NewDataFolder() {
    std::error_code ec;
    // mkdtemp writes the unique name over the six X characters in place, so the pattern has to be
    // a modifiable string, and the path is built from it afterwards. The error of
    // temp_directory_path is tested first, so no folder is made from a failed lookup.
    std::string pattern = (fs::temp_directory_path(ec) / "qor-data-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return fs::path(pattern);
}

// Print shows one of these at the end. RunCounter also keeps two as running tallies, and there
// just steps and commands are used; Total fills in the rest.
struct Summary {
    std::uint64_t steps = 0;
    std::uint64_t commands = 0;
    std::uint64_t events = 0;
    // By the event's script name, in name order.
    std::map<std::string, std::uint64_t> eventsByKind;
    std::uint64_t inputSteps = 0;
};

// True when the step's record holds a player's input. An action counts only when triggered, since
// the list can hold idle ones; for interface events and gestures one entry in a list is enough. A
// record whose input is not a QorInputFrame counts as having none.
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
    // Called after each frame of a run or replay. The script thread's own counters are running
    // totals, so last_ is overwritten, not added to. When the thread changes, last_ is folded into
    // base_ first: a thread that reached 300 steps followed by one now at 20 makes 320 in Total.
    void Sample(QorPlayMode* mode) {
        QorScriptedGame* game = QorScriptedGame::current();
        QorScriptThread* thread = game != nullptr ? &game->scriptThread() : nullptr;
        // A thread that has gone (null) is a change too: its last counts move to base_ at once and
        // last_ is zeroed, so the early return below leaves Total correct and the next thread
        // starts from nothing.
        if (thread != lastThread_) {
            base_.steps += last_.steps;
            base_.commands += last_.commands;
            last_ = {};
            lastThread_ = thread;
            // Looked at once, when a new thread is first seen. The flag stays set even if a later
            // restart starts its scripts, and Main then reports the run as failed.
            if (thread != nullptr && !thread->scriptsStarted()) scriptsFailed_ = true;
        }
        if (thread == nullptr) return;
        const std::uint64_t steps = thread->phasesRun();
        // A frame in which no step ran leaves the old record in place, and without this test its
        // input would be counted again. One call adds at most one, however far the step count
        // moved.
        if (steps > last_.steps && mode != nullptr) {
            const QorFrameInfo* frame = StepFrame(*mode);
            if (frame != nullptr && HasInput(*frame)) ++inputSteps_;
        }
        last_.steps = steps;
        last_.commands = thread->commandQueue() ? thread->commandQueue()->commandsRun() : 0;
    }
    // The braces fill Summary in field order: steps, commands, events, eventsByKind, inputSteps.
    // The event counts come from the event bus's static totals rather than from the script thread,
    // so they need no base and last parts.
    Summary Total() const {
        Summary s{base_.steps + last_.steps, base_.commands + last_.commands, 0, {}, inputSteps_};
        s.events = QorScriptEventBusLibrary::eventsDelivered();
        // The lambda is a template over the event type, so each count is asked for by the type's
        // own id and filed under its schema name. Kinds with no delivery are left out, and Print
        // then has no line for them.
        QorForEachHybridEventType([&s]<class T>() {
            const std::uint64_t n = QorScriptEventBusLibrary::eventsDelivered(QorHybridEventId<T>);
            if (n > 0) s.eventsByKind[std::string(QorReflect<T>::schemaName)] = n;
        });
        return s;
    }
    bool scriptsFailed() const { return scriptsFailed_; }

private:
    // The record of the step just run: the recorded one in playback.
    static const QorFrameInfo* StepFrame(QorPlayMode& mode) {
        // A live run has already moved past the step when Sample is called, so its record is the
        // previous one. Playback takes it from the replay instead.
        if (!mode.replayMode()) return mode.GetPreviousFrameInfo();
        const QorReplay* replay = mode.replay();
        const std::int32_t played = mode.currentFrameIndex();
        // The index counts the steps played, so the record just played is one below it: index 1
        // reads frames[0]. Before the first step, or past the last record, there is none. The test
        // for less than 1 comes before the cast because a negative index would turn into a huge
        // unsigned number.
        if (replay == nullptr || played < 1 || static_cast<std::size_t>(played) > replay->frames.size()) return nullptr;
        return replay->frames[static_cast<std::size_t>(played - 1)].get();
    }

    // Held for comparison and not dereferenced, so it may outlive the thread it points to.
    QorScriptThread* lastThread_ = nullptr;
    // Steps and commands of the script threads already gone; last_ holds those of the present one.
    // Total adds the two.
    Summary base_;
    Summary last_;
    std::uint64_t inputSteps_ = 0;
    bool scriptsFailed_ = false;
};

// Gives "0" alone when nothing was logged, else the total and its split by tag. Two errors tagged
// Lua followed by one with an empty tag read "3 (Lua 2, untagged 1)".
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
    // The type behind std::uint64_t differs between platforms, so the casts make each argument
    // match %llu.
    std::printf("steps: %llu\n", static_cast<unsigned long long>(s.steps));
    std::printf("steps with input: %llu\n", static_cast<unsigned long long>(s.inputSteps));
    std::printf("commands run: %llu\n", static_cast<unsigned long long>(s.commands));
    std::printf("events delivered: %llu\n", static_cast<unsigned long long>(s.events));
    for (const auto& [kind, n] : s.eventsByKind)
        std::printf("events delivered (%s): %llu\n", kind.c_str(), static_cast<unsigned long long>(n));
    std::printf("errors logged: %s\n", ErrorCounts(QorLogger::Errors()).c_str());
    std::printf("data folder: %s\n", data.string().c_str());
    std::error_code ec;
    const std::string log = QorLogSaver::filePath();
    // The log line appears only when the file is really there. The overload with an error code
    // answers false on a failed lookup, where the other one would throw and end the summary
    // halfway.
    if (!log.empty() && fs::is_regular_file(log, ec)) std::printf("log file: %s\n", log.c_str());
    if (!replayFile.empty()) std::printf("replay: %s\n", replayFile.c_str());
}

// Returns the exit code 1 so that a caller can report and leave in one statement.
int Fail(const std::string& reason) {
    std::fprintf(stderr, "qor: %s\n", reason.c_str());
    return 1;
}

// `qor test`: the pipeline starts once the driver's first run is up and takes
// one transition a frame; its quit ends the run. 0 when every case passed, else
// 1 (the pipeline's 999 does not fit an exit status).
int Test(const Options& o) {
    QorProgramRunOptions options;
    options.content = o.content;
    options.data = o.data;
    // A ceiling, not a length: the pipeline's quit should come long before. A million frames are
    // about 4.6 hours of game time.
    options.frames = kMaxReplayFrames;
    options.skipRoad = true;
    // The hook below captures these three locals by reference and is moved into the run. They are
    // declared ahead of the run so that they are destroyed after it.
    std::optional<QorTestPipeline> pipeline;
    bool noCases = false;
    QorProgramRun* running = nullptr;
    options.hooks.afterFrame = [&](const QorProgramRunFrame&) {
        // Null until the run's constructor has returned and its address is stored below, so a
        // frame reported before that finds no launcher.
        QorGameLauncher* launcher = running != nullptr ? running->driver().launcher() : nullptr;
        if (!pipeline) {
            // Frames pass without a pipeline until the game is initialized. If that does not
            // happen, the pipeline stays empty, and Test reports after the run that the game did
            // not start.
            if (launcher == nullptr || !launcher->IsGameInitialized()) return true;
            QorTestSettings settings;
            settings.streamingAssets = fs::absolute(o.content);
            pipeline.emplace(std::move(settings));
            pipeline->Start(*launcher);
            // Start has found no case to play. The flag is needed because the pipeline object
            // exists by now and no quit code is coming; without it the end of Test would blame the
            // frame limit.
            if (!pipeline->run()) {
                noCases = true;
                return false;
            }
        }
        // Advances by the fixed frame step, not by measured time, so the pipeline's clock matches
        // the engine's. The frame that starts the pipeline also gets its first update.
        pipeline->Update(static_cast<float>(QorProgramRun::kFrameSeconds));
        return true;
    };
    QorProgramRun run(std::move(options));
    running = &run;
    run.Run();
    const std::size_t cases = pipeline ? pipeline->cases().size() : 0;
    run.End();
    if (noCases) {
        std::fprintf(stderr, "qor: no test action: the content has no test case\n");
        return 1;
    }
    if (!pipeline) return Fail("the game did not start: " + QorLogger::Errors().first);
    // Without a quit code the loop ended at the frame limit, so the tests have no result. From
    // here on the code may be dereferenced.
    if (!run.quitCode()) return Fail("the tests did not end within " + std::to_string(kMaxReplayFrames) + " frames");
    std::printf("test cases: %zu\n", cases);
    std::printf("test exit code: %d\n", *run.quitCode());
    std::printf("ci result: %s\n", QorTestReport::ResultFile().c_str());
    std::printf("report: %s\n", QorTestReport::HtmlFile().c_str());
    return *run.quitCode() == 0 ? 0 : 1;
}

// Shared by run, replay and test. The content and replay checks come before a data folder is made,
// so a wrong path leaves no empty folder behind. The options are copied because the data folder
// may be filled in here.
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
    // The error code is not read: the folder may already exist, and the check on the next line
    // decides for every outcome, including a plain file of that name.
    fs::create_directories(o.data, ec);
    if (!fs::is_directory(o.data, ec)) return Fail("the data folder '" + o.data.string() + "' is not a folder");
    if (o.verb == "test") return Test(o);

    // Empty until the addDevices hook hands over the run's input system. It must be filled by the
    // time the input script is built, since that dereferences it and keeps a reference. Declared
    // before the run, it also outlives both.
    std::optional<app::HostDevices> devices;
    app::InputScript* script = nullptr;
    // The polling input of the run's host loop, once the run exists.
    engine::LegacyInput* polling = nullptr;
    RunCounter counter;
    QorProgramRunOptions options;
    options.content = o.content;
    options.data = o.data;
    if (o.verb == "replay") options.replay = o.replayFile;
    // For a replay the number is just a ceiling, as playback ends at the last record.
    options.frames = o.verb == "replay" ? kMaxReplayFrames : o.frames;
    // Input past the default length extends the run, so its last events act.
    if (o.verb == "run" && !o.framesGiven && !o.input.empty()) {
        // The 60 extra frames give the last events a second to take effect. A last event at frame
        // 2000 makes 2060 frames, while one at frame 100 gives 160 and the default 900 stands. The
        // cap is the largest value --frames itself accepts. A file without a usable line changes
        // nothing here.
        if (const auto last = app::InputScript::LastFrame(o.input))
            options.frames = std::max(options.frames, static_cast<int>(std::min<long>(*last + 60L, 999999999L)));
    }
    options.hooks.addDevices = [&devices](engine::InputSystem& input) { devices.emplace(input); };
    options.hooks.warning = [](const std::string& reason) {
        std::fprintf(stderr, "qor: warning: %s; starting with empty preferences\n", reason.c_str());
    };
    // Both pointers are captured by reference because they are set further down, after the hook
    // has been moved into the run. Captured by value they would stay null and the input file would
    // have no effect.
    options.hooks.beforeFrame = [&script, &polling](int frame, engine::InputSystem& input) {
        if (script == nullptr) return;
        script->Queue(frame, input);
        if (polling != nullptr) script->Poll(frame, *polling);
    };
    // With a console, frames keep to wall time so that a development machine can
    // meet them; the engine clock still advances 1/60 s a frame.
    const auto paceStart = std::chrono::steady_clock::now();
    QorProgramRun* running = nullptr;
    bool consoleTold = false;
    const bool console = o.console.has_value();
    options.console = o.console;
    options.hooks.afterFrame = [&](const QorProgramRunFrame& frame) {
        // Comes ahead of the return for runs without a console, so the counts are taken either
        // way.
        counter.Sample(frame.mode);
        if (!console) return true;
        QorConsoleTracker* tracker = running != nullptr ? running->console() : nullptr;
        // The tracker is asked after each frame until start() answers true, and the outcome is
        // then told once. A console that cannot listen costs a warning, not the run.
        if (!consoleTold && tracker != nullptr && tracker->start()) {
            consoleTold = true;
            if (tracker->listening()) {
                // Prints the tracker's port, not the one asked for: with --console 0 this line is
                // how the user learns it.
                std::printf("console: %s:%d\n", o.console->address.c_str(), tracker->port());
            } else {
                std::fprintf(stderr, "qor: warning: %s; the run goes on without a console\n",
                             tracker->serverDatabase()->server().listenError().c_str());
            }
            // Output to a pipe is held in a buffer, so a tool waiting to read the port might not
            // see this line until much later without the flush.
            std::fflush(stdout);
        }
        // The deadline is counted from the start of the run, not from the last frame, so delays do
        // not add up and late frames catch up without sleeping. Frame 0 ends at 16666 microseconds
        // and frame 59 at 1000000. The LL factor makes the product 64-bit; in 32 bits it would
        // overflow after about 36 s.
        std::this_thread::sleep_until(paceStart + std::chrono::microseconds((frame.index + 1) * 1000000LL / 60));
        return true;
    };
    QorProgramRun run(std::move(options));
    // From here the afterFrame hook can reach the run's console.
    running = &run;
    std::optional<app::InputScript> inputScript;
    if (!o.input.empty()) {
        // A faulty input file throws here, before the first frame, and main prints the reason and
        // returns 1. Setting the pointer is what switches the beforeFrame hook on.
        script = &inputScript.emplace(o.input, *devices,
                                      run.input().LoadAsset(run.driver().gameName() + "_InputActionAsset").get());
        // The host's touchscreen reports to both inputs.
        polling = &run.loop().legacyInput();
        polling->touchSupported = true;
    }
    run.Run();
    // Whether the game started and what it did are both read before End takes the run down.
    const bool initialized = run.started();
    const Summary summary = counter.Total();
    run.End();
    if (!initialized) {
        // A quit on the road (the update declined, or a failure the user gave up on)
        // ends with its code.
        if (run.quitCode()) return *run.quitCode();
        const QorLogger::ErrorTally errors = QorLogger::Errors();
        // The first logged error is the likeliest cause. With none logged, the message still says
        // that no step ran.
        return Fail("the game did not start: " + (errors.first.empty() ? std::string("no step ran") : errors.first));
    }
    // The summary is printed ahead of the failure checks, so a run that failed after starting
    // still shows its counts and where its log is.
    Print(summary, o.data, run.savedReplay());
    if (counter.scriptsFailed()) return Fail("the scripts did not start: " + QorLogger::Errors().first);
    if (!run.failure().empty()) return Fail(run.failure());
    // A game that quits chooses the exit code; a run that reached its last frame gives 0.
    return run.quitCode().value_or(0);
}

// The values of the verb's options in command-line order, each checked where it
// stands; the last of an option counts.
void CheckValues(const CLI::App& verb) {
    // Counts the values already checked for each option name. parse_order lists an option once per
    // use, and results() holds its values in the same order. So for "--frames 5 --frames x" the
    // second visit reads "x". A bad value is refused even when a later one would replace it.
    std::map<std::string, std::size_t> taken;
    for (const CLI::Option* option : verb.parse_order()) {
        if (option->get_positional()) continue;
        const std::string name = option->get_name();
        const std::string& value = option->results()[taken[name]++];
        if (value.empty()) throw Refusal{name + " needs a value"};
        if (name == "--frames" && !ParseCount(value)) {
            // The callbacks dereference ParseCount and ParsePort without a test of their own and
            // rely on this function having refused bad text first.
            throw Refusal{"--frames takes a whole number from 1 to 999999999, not '" + value + "'"};
        }
        if ((name == "--console" || name == "--port") && !ParsePort(value)) {
            throw Refusal{name + " takes a port from 0 to 65535, not '" + value + "'"};
        }
        if (name == "--wait" && !ParseSeconds(value)) {
            throw Refusal{"--wait takes seconds from 0 to 3600, not '" + value + "'"};
        }
    }
}

// The first word of the verb's part that no option of it takes.
void RefuseExtras(const CLI::App& verb) {
    // remaining() gives the words left on this verb itself, so each verb has to ask for its own;
    // the check on the top-level app does not see them. Callbacks call this ahead of CheckValues,
    // so an unknown option is reported before a bad value.
    const std::vector<std::string> extras = verb.remaining();
    if (!extras.empty()) throw Refusal{"unknown option '" + extras.front() + "' for " + verb.get_name()};
}

// The command line: one subcommand per verb. A verb's callback checks its part of
// the line (a refusal throws Refusal) and leaves what the verb does in `act`.
struct CommandLine {
    // The options write into the fields below through references, and the callbacks and act hold
    // `this`. The object must therefore stay where it was built and live until act has run.
    CLI::App app;
    std::function<int()> act;
    Options options;
    // The values as given; CheckValues refuses the bad ones.
    std::string content;
    // Shared by the verbs that have such an option. That is unambiguous because a line holds at
    // most one verb.
    std::string data;
    std::string input;
    std::string frames;
    std::string folder;
    // Takes the OUT of defs pack and export, and the FILE of defs new and nodes.
    std::string out;
    std::string defType;
    std::string guid;
    std::string consolePort;
    std::string consoleAddress;
    app::ConsoleRequest consoleRequest;
    std::string host;
    std::string port;
    std::string wait;
    std::string lua;
    std::string complete;
    std::string word;
    std::vector<std::string> fetch;
    std::vector<std::string> sync;
    std::vector<std::string> words;

    CommandLine() {
        // The help and the refusals are the program's own texts: CLI11 keeps the
        // words no option takes, and the verbs refuse them.
        app.allow_extras();
        app.require_subcommand(0, 1);
        // CLI11 subcommands copy these settings from their parent when they are created, so all
        // three have to be set before the Add calls below. Set later, they would not reach the
        // verbs.
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.parse_complete_callback([this] {
            // Leftover words are looked at first: "qor foo" has no subcommand either, and would
            // otherwise be told that no verb was given instead of which word is unknown.
            const std::vector<std::string> extras = app.remaining();
            if (!extras.empty()) throw Refusal{"unknown verb '" + extras.front() + "'"};
            if (app.get_subcommands().empty()) throw Refusal{"no verb given"};
        });
        app.add_subcommand("help")->callback([this] { act = &Help; });
        AddRun();
        AddReplay();
        AddTest();
        AddDefs();
        AddConsole();
    }

    // What the line asks for; throws Refusal for a line the program refuses.
    std::function<int()> Parse(int argc, char** argv) {
        try {
            // The handlers go from narrow to wide: CallForHelp and ArgumentMismatch both derive
            // from ParseError, which would otherwise take them and turn a plain --help into a
            // refusal.
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            return &Help;
        } catch (const CLI::ArgumentMismatch&) {
            // An option that ran out of words for its value stands last.
            const std::string last = argv[argc - 1];
            // Drops everything from the "=" on, so "--frames=" is reported as "--frames". Without
            // an "=", find gives npos and substr keeps the whole word.
            throw Refusal{last.substr(0, last.find('=')) + " needs a value"};
        } catch (const CLI::ParseError& e) {
            throw Refusal{e.what()};
        }
        // By now the verb's callback has run inside app.parse and has either set act or thrown.
        return act;
    }

    // A run of the game, on the folders given.
    void Start(const char* verb) {
        // Called at the end of a verb's callback, once its values are checked. An empty string
        // stands for an option not given and leaves the default in Options. The game itself starts
        // later, when main calls act.
        options.verb = verb;
        if (!content.empty()) options.content = content;
        if (!data.empty()) options.data = data;
        act = [this] { return Main(options); };
    }

    // --content and --data, which every run of the game takes.
    void AddFolders(CLI::App& verb) {
        verb.add_option("--content", content);
        verb.add_option("--data", data);
    }

    void AddRun() {
        CLI::App* run = app.add_subcommand("run");
        AddFolders(*run);
        run->add_option("--frames", frames);
        run->add_option("--input", input);
        run->add_option("--console", consolePort);
        run->add_option("--console-address", consoleAddress);
        run->callback([this, run] {
            RefuseExtras(*run);
            CheckValues(*run);
            // An address alone would open no console, so it is refused instead of being silently
            // ignored.
            if (!consoleAddress.empty() && consolePort.empty()) throw Refusal{"--console-address needs --console"};
            if (!consolePort.empty()) {
                QorProgramRunConsole console;
                console.port = *ParsePort(consolePort);
                if (!consoleAddress.empty()) console.address = consoleAddress;
                options.console = console;
            }
            if (!frames.empty()) options.frames = *ParseCount(frames);
            options.framesGiven = !frames.empty();
            if (!input.empty()) options.input = input;
            Start("run");
        });
    }

    void AddReplay() {
        CLI::App* replay = app.add_subcommand("replay");
        // Written straight into the options, unlike the other values, because there is no default
        // to keep.
        CLI::Option* file = replay->add_option("FILE", options.replayFile);
        AddFolders(*replay);
        replay->callback([this, replay, file] {
            // The file comes first, ahead of the options.
            if (replay->parse_order().empty() || replay->parse_order().front() != file) {
                // So "qor replay --data D FILE" is refused as well: the first entry in parse order
                // is --data, not the file.
                throw Refusal{"replay needs a FILE"};
            }
            RefuseExtras(*replay);
            CheckValues(*replay);
            Start("replay");
        });
    }

    void AddTest() {
        CLI::App* test = app.add_subcommand("test");
        AddFolders(*test);
        test->callback([this, test] {
            RefuseExtras(*test);
            CheckValues(*test);
            Start("test");
        });
    }

    void AddConsole() {
        CLI::App* console = app.add_subcommand("console");
        // Removes the help flag this subcommand would have, so that "-h" or "--help" can travel to
        // the game as part of a command line.
        console->set_help_flag();
        console->add_option("--host", host);
        console->add_option("--port", port);
        console->add_option("--wait", wait);
        console->add_option("--lua", lua);
        console->add_option("--complete", complete);
        console->add_option("--word", word);
        // Each use takes two words, and of several uses the last pair counts. They stand for the
        // remote file and the local one to write; --sync takes its kind and folder the same way.
        console->add_option("--fetch", fetch)->expected(2)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        console->add_option("--sync", sync)->expected(2)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        console->add_option("LINE", words);
        console->callback([this, console] {
            // Refuses with the console's usage text in place of the program's general one.
            const auto refuse = [](const std::string& why) { throw Refusal{why, app::kConsoleUsage}; };
            for (const CLI::Option* option : console->parse_order()) {
                if (option->get_positional() || option->get_name() == "--fetch" || option->get_name() == "--sync")
                    continue;
                // Only the last value is looked at, which is the one that counts when an option is
                // repeated.
                const std::string& value = option->results().back();
                const std::string name = option->get_name();
                if (value.empty()) refuse(name + " needs a value");
                if (name == "--port" && !ParsePort(value))
                    refuse("--port takes a port from 0 to 65535, not '" + value + "'");
                if (name == "--wait" && !ParseSeconds(value))
                    refuse("--wait takes seconds from 0 to 3600, not '" + value + "'");
            }
            app::ConsoleRequest& r = consoleRequest;
            if (!host.empty()) r.host = host;
            if (!port.empty()) r.port = *ParsePort(port);
            if (!wait.empty()) r.wait = *ParseSeconds(wait);
            // Each kind of request adds one, and the words of a command line add one together,
            // however many there are. A Lua text with a command line beside it gives 2, and a bare
            // "qor console" gives 0; both are refused. Exactly one branch below then applies.
            const int asked = (!words.empty() || !console->remaining().empty() ? 1 : 0) + (!lua.empty() ? 1 : 0) +
                              (!complete.empty() ? 1 : 0) + (!word.empty() ? 1 : 0) + (!fetch.empty() ? 1 : 0) +
                              (!sync.empty() ? 1 : 0);
            if (asked != 1) refuse("console takes one of a command line, --lua, --complete, --word, --fetch or --sync");
            using Kind = app::ConsoleRequest::Kind;
            if (!lua.empty()) {
                r.kind = Kind::Lua;
                r.text = lua;
            } else if (!complete.empty()) {
                r.kind = Kind::Complete;
                r.text = complete;
            } else if (!word.empty()) {
                r.kind = Kind::Word;
                r.text = word;
            } else if (!sync.empty()) {
                if (!app::IsSyncKind(sync[0])) refuse("--sync takes lua, ddb, bundle or audio, not '" + sync[0] + "'");
                r.kind = Kind::Sync;
                r.text = sync[0];
                r.out = sync[1];
            } else if (!fetch.empty()) {
                r.kind = Kind::Fetch;
                r.text = fetch[0];
                r.out = fetch[1];
            } else {
                // The line's words as typed, the remaining ones (such as "-help") too.
                std::vector<std::string> all = words;
                for (const std::string& extra : console->remaining()) all.push_back(extra);
                // The pieces are joined with single spaces and none in front: "give" and "5"
                // become "give 5". Quotes and wider gaps of the shell's line are not kept.
                for (const std::string& piece : all) r.text += (r.text.empty() ? "" : " ") + piece;
            }
            act = [this] { return app::RunConsole(consoleRequest); };
        });
    }

    void AddDefs() {
        CLI::App* defs = app.add_subcommand("defs");
        // Its words are all its own: -h is no help here.
        defs->set_help_flag();
        // Zero is allowed so that a bare "qor defs" still reaches the callback below and is
        // refused with the defs usage, not with CLI11's own message.
        defs->require_subcommand(0, 1);
        CLI::App* check = defs->add_subcommand("check");
        check->add_option("DIR", folder);
        CLI::App* pack = defs->add_subcommand("pack");
        pack->add_option("DIR", folder);
        pack->add_option("OUT", out);
        CLI::App* exporter = defs->add_subcommand("export");
        exporter->add_option("DIR", folder);
        exporter->add_option("OUT", out);
        CLI::App* types = defs->add_subcommand("types");
        CLI::App* make = defs->add_subcommand("new");
        make->add_option("TYPE", defType);
        make->add_option("FILE", out);
        make->add_option("--guid", guid);
        CLI::App* nodes = defs->add_subcommand("nodes");
        nodes->add_option("FILE", out);
        defs->callback([this, defs, check, pack, exporter, types, make, nodes] {
            // True when the line named this form, left no stray word on it or on defs, and gave
            // exactly this many values. CLI11 does not require the positionals here, so this count
            // is what catches a missing one: "defs pack DIR" has one entry where two are wanted.
            const auto whole = [defs](const CLI::App& verb, std::size_t values) {
                return verb.parsed() && defs->remaining().empty() && verb.remaining().empty() &&
                       verb.parse_order().size() == values;
            };
            if (whole(*check, 1)) {
                act = [this] { return app::CheckDefs(folder); };
            } else if (whole(*pack, 2)) {
                act = [this] { return app::PackDefs(folder, out); };
            } else if (whole(*exporter, 2)) {
                act = [this] { return app::ExportDefs(folder, out); };
            } else if (whole(*types, 0)) {
                act = [] { return app::ListDefTypes(); };
            } else if (whole(*make, 2) || (whole(*make, 3) && !guid.empty())) {
                // Without --guid the guid is passed on as an empty string.
                act = [this] { return app::NewDef(defType, out, guid); };
            } else if (whole(*nodes, 1)) {
                act = [this] { return app::ShowNodes(out); };
            } else {
                throw Refusal{
                    "defs takes check DIR, pack DIR OUT, export DIR OUT, types, new TYPE FILE [--guid G] "
                    "or nodes FILE",
                    app::kDefsUsage};
            }
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Declared outside both try blocks because act refers to it and runs in the second one.
    CommandLine line;
    std::function<int()> act;
    try {
        // Parsing has its own try block so that a refused line returns 2, while whatever fails
        // once the work has begun returns 1 below.
        act = line.Parse(argc, argv);
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "qor: %s\n%s", refusal.reason.c_str(), refusal.usage.c_str());
        return 2;
    }
    try {
        return act();
    } catch (const std::exception& e) {
        // Faults thrown as standard exceptions end up here, such as those of InputScript, whose
        // text already names the file, the line and the fault.
        std::fprintf(stderr, "qor: %s\n", e.what());
        return 1;
    }
}
