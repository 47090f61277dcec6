/*
 * Keeps one process-wide record of the switches and the last opened keyboard; Open reads the
 * switches to build each new keyboard. Nothing here locks, so the calls belong on one thread.
 */
#include "platform/engine/input/touch_screen_keyboard.h"

namespace qor::engine {

namespace {
struct State {
    bool supported = false;
    bool hideInput = false;
    bool inPlace = false;
    std::shared_ptr<TouchScreenKeyboard> last;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

bool TouchScreenKeyboard::isSupported() { return Current().supported; }
void TouchScreenKeyboard::SetSupported(bool supported) { Current().supported = supported; }
bool TouchScreenKeyboard::hideInput() { return Current().hideInput; }
void TouchScreenKeyboard::SetHideInput(bool hide) { Current().hideInput = hide; }
void TouchScreenKeyboard::SetAllowsInPlaceEditing(bool allows) { Current().inPlace = allows; }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const OpenArgs& args) {
    if (!Current().supported) return nullptr;
    auto keyboard = std::make_shared<TouchScreenKeyboard>();
    keyboard->opened = args;
    keyboard->text = args.text;
    keyboard->characterLimit = args.characterLimit;
    // The caret starts after the last UTF-16 unit with nothing selected: the text "abc" gives
    // start 3, length 0.
    keyboard->selection = {static_cast<int>(args.text.size()), 0};
    // Copied at opening, so a later change of the switch leaves this keyboard as it is.
    keyboard->inPlaceEditingAllowed = Current().inPlace;
    // This second owner keeps the keyboard alive after the caller drops it, until the next
    // successful Open or Reset.
    Current().last = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::last() { return Current().last; }

void TouchScreenKeyboard::Reset() { Current() = State(); }

}  // namespace qor::engine
