/*
 * Replays a text file of keyboard, action, touch and mouse events into the engine, frame by frame.
 * The constructor parses the whole file into events grouped by frame, then MakeKeyDowns works out
 * the GUI key events, so mistakes surface before the run starts. During the run, Queue feeds the
 * input system and the GUI event queue, while Poll keeps the older polled input's mouse and
 * touches up to date. Both look up the same frame's events, but Poll also carries touch state from
 * one call to the next.
 */
#include "input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qor::app {

namespace {

// Used both to create the touchscreen and to check the indexes in a script, so each index that is
// accepted has a contact on the device.
constexpr int kTouches = 10;
// The frame of the longest run the program makes.
constexpr long kMaxFrame = 999999999;

// Accepts a text only if all of it is one finite number: "1.5x" stops before its end, "1e999" sets
// errno, and "inf" and "nan" fail the last test.
bool Number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older value would
    // look like a failure.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// Takes plain decimal digits only, so "-1" and "+1" are refused and "007" is 7. Nine digits at
// most keep the value within a 32-bit int. Touch indexes and mouse buttons are parsed with it too.
// On failure the output is left untouched.
bool Frame(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n > kMaxFrame) return false;
    out = static_cast<int>(n);
    return true;
}

// The first control of any device that the path names.
engine::InputControl* ControlAt(const HostDevices& devices, const std::string& path) {
    // The order decides when a path fits several devices: keyboard, then mouse, then touchscreen.
    for (engine::InputDevice* device : {&devices.keyboard, &devices.mouse, &devices.touchscreen}) {
        for (const auto& control : device->controls()) {
            if (engine::InputPathMatches(path, *control)) return control.get();
        }
    }
    return nullptr;
}

// The engine's key code and typed character of a key by its control name; the
// modifier keys type nothing.
struct KeyCode {
    // Zero stands for no code or no character.
    std::int32_t code = 0;
    char16_t character = 0;
};
KeyCode KeyCodeOf(const std::string& name) {
    static const std::map<std::string, KeyCode> named{
        {"space", {32, u' '}},   {"enter", {13, u'\n'}},  {"escape", {27, 0}},     {"tab", {9, u'\t'}},
        {"backspace", {8, 0}},   {"upArrow", {273, 0}},   {"downArrow", {274, 0}}, {"rightArrow", {275, 0}},
        {"leftArrow", {276, 0}}, {"leftShift", {304, 0}}, {"leftCtrl", {306, 0}},  {"leftAlt", {308, 0}}};
    if (auto it = named.find(name); it != named.end()) return it->second;
    // A one-letter control is its own code: "a" gives 97 and types 'a'. Just below, "digit5" gives
    // 53 and types '5'. A name that fits none of the forms gets zeros for both.
    if (name.size() == 1) return {name[0], static_cast<char16_t>(name[0])};
    if (name.size() == 6 && name.starts_with("digit")) return {name[5], static_cast<char16_t>(name[5])};
    return {};
}

}  // namespace

HostDevices::HostDevices(engine::InputSystem& system)
    : keyboard(system.AddDevice(engine::InputDevice::CreateKeyboard(1))),
      mouse(system.AddDevice(engine::InputDevice::CreateMouse(2))),
      touchscreen(system.AddDevice(engine::InputDevice::CreateTouchscreen(3, kTouches))) {}

