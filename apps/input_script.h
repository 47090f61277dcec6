#pragma once
// The headless host's scripted input: a file of input events by engine frame that
// the host feeds to the engine's input system, as a player would. The format is in
// kInputScriptHelp.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/gui_events.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/input/legacy_input.h"

namespace qor::app {

inline constexpr const char* kInputScriptHelp =
    "Input file (qor run --input FILE): one event per line, given to the engine's input\n"
    "before that engine frame; frames count from 0 and lines come in any order. Blank\n"
    "lines and lines starting with '#' are ignored.\n"
    "  <frame> key <name> <0|1>                  a keyboard key released (0) or pressed (1):\n"
    "                                            space, enter, escape, tab, backspace, upArrow,\n"
    "                                            downArrow, leftArrow, rightArrow, leftShift,\n"
    "                                            leftCtrl, leftAlt, a..z, digit0..digit9; a\n"
    "                                            press also types into the selected text\n"
    "                                            field (shift for capitals, ctrl for commands)\n"
    "  <frame> action <map>/<action> <x> [<y>]   the control of the action's first binding in\n"
    "                                            the game's input actions takes the value: one\n"
    "                                            number, or two for a 2D vector\n"
    "  <frame> touch <index> <x> <y> <down|up>   touch <index> (0-9) of the touchscreen at a\n"
    "                                            screen position in pixels, held or lifted\n"
    "  <frame> mouse <button> <x> <y> <down|up>  mouse button <button> (0 primary, 1\n"
    "                                            secondary, 2 middle) held or released with\n"
    "                                            the pointer at a screen position in pixels\n";

// The host's devices: a keyboard, a mouse and a touchscreen of ten touches.
struct HostDevices {
    explicit HostDevices(engine::InputSystem& system);
    engine::InputDevice& keyboard;
    engine::InputDevice& mouse;
    engine::InputDevice& touchscreen;
};

class InputScript {
public:
    // Reads and checks the file against the devices and the game's input actions
    // (`actions`, may be null); a fault throws std::runtime_error naming the file,
    // the line and the fault.
    InputScript(const std::filesystem::path& file, const HostDevices& devices, const engine::InputActionAsset* actions);

    // Queues the events of `frame` on `system`, in file order, and each key press
    // on the engine's interface event queue too.
    void Queue(int frame, engine::InputSystem& system) const;
    // The file's touches on the engine's older polling input too, which screens
    // with an event system of their own read: before each frame, in frame order.
    // The mouse lines reach only this input: a button stays as its last line set it.
    // A touch begins in the frame of its "down", is stationary or moved while
    // held, ends in the frame of its "up" and is gone in the next.
    void Poll(int frame, engine::LegacyInput& legacy);
    std::size_t eventCount() const;
    // The highest frame number a line of the file starts with; none for a file
    // that cannot be read or has no such line. The file is checked when read.
    static std::optional<int> LastFrame(const std::filesystem::path& file);

private:
    struct Event {
        enum class Kind { Control, Touch, Mouse } kind = Kind::Control;
        engine::InputControl* control = nullptr;
        engine::InputValue value;
        int touch = 0;  // the touch's index, or the mouse button
        engine::Vector2 position;
        bool pressed = false;
        // The interface event of a key press.
        std::optional<engine::GuiEvent> keyDown;
    };
    // Gives each key press its interface event, with the modifier keys held
    // then, walking the frames in order.
    void MakeKeyDowns();
    const HostDevices& devices_;
    std::map<int, std::vector<Event>> byFrame_;
    // The polling input's touches by index, as of the last frame polled.
    std::map<int, engine::Touch> touches_;
};

}  // namespace qor::app
