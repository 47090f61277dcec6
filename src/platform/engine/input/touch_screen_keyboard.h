#pragma once
// The phone's on-screen keyboard, as a stand-in: absent unless a test turns it
// on. A test plays the user by setting the open keyboard's text, selection and
// status. Its text reaches a field without passing the frame record, so a
// build with a real keyboard must record it before it replays.
#include <memory>
#include <string>

namespace qor::engine {

class TouchScreenKeyboard {
public:
    enum class Status : int { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
    struct Selection {
        int start = 0;
        int length = 0;
    };
    struct OpenArgs {
        std::u16string text;
        int keyboardType = 0;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
        std::u16string placeholder;
        int characterLimit = 0;
    };

    // Whether the platform has an on-screen keyboard (false by default).
    static bool isSupported();
    static void SetSupported(bool supported);
    // The global flag that hides the keyboard's own input line.
    static bool hideInput();
    static void SetHideInput(bool hide);
    // Whether keyboards opened from now on let the field edit in place.
    static void SetAllowsInPlaceEditing(bool allows);
    // A new keyboard, visible and active; none when the platform has none. The
    // caller holds it as long as it wants it.
    static std::shared_ptr<TouchScreenKeyboard> Open(const OpenArgs& args);
    // The last keyboard opened, or none (tests).
    static std::shared_ptr<TouchScreenKeyboard> last();
    // Absent again, no flags, nothing opened.
    static void Reset();

    OpenArgs opened;
    std::u16string text;
    Status status = Status::Visible;
    bool active = true;
    int characterLimit = 0;
    bool canGetSelection = true;
    bool canSetSelection = true;
    Selection selection;
    bool inPlaceEditingAllowed = false;
};

}  // namespace qor::engine
