/*
 * Holds the secondary displays in one process-wide list, replaced as a whole.
 */
#include "platform/engine/base/display.h"

namespace qor::engine {

namespace {
std::vector<DisplayInfo>& Secondary() {
    static std::vector<DisplayInfo> displays;
    return displays;
}
}  // namespace

void Displays::SetSecondary(std::vector<DisplayInfo> displays) { Secondary() = std::move(displays); }

bool Displays::TryGet(int index, DisplayInfo& out) {
    const auto& d = Secondary();
    // Index 1 reads entry 0; refusing 0 keeps the subtraction below from wrapping. On false, out
    // is unchanged.
    if (index < 1 || static_cast<std::size_t>(index) > d.size()) return false;
    out = d[static_cast<std::size_t>(index) - 1];
    return true;
}

}  // namespace qor::engine
