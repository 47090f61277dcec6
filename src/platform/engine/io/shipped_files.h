#pragma once
// The shipped-files root: the read-only folder of loose files the app package
// carries. The program sets it at start-up; tests point it at a temporary tree.
#include <filesystem>

namespace qor::engine {

class ShippedFiles {
public:
    // Empty until set. Nothing under it is ever written.
    static const std::filesystem::path& root();
    // Returns the root it replaced.
    static std::filesystem::path SetRoot(std::filesystem::path root);
};

}  // namespace qor::engine
