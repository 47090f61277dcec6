#pragma once
// The build's list of script defines, an asset loaded by name.
#include <string>
#include <vector>

#include "platform/engine/assets/resources.h"
#include "platform/engine/core/object.h"

namespace qor {

class QorBuildDefineCollection : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    static constexpr const char* Name = "QorBuildDefineCollection";

    std::vector<std::string> defines;

    // The current collection, or none before the first Load.
    static engine::Handle<QorBuildDefineCollection>& instance();
    // Set by the replay reader when a replay's defines replace the current ones.
    static inline bool isReplayDefines = false;

    // Loads the asset by Name from the asset library, makes a copy the current
    // instance and releases the loaded asset. Fails as the library does when no
    // asset has the name, or when the asset is not a collection; instance is then
    // unchanged.
    static void Load();
};

}  // namespace qor
