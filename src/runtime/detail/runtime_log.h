#pragma once
// Where the game loop's diagnostics go: framework log lines (with tags) and the
// engine's own log. Kept behind these calls so tests can read what was reported.
#include <string>
#include <vector>

namespace qor::detail {

enum class RuntimeLogLevel { Info, Warning, Error, EngineInfo, EngineError };

struct RuntimeLogLine {
    RuntimeLogLevel level;
    std::vector<std::string> tags;
    std::string text;
};

void RuntimeLog(RuntimeLogLevel level, std::vector<std::string> tags, std::string text);

// The lines reported since the last call; for tests.
std::vector<RuntimeLogLine> TakeRuntimeLogLines();

}  // namespace qor::detail
