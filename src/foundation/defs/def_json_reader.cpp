/*
 * Builds the phrases with which the reader's refusals say what integer, list or enumeration value
 * was expected.
 */
#include "foundation/defs/def_json_reader.h"

#include <string>

namespace qor {

namespace detail_json {

std::string IntegerWords(std::int64_t min, std::int64_t max) {
    if (min == INT32_MIN && max == INT32_MAX) return "a 32-bit integer";
    return "an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

// A count of 0 leaves the number out, as ReadVector needs for a list of any length; 5 with upTo
// gives "a list of at most 5 numbers".
std::string ListWords(std::size_t count, bool upTo, std::string_view elements) {
    static constexpr std::string_view kSmall[] = {"", "one", "two", "three", "four"};
    std::string words = "a list of ";
    if (upTo) words += "at most ";
    if (count > 0) {
        words += count < std::size(kSmall) ? std::string(kSmall[count]) : std::to_string(count);
        words += ' ';
    }
    return words + std::string(elements);
}

// Pairs the spans by index, so values must be at least as long as names.
std::string EnumWords(std::span<const std::string_view> names, std::span<const std::int64_t> values) {
    std::string words = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) {
        words += (i == 0 ? " " : ", ") + std::string(names[i]) + " (" + std::to_string(values[i]) + ")";
    }
    return words;
}

}  // namespace detail_json

}  // namespace qor
