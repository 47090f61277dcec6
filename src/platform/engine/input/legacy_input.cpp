/*
 * Each setter passes the held value to a State record, whose Set raises an edge flag when that
 * value changes, and the getters read the records until EndFrame clears the edges. Input must
 * therefore be set before the frame's readers run, and EndFrame called after them.
 */
#include "platform/engine/input/legacy_input.h"

namespace qor::engine {

void LegacyInput::SetMouseButton(int b, bool held) {
    if (b >= 0 && b < kMouseButtonCount) mouse_[b].Set(held);
}

bool LegacyInput::GetMouseButton(int b) const { return mouse(b) != nullptr && mouse(b)->held; }
bool LegacyInput::GetMouseButtonDown(int b) const { return mouse(b) != nullptr && mouse(b)->down; }
bool LegacyInput::GetMouseButtonUp(int b) const { return mouse(b) != nullptr && mouse(b)->up; }

Touch LegacyInput::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches[static_cast<std::size_t>(index)];
}

float LegacyInput::GetAxisRaw(const std::string& name) const {
    auto it = axes_.find(name);
    return it != axes_.end() ? it->second : 0.0f;
}

// Indexing creates an unpressed State for a new name, so a first call with false adds an entry but
// raises no up edge.
void LegacyInput::SetButton(const std::string& name, bool held) { buttons_[name].Set(held); }

const LegacyInput::State* LegacyInput::button(const std::string& name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() ? &it->second : nullptr;
}

bool LegacyInput::GetButton(const std::string& name) const { return button(name) != nullptr && button(name)->held; }
bool LegacyInput::GetButtonDown(const std::string& name) const { return button(name) != nullptr && button(name)->down; }
bool LegacyInput::GetButtonUp(const std::string& name) const { return button(name) != nullptr && button(name)->up; }

// Held is left alone, so a press set once reads as down for one frame and as held until released.
// A press and release within one frame leaves down and up both true with held false.
void LegacyInput::EndFrame() {
    for (State& s : mouse_) s.down = s.up = false;
    for (auto& [name, s] : buttons_) s.down = s.up = false;
    mouseScrollDelta = {};
}

}  // namespace qor::engine
