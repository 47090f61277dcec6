#pragma once
// The library's log. `enabled` gates information and warnings; errors always reach
// the engine log, since nothing else reports a failed queued load.
#include <string>
#include <string_view>

namespace qor {

class ZubLog {
public:
    static constexpr const char* Prefix = "[ZUB] ";
    static bool enabled;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

// "0 B", "1.5 KB", … "1024 TB": at most two decimals, no unit beyond TB.
std::string ToFileSizeString(long long size);

}  // namespace qor
