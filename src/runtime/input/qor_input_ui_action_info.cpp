#include "runtime/input/qor_input_ui_action_info.h"

#include "platform/qlua/lua_stack_check.h"
#include "runtime/input/detail/qor_input_lua.h"

namespace qor {

void QorInputUIActionInfo::PushToStack(lua_State* L) const {
    const QorLuaStackCheck check(L);
    detail::SetString(L, "path", path);
    detail::SetInteger(L, "pointerId", pointerId);
    detail::SetInteger(L, "type", static_cast<std::int64_t>(type));
    detail::SetInteger(L, "state", static_cast<std::int64_t>(state));
    detail::SetInteger(L, "valueType", static_cast<std::int64_t>(valueType));
    if (valueType == ValueType::Vector2) detail::SetVector2(L, "value", vector2Value);
}

void QorInputUIActionInfo::Write(BinaryWriter& w) const { QorWriteRecord(w, *this); }

void QorInputUIActionInfo::Read(BinaryReader& r) {
    QorInputUIActionInfo read;
    QorReadRecord(r, read);
    *this = read;
}

}  // namespace qor
