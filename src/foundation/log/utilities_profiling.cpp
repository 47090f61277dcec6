/*
 * Binds three console commands to the installed profiler service, which is looked up anew on each
 * call, so no state is held here. Dumping only reads the overlay and logs its text; showing and
 * hiding pass straight through to the service.
 */
#include "foundation/log/utilities_profiling.h"

#include "foundation/log/qor_logger.h"
#include "foundation/log/qor_profiler.h"

namespace qor {
namespace {

constexpr QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorProfilingUtility::DumpProfilerToConsole>("DumpProfilerToConsole", ""),
    QorConsoleCommand::Of<&QorProfilingUtility::ShowProfiler>("ShowProfiler", "Show Profiler"),
    QorConsoleCommand::Of<&QorProfilingUtility::HideProfiler>("HideProfiler", "Hide Profiler"),
};

}  // namespace

void QorProfilingUtility::DumpProfilerToConsole() {
    const IQorProfiler& profiler = QorService<IQorProfiler>::use();
    if (!profiler.overlayExists()) {
        QorLogger::Warning({"QOR", "Profiler"}, "The profiler has not been shown.");
        return;
    }
    QorLogger::Info({"QOR", "Profiler"}, profiler.overlayText());
}

void QorProfilingUtility::ShowProfiler() { QorService<IQorProfiler>::use().ShowOverlay(); }

void QorProfilingUtility::HideProfiler() { QorService<IQorProfiler>::use().HideOverlay(); }

// The span views a constexpr table with static storage, so it stays valid after the call.
std::span<const QorConsoleCommand> QorProfilingUtility::ConsoleCommands() { return kCommands; }

}  // namespace qor
