/*
 * Prefixes messages and passes them to the engine log, and formats byte counts for display.
 */
#include "assets/files/zub_log.h"

#include <cstdio>

#include "platform/engine/base/engine_log.h"

namespace qor {

bool ZubLog::enabled = false;

void ZubLog::Info(std::string_view message) {
    if (enabled) engine::Log(std::string(Prefix) + std::string(message));
}

void ZubLog::Warning(std::string_view message) {
    if (enabled) engine::LogWarning(std::string(Prefix) + std::string(message));
}

void ZubLog::Error(std::string_view message) { engine::LogError(std::string(Prefix) + std::string(message)); }

std::string ToFileSizeString(long long size) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(size);
    int unit = 0;
    if (value >= 1024) {
        // At most four divisions, so `unit` stops at TB. 1536 becomes 1.5 after one and prints as
        // "1.5 KB"; negative sizes are never scaled.
        for (int i = 0; i < 4; ++i) {
            value /= 1024;
            ++unit;
            if (value < 1024) break;
        }
    }
    char text[64];
    // The fixed two decimals guarantee a point that stops the zero stripping: "100.00" shrinks to
    // "100." and then "100", not to "1".
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s + " " + kUnits[unit];
}

}  // namespace qor
