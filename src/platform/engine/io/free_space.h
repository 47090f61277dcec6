#pragma once
// The free-disk-space query: bytes available to the program on the file system
// that holds `folder` (the writable data folder stands for the external storage).
#include <cstdint>
#include <filesystem>

namespace qor::engine {

// -1 when the folder cannot be queried.
std::int64_t FreeSpaceOf(const std::filesystem::path& folder);

}  // namespace qor::engine
