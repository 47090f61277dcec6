#pragma once
// The engine's writable data folder, as the program reads it once at start-up.
#include <string>

namespace qor {

struct QorDataFolder {
    // Defaults to "QorData" under the working folder until the program sets it.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

}  // namespace qor
