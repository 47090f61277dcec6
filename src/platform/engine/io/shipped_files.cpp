/*
 * Holds the root in a function-local static, built on first use, so other static initialisers may
 * use it.
 */
#include "platform/engine/io/shipped_files.h"

namespace qor::engine {

namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

const std::filesystem::path& ShippedFiles::root() { return Root(); }

std::filesystem::path ShippedFiles::SetRoot(std::filesystem::path root) {
    // Handing back the old path lets a caller restore it later.
    std::filesystem::path old = std::move(Root());
    Root() = std::move(root);
    return old;
}

}  // namespace qor::engine
