#include "foundation/fcolor.h"

#include <cstdio>

namespace qor {

std::string FColor::ToString() const {
    char buf[160];
    const engine::Color c = ToColor();
    const int n = std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f, %.1f)", static_cast<double>(c.r),
                                static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    // Channels are at most about 2^31, far inside the buffer.
    return std::string(buf, n > 0 && static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : 0);
}

}  // namespace qor
