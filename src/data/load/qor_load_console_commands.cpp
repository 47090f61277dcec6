#include "data/load/qor_load_console_commands.h"

#include <charconv>
#include <exception>
#include <sstream>

#include "data/load/qor_addressables.h"

namespace qor {

namespace {

std::string SetLoadingCapacity(const std::string& argument) {
    std::istringstream in(argument);
    std::string word;
    in >> word;
    std::int32_t capacity = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), capacity);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size()) {
        return "SetLoadingCapacity needs a whole number, not '" + word + "'";
    }
    if (!QorAddressables::SetLoadingCapacity(capacity)) return "SetLoadingCapacity needs 1 or more, not " + word;
    return {};
}

// "<from> <to>"; nothing typed reloads the build version.
std::string ReplaceUpdateServerUrl(const std::string& argument) {
    std::istringstream in(argument);
    std::string from;
    std::string to;
    in >> from >> to;
    try {
        QorAddressables::ReplaceUpdateServerUrl(from, to);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

const QorConsoleCommand kCommands[] = {
    {"SetLoadingCapacity", "", nullptr, &SetLoadingCapacity},
    {"ReplaceUpdateServerUrl", "", nullptr, &ReplaceUpdateServerUrl},
};

}  // namespace

std::span<const QorConsoleCommand> LoadConsoleCommands() { return kCommands; }

}  // namespace qor