// Reads the script line by line and throws at the first line it cannot accept, naming the file and
// the line. An action is resolved to a device control here, so Queue needs no access to the action
// asset later.
InputScript::InputScript(const std::filesystem::path& file, const HostDevices& devices,
                         const engine::InputActionAsset* actions)
    : devices_(devices) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the input file '" + file.string() + "'");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // It always throws, and the code after each call relies on that: w[1] is read below
        // without another size test, and controls are used without another null test.
        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + what);
        };
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Skipped lines still advance the line number, so messages match the file. A '#' starts a
        // comment only as the first character of the first word; after an event its words count as
        // extra arguments.
        if (w.empty() || w[0][0] == '#') continue;
        int frame = 0;
        if (!Frame(w[0], frame)) fail("'" + w[0] + "' is no frame number");
        if (w.size() < 2) fail("an event needs a kind: key, action, touch or mouse");
        Event e;
        const std::string& kind = w[1];
        if (kind == "key") {
            if (w.size() != 4 || (w[3] != "0" && w[3] != "1")) fail("key takes a name and 0 or 1");
            e.control = devices.keyboard.FindControl(w[2]);
            if (e.control == nullptr) fail("no key '" + w[2] + "'");
            e.value = engine::InputValue::Float(w[3] == "1" ? 1.0f : 0.0f);
        } else if (kind == "action") {
            if (w.size() != 4 && w.size() != 5) fail("action takes <map>/<action> and one or two numbers");
            const auto slash = w[2].find('/');
            // "Player/Move" is split into map "Player" and action "Move". A missing asset, a
            // missing slash and an unknown map all end as a null map, so they share one message.
            const engine::InputActionMap* map = actions != nullptr && slash != std::string::npos
                                                    ? actions->FindActionMap(w[2].substr(0, slash))
                                                    : nullptr;
            const engine::InputAction* action = map != nullptr ? map->FindAction(w[2].substr(slash + 1)) : nullptr;
            if (action == nullptr) fail("the game has no action '" + w[2] + "'");
            // A composite binding combines several parts and so names no single control that a
            // value could be queued on.
            if (action->bindings().empty() || action->bindings()[0].isComposite()) {
                fail("action '" + w[2] + "' has no plain first binding");
            }
            e.control = ControlAt(devices, action->bindings()[0].effectivePath());
            if (e.control == nullptr) fail("no device has the control of action '" + w[2] + "'");
            double x = 0, y = 0;
            if (!Number(w[3], x) || (w.size() == 5 && !Number(w[4], y))) fail("action values must be numbers");
            // The number of values picks the type: "0.5" alone queues a float, "0.5 1" queues a
            // two-part vector.
            e.value = w.size() == 5 ? engine::InputValue::Vec2({static_cast<float>(x), static_cast<float>(y)})
                                    : engine::InputValue::Float(static_cast<float>(x));
        } else if (kind == "touch") {
            double x = 0, y = 0;
            int index = 0;
            // The size test has to come first, as the later tests index up to w[5]; Frame must
            // also fill the index before its range is checked.
            if (w.size() != 6 || !Frame(w[2], index) || index >= kTouches || !Number(w[3], x) || !Number(w[4], y) ||
                (w[5] != "down" && w[5] != "up")) {
                fail("touch takes an index 0-9, x, y and down or up");
            }
            e.kind = Event::Kind::Touch;
            e.touch = index;
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            e.pressed = w[5] == "down";
        } else if (kind == "mouse") {
            double x = 0, y = 0;
            int button = 0;
            if (w.size() != 6 || !Frame(w[2], button) || button >= engine::LegacyInput::kMouseButtonCount ||
                !Number(w[3], x) || !Number(w[4], y) || (w[5] != "down" && w[5] != "up")) {
                fail("mouse takes a button 0-2, x, y and down or up");
            }
            e.kind = Event::Kind::Mouse;
            // The touch field carries the button number for mouse events, and Poll reads it back
            // that way.
            e.touch = button;
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            e.pressed = w[5] == "down";
        } else {
            fail("unknown kind '" + kind + "'; it is key, action, touch or mouse");
        }
        // Events of one frame keep their order in the file, which matters for a down and an up in
        // the same frame.
        byFrame_[frame].push_back(std::move(e));
    }
    // Runs after the last line has been read, because a modifier pressed in one frame affects keys
    // pressed in others.
    MakeKeyDowns();
}

// Attaches a GUI key event to each press of a keyboard key, with the modifiers held at that point.
// Releases and the modifier keys themselves get none. An action whose binding is a keyboard key is
// covered too, as its event carries that key's control.
void InputScript::MakeKeyDowns() {
    using engine::EventModifiers;
    const std::map<const engine::InputControl*, EventModifiers> modifierKeys{
        {devices_.keyboard.FindControl("leftShift"), EventModifiers::Shift},
        {devices_.keyboard.FindControl("leftCtrl"), EventModifiers::Control},
        {devices_.keyboard.FindControl("leftAlt"), EventModifiers::Alt}};
    // Kept outside the loops so that a Shift pressed in one frame still applies in the next, until
    // its release clears the bit.
    std::int32_t held = 0;
    for (auto& [frame, events] : byFrame_) {
        for (Event& e : events) {
            if (e.kind != Event::Kind::Control || e.control == nullptr || &e.control->device() != &devices_.keyboard)
                continue;
            // An action may carry any number, so more than 0.5 counts as pressed: 0.6 does, 0.5
            // does not.
            const bool pressed = e.value.floatValue > 0.5f;
            if (auto m = modifierKeys.find(e.control); m != modifierKeys.end()) {
                const auto bit = static_cast<std::int32_t>(m->second);
                held = pressed ? held | bit : held & ~bit;
                continue;
            }
            if (!pressed) continue;
            const KeyCode key = KeyCodeOf(e.control->name());
            engine::GuiEvent down;
            down.rawType = down.type = engine::EventType::KeyDown;
            down.keyCode = key.code;
            down.modifiers = held;
            down.character = key.character;
            // Only the letters a to z change with Shift: 'a' becomes 'A' while the key code stays
            // 97, and a shifted "digit1" still types '1'.
            if ((held & static_cast<std::int32_t>(EventModifiers::Shift)) != 0 && key.character >= u'a' &&
                key.character <= u'z')
                down.character = static_cast<char16_t>(key.character - u'a' + u'A');
            e.keyDown = down;
        }
    }
}

