/*
 * Collects log lines from any thread in one mutex-guarded list until a caller takes them.
 */
#include "runtime/detail/runtime_log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace qor::detail {

namespace {
std::mutex g_mutex;
std::vector<RuntimeLogLine> g_lines;
constexpr std::size_t kMaxKept = 4096;
}  // namespace

void RuntimeLog(RuntimeLogLevel level, std::vector<std::string> tags, std::string text) {
    std::lock_guard lock(g_mutex);
    // Only the most recent lines are kept for inspection.
    if (g_lines.size() >= kMaxKept) g_lines.erase(g_lines.begin());
    g_lines.push_back({level, std::move(tags), std::move(text)});
}

std::vector<RuntimeLogLine> TakeRuntimeLogLines() {
    std::lock_guard lock(g_mutex);
    // Moves the lines out and empties the list under the same lock, so no line is returned twice
    // or lost between.
    return std::exchange(g_lines, {});
}

}  // namespace qor::detail
