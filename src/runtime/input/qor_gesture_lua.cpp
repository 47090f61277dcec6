// The script form of the gesture records and of the gesture frame.
#include "runtime/input/detail/qor_input_lua.h"
#include "runtime/input/qor_gesture_frame.h"

namespace qor {

using detail::SetInteger;
using detail::SetNumber;
using detail::SetVector2;

void QorTapInfo::PushToStack(lua_State* L) const {
    SetInteger(L, "inputId", inputId);
    SetVector2(L, "pressPosition", pressPosition);
    SetVector2(L, "releasePosition", releasePosition);
}

void QorSwipeInfo::PushToStack(lua_State* L) const {
    SetInteger(L, "inputId", inputId);
    SetVector2(L, "startPosition", startPosition);
    SetVector2(L, "previousPosition", previousPosition);
    SetVector2(L, "endPosition", endPosition);
    SetVector2(L, "swipeDirection", swipeDirection);
    SetNumber(L, "swipeDuration", swipeDuration);
    SetNumber(L, "travelDistance", travelDistance);
    SetNumber(L, "swipeSameness", swipeSameness);
    SetNumber(L, "travelDistanceInCentimeter", travelDistanceInCentimeter);
}

void QorPointerInfo::PushToStack(lua_State* L) const {
    SetInteger(L, "inputId", inputId);
    SetInteger(L, "type", static_cast<std::int64_t>(type));
    SetVector2(L, "position", position);
    SetVector2(L, "deltaPositionInCentimeter", deltaPositionInCentimeter);
}

void QorPinchInfo::PushToStack(lua_State* L) const {
    SetInteger(L, "inputId1", inputId1);
    SetInteger(L, "inputId2", inputId2);
    SetVector2(L, "startPosition1", startPosition1);
    SetVector2(L, "startPosition2", startPosition2);
    SetVector2(L, "previousPosition1", previousPosition1);
    SetVector2(L, "previousPosition2", previousPosition2);
    SetVector2(L, "position1", position1);
    SetVector2(L, "position2", position2);
    SetInteger(L, "state", static_cast<std::int64_t>(state));
    SetNumber(L, "scale", scale);
    SetNumber(L, "previousScale", previousScale);
    SetInteger(L, "movementState", static_cast<std::int64_t>(movementState));
}

void QorPanInfo::PushToStack(lua_State* L) const {
    SetVector2(L, "focus", focus);
    SetVector2(L, "delta", delta);
    SetInteger(L, "state", static_cast<std::int64_t>(state));
}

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