void InputScript::Queue(int frame, engine::InputSystem& system) const {
    const auto it = byFrame_.find(frame);
    if (it == byFrame_.end()) return;
    // The input time of an engine frame of the host's fixed 1/60 s.
    const double time = frame / 60.0;
    for (const Event& e : it->second) {
        // Mouse events reach the game only through Poll.
        if (e.kind == Event::Kind::Mouse) continue;
        if (e.kind == Event::Kind::Touch) {
            // The touch id is the index plus one, so index 0 gets id 1 and no touch has id 0.
            system.QueueTouch(devices_.touchscreen, e.touch, e.touch + 1, e.position, e.pressed, time);
        } else {
            system.QueueValue(*e.control, e.value, time);
        }
        if (e.keyDown) engine::GuiEventQueue::instance().Push(*e.keyDown);
    }
}

// Call it once for each frame, in order: each call ages the touches by one frame before applying
// the new events.
void InputScript::Poll(int frame, engine::LegacyInput& legacy) {
    // A touch that ended in the previous call was reported once as Ended and is dropped now.
    std::erase_if(touches_, [](const auto& t) { return t.second.phase == engine::TouchPhase::Ended; });
    for (auto& [index, touch] : touches_) {
        // The default for a held touch; an event below may change it, and without one the touch
        // stays still with no movement.
        touch.phase = engine::TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    const auto it = byFrame_.find(frame);
    // A frame without events walks an empty list, so the aged touches are still published at the
    // end.
    for (const Event& e : it != byFrame_.end() ? it->second : std::vector<Event>()) {
        if (e.kind == Event::Kind::Mouse) {
            legacy.SetMouseButton(e.touch, e.pressed);
            legacy.mousePosition = e.position;
        }
        if (e.kind != Event::Kind::Touch) continue;
        auto held = touches_.find(e.touch);
        if (held == touches_.end()) {
            // An "up" of a touch that was never down lifts nothing.
            if (!e.pressed) continue;
            touches_[e.touch] = engine::Touch{e.touch, e.position, {}, engine::TouchPhase::Began};
            continue;
        }
        engine::Touch& touch = held->second;
        const engine::Vector2 delta{e.position.x - touch.position.x, e.position.y - touch.position.y};
        // Movement adds up over the events of one frame: going from x 10 to 13 and then to 18
        // gives 3 + 5 = 8.
        touch.deltaPosition = {touch.deltaPosition.x + delta.x, touch.deltaPosition.y + delta.y};
        touch.position = e.position;
        // Ended replaces any other phase, so a touch that goes down and up in one frame shows only
        // as Ended. A new touch that merely moves within its first frame stays Began.
        if (!e.pressed) {
            touch.phase = engine::TouchPhase::Ended;
        } else if (touch.phase != engine::TouchPhase::Began && (delta.x != 0.0f || delta.y != 0.0f)) {
            touch.phase = engine::TouchPhase::Moved;
        }
    }
    legacy.touches.clear();
    for (const auto& [index, touch] : touches_) legacy.touches.push_back(touch);
}

// Looks only at the first word of each line and takes the highest frame, since lines need not be
// in order: 30 followed by 10 gives 30. Comments and bad lines are passed over without an error. A
// file that cannot be opened, or one without events, gives no value.
std::optional<int> InputScript::LastFrame(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::optional<int> last;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        int frame = 0;
        if (words >> first && Frame(first, frame)) last = std::max(last.value_or(0), frame);
    }
    return last;
}

std::size_t InputScript::eventCount() const {
    std::size_t n = 0;
    for (const auto& [frame, events] : byFrame_) n += events.size();
    return n;
}

}  // namespace qor::app
