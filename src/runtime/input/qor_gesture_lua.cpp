// The script form of the gesture frame (each record's comes from its description).
#include "runtime/input/detail/qor_input_lua.h"
#include "runtime/input/qor_gesture_frame.h"

namespace qor {

void QorGestureFrame::PushToStack(lua_State* L) const {
    const QorLuaStackCheck check(L);
    const auto fill = [L](const auto& record) { record.PushToStack(L); };
    const auto none = [](const auto&) { return false; };
    detail::SetRecordArray(L, "taps", taps, fill, none);
    detail::SetRecordArray(L, "swipes", swipes, fill, none);
    detail::SetRecordArray(L, "pointerActions", pointerActions, fill, none);
    detail::SetRecordArray(L, "pinches", pinchActions, fill, none);
    detail::SetRecordArray(L, "pans", panActions, fill, none);
}

}  // namespace qor
