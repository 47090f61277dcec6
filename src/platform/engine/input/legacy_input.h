#pragma once
// The engine's older polling input: mouse buttons and position, scroll, touches,
// named axes and buttons, and the input method's composition. The host loop owns
// one; the program or a test sets the state before a frame, and the "went down"
// and "went up" edges and the scroll delta last for that one frame.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };
enum class IMECompositionMode { Auto = 0, On = 1, Off = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

class LegacyInput {
public:
    static constexpr int kMouseButtonCount = 3;

    // Buttons outside 0..2 read as never pressed and cannot be set.
    void SetMouseButton(int button, bool held);
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    Vector2 mousePosition;
    // This frame's scroll; cleared at the end of the frame.
    Vector2 mouseScrollDelta;
    bool mousePresent = true;
    bool touchSupported = false;

    // The touches of the current frame, in the order the device reports them.
    std::vector<Touch> touches;
    int touchCount() const { return static_cast<int>(touches.size()); }
    // An index outside the list gives a default touch.
    Touch GetTouch(int index) const;

    // Named axes (-1..1) and buttons as the input settings define them; an unknown
    // name reads as 0 or not pressed.
    void SetAxisRaw(const std::string& name, float value) { axes_[name] = value; }
    float GetAxisRaw(const std::string& name) const;
    void SetButton(const std::string& name, bool held);
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    std::string compositionString;
    IMECompositionMode imeCompositionMode = IMECompositionMode::Auto;
    Vector2 compositionCursorPos;

    // Called by the host loop at the end of each frame.
    void EndFrame();

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
        void Set(bool h) {
            if (h == held) return;
            held = h;
            (h ? down : up) = true;
        }
    };
    const State* mouse(int button) const {
        return button >= 0 && button < kMouseButtonCount ? &mouse_[button] : nullptr;
    }
    const State* button(const std::string& name) const;

    State mouse_[kMouseButtonCount];
    std::map<std::string, State> buttons_;
    std::map<std::string, float> axes_;
};

}  // namespace qor::engine
