/*
 * Keeps 32 layer names in one table that is filled on first use and searched from layer 0 upwards.
 * A registered reset puts the built-in names back.
 */
#include "platform/engine/base/layer_mask.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

namespace {

std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

}  // namespace

std::array<std::string, 32>& LayerMask::names() {
    static std::array<std::string, 32> n = BuiltIn();
    return n;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3 of
    // the built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        if (names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? names()[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { names() = BuiltIn(); }

namespace {

// The initialiser makes the registration happen during static initialisation; the number it
// returns is not read.
const int kProcessState = ProcessState::Register(&LayerMask::ResetLayerNames);

}  // namespace

}  // namespace qor::engine
