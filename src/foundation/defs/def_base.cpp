/*
 * Turns a type name into its tag text.
 */
#include "foundation/defs/def_base.h"

namespace qor {

std::string QorTagFromTypeName(std::string_view typeName) {
    std::string name(QorTagRuleBase(typeName));
    // Matches anywhere, first only: "ChunkyChunk" gives "yChunk".
    if (const auto at = name.find("Chunk"); at != std::string::npos) name.erase(at, 5);
    return name;
}

}  // namespace qor
