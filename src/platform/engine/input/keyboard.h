#pragma once
// Key state of the current frame. The program or a test presses and releases
// keys before a frame; the "went down"/"went up" edges last for that one frame.
#include <array>
#include <cstdint>

namespace qor::engine {

enum class Key : std::uint8_t {
    None,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

class Keyboard {
public:
    void Press(Key key);
    void Release(Key key);

    bool IsHeld(Key key) const { return state(key).held; }
    bool WentDown(Key key) const { return state(key).down; }
    bool WentUp(Key key) const { return state(key).up; }

    // Called by the host loop at the end of each frame.
    void EndFrame();

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static constexpr std::size_t kCount = static_cast<std::size_t>(Key::Count);
    // A key outside the table reads as never pressed.
    const State& state(Key key) const {
        static constexpr State kUp{};
        const auto i = static_cast<std::size_t>(key);
        return i < kCount ? keys_[i] : kUp;
    }
    std::array<State, kCount> keys_{};
};

}  // namespace qor::engine
