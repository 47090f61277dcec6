/*
 * Multiplies the blocks open to unprivileged users by the fragment size they are counted in,
 * giving the free bytes as a signed 64-bit number.
 */
#include "platform/engine/io/free_space.h"

#include <sys/statvfs.h>

#include <limits>

namespace qor::engine {

std::int64_t FreeSpaceOf(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0) return -1;
    const unsigned long long blocks = info.f_bavail;
    const unsigned long long size = info.f_frsize;
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    // Dividing first avoids overflow in the product; a total too large for the result is capped at
    // its maximum.
    if (size != 0 && blocks > kMax / size) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(blocks * size);
}

}  // namespace qor::engine
