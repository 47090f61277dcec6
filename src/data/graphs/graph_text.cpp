/*
 * Upper-cases a copy of a text, one byte at a time, by the C locale.
 */
#include "data/graphs/graph_text.h"

#include <cctype>

namespace qor::graph_text {

std::string Upper(std::string_view text) {
    std::string out(text);
    // The cast comes first because toupper is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace qor::graph_text
