/*
 * Builds display strings by appending views into one owned string.
 */
#include "game/content/nodes/node_texts.h"

namespace qor::nodes::text {

std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view p : pieces) out += p;
    return out;
}

std::string Lines(std::initializer_list<std::string_view> pieces) {
    std::string out;
    // Empty for the first piece, so {"a", "b"} gives "a\nb" with no break at either end.
    const char* separator = "";
    for (const std::string_view p : pieces) {
        out += separator;
        out += p;
        separator = "\n";
    }
    return out;
}

}  // namespace qor::nodes::text
