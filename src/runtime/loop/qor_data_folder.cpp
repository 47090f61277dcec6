/*
 * Holds one process-wide path in a function-local static, so the default exists from the first
 * access.
 */
#include "runtime/loop/qor_data_folder.h"

namespace qor {

namespace {
std::string& Path() {
    static std::string path = "QorData";
    return path;
}
}  // namespace

const std::string& QorDataFolder::persistentDataPath() { return Path(); }
void QorDataFolder::SetPersistentDataPath(std::string path) { Path() = std::move(path); }

}  // namespace qor
