#include "foundation/log/utilities_profiling.h"

#include "foundation/log/qor_logger.h"

namespace qor {
namespace {

IQorProfilerOverlay* g_overlay = nullptr;  // main thread only

constexpr QorConsoleCommand kCommands[] = {
    {"DumpProfilerToConsole", "", &QorProfilingUtility::DumpProfilerToConsole},
    {"ShowProfiler", "Show Profiler", &QorProfilingUtility::ShowProfiler},
    {"HideProfiler", "Hide Profiler", &QorProfilingUtility::HideProfiler},
};

}  // namespace

IQorProfilerOverlay* QorProfilerHook::overlay() { return g_overlay; }
void QorProfilerHook::Install(IQorProfilerOverlay* overlay) { g_overlay = overlay; }

void QorProfilingUtility::DumpProfilerToConsole() {
    IQorProfilerOverlay* o = QorProfilerHook::overlay();
    if (o == nullptr || !o->exists()) {
        QorLogger::Warning({"QOR", "Profiler"}, "The profiler has not been shown.");
        return;
    }
    QorLogger::Info({"QOR", "Profiler"}, o->text());
}

void QorProfilingUtility::ShowProfiler() {
    if (IQorProfilerOverlay* o = QorProfilerHook::overlay()) o->Show();
}

void QorProfilingUtility::HideProfiler() {
    if (IQorProfilerOverlay* o = QorProfilerHook::overlay()) o->Hide();
}

std::span<const QorConsoleCommand> QorProfilingUtility::ConsoleCommands() { return kCommands; }

}  // namespace qor
