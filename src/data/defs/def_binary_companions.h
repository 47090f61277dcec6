#pragma once
// Small companions of the collection kept for callers that still name them.
#include <string>
#include <typeindex>
#include <vector>

#include "data/defs/def_binary_collection.h"

namespace qor {

// Replaces no entry.
class [[deprecated("The collection's entries are used as they are.")]] QorDefBinaryEntryOverrideLibrary {
public:
    bool reset = false;
    const QorDefBinaryEntry* GetEntry(const QorDefBinaryEntry* original) const { return original; }
    const QorDefBinaryEntry* GetEntry(const std::string&) const { return nullptr; }
    const QorDefBinaryEntry* GetEntryWithAssetPath(const std::string&) const { return nullptr; }
};

// A list of type descriptions; equal when both hold the same types in order.
struct QorDefGenericArgumentList {
    std::vector<std::type_index> args;
    friend bool operator==(const QorDefGenericArgumentList&, const QorDefGenericArgumentList&) = default;
    // The same for every value.
    std::size_t GetHashCode() const { return 0; }
};

}  // namespace qor
