/*
 * Tracks each key as a held state plus down and up edges that last until EndFrame.
 */
#include "platform/engine/input/keyboard.h"

namespace qor::engine {

void Keyboard::Press(Key key) {
    const auto i = static_cast<std::size_t>(key);
    if (i == 0 || i >= kCount) return;
    // Pressing a held key again raises no new edge. A press and release within one frame leave
    // both edges set.
    if (!keys_[i].held) keys_[i].down = true;
    keys_[i].held = true;
}

void Keyboard::Release(Key key) {
    const auto i = static_cast<std::size_t>(key);
    if (i == 0 || i >= kCount) return;
    if (keys_[i].held) keys_[i].up = true;
    keys_[i].held = false;
}

void Keyboard::EndFrame() {
    for (auto& k : keys_) {
        k.down = false;
        k.up = false;
    }
}

}  // namespace qor::engine
