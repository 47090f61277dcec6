#pragma once
// Console commands that drive the profiler overlay.
#include <span>

#include "foundation/util/console_services.h"

namespace qor {

class QorProfilingUtility {
public:
    // Logs the overlay's current text as one information line (tags "QOR", "Profiler").
    // Without an overlay that was shown it logs a warning instead.
    static void DumpProfilerToConsole();
    static void ShowProfiler();
    static void HideProfiler();

    // DumpProfilerToConsole, ShowProfiler ("Show Profiler"), HideProfiler ("Hide Profiler").
    static std::span<const QorConsoleCommand> ConsoleCommands();
};

}  // namespace qor
