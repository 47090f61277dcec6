#pragma once
// The host's queue of immediate-mode interface input events (key presses,
// typed characters, commands) and its cursor lock. Headless, tests and the
// program's input script queue events; the UI input module drains them.
#include <cstdint>
#include <deque>
#include <string>

namespace qor::engine {

// The engine's event type numbers.
enum class EventType : std::int32_t {
    MouseDown = 0,
    MouseUp = 1,
    MouseMove = 2,
    MouseDrag = 3,
    KeyDown = 4,
    KeyUp = 5,
    ScrollWheel = 6,
    Repaint = 7,
    Layout = 8,
    DragUpdated = 9,
    DragPerform = 10,
    Ignore = 11,
    Used = 12,
    ValidateCommand = 13,
    ExecuteCommand = 14,
    DragExited = 15,
    ContextClick = 16,
    MouseEnterWindow = 20,
    MouseLeaveWindow = 21,
    TouchDown = 30,
    TouchUp = 31,
    TouchMove = 32,
    TouchEnter = 33,
    TouchLeave = 34,
    TouchStationary = 35,
};

enum class EventModifiers : std::int32_t {
    None = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
    Command = 8,
    Numeric = 16,
    CapsLock = 32,
    FunctionKey = 64,
};

struct GuiEvent {
    EventType rawType = EventType::Ignore;
    EventType type = EventType::Ignore;
    std::string commandName;
    std::int32_t modifiers = 0;
    std::int32_t keyCode = 0;
    char16_t character = 0;
};

class GuiEventQueue {
public:
    static GuiEventQueue& instance();
    void Push(GuiEvent e) { events_.push_back(std::move(e)); }
    int GetEventCount() const { return static_cast<int>(events_.size()); }
    // False when the queue is empty.
    bool PopEvent(GuiEvent& out);
    void Clear() { events_.clear(); }

private:
    std::deque<GuiEvent> events_;
};

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

struct Cursor {
    static CursorLockMode& lockState();
};

}  // namespace qor::engine
