/*
 * Turns control events into Lua tables. Each ThreadedPushToLua here lets PushEventTable leave a
 * table holding "type" on the stack, then sets its own fields on it. The stack checks state the
 * net effect: one more value for an event, none for a field setter.
 */
#include "gui/core/qor_gui_control_events.h"

#include <array>

#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

// Expects the target table on top. An absent value returns before anything is pushed, so the key
// stays unset; a present but empty string is still written.
void SetString(lua_State* L, const char* key, const std::optional<std::string>& value) {
    QorLuaStackCheck check(L);
    if (!value) return;
    Lua::lua_pushstring(L, *value);
    Lua::lua_setfield(L, -2, key);
}

void SetInteger(lua_State* L, const char* key, int value) {
    QorLuaStackCheck check(L);
    Lua::lua_pushinteger(L, value);
    Lua::lua_setfield(L, -2, key);
}

}  // namespace

// The names are indexed by the enum's value, so their order must follow the enum: 3 gives
// "ValueChanged", while 18 (Count) gets the empty string. Both are static, so the returned
// reference stays valid.
const std::string& GetEventTypeName(QorGuiControlEventType type) {
    static const std::array<std::string, static_cast<int>(QorGuiControlEventType::Count)> names{
        "None",         "Click",     "ClickSpace",   "ValueChanged", "Complete",       "PointerDown",
        "PointerUp",    "LinkClick", "PointerEnter", "PointerExit",  "BeginStayStill", "EndStayStill",
        "SelectChange", "BeginDrag", "EndDrag",      "Holding",      "NameEvent",      "PageFinished"};
    static const std::string none;
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : none;
}

// The extra slot is for "type": ValueChanged passes 3 and gets room for 4. The count merely
// presizes the table.
void PushEventTable(lua_State* L, QorGuiControlEventType type, int fields) {
    QorLuaStackCheck check(L, 1);
    Lua::lua_createtable(L, 0, fields + 1);
    Lua::lua_pushstring(L, GetEventTypeName(type));
    Lua::lua_setfield(L, -2, "type");
}

void QorGuiControlValueChangedEvent::ThreadedPushToLua(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    PushEventTable(L, type(), 3);
    Lua::lua_pushnumber(L, value);
    Lua::lua_setfield(L, -2, "value");
    Lua::lua_pushnumber(L, normalizedValue);
    Lua::lua_setfield(L, -2, "normalizedValue");
    Lua::qor_lua_pushvector2(L, position);
    Lua::lua_setfield(L, -2, "position");
}

void QorGuiControlLinkClickEvent::ThreadedPushToLua(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    PushEventTable(L, type(), 3);
    SetString(L, "rawLink", rawLink);
    SetString(L, "scheme", scheme);
    SetString(L, "path", path);
}

void QorGuiControlPageFinishedEvent::ThreadedPushToLua(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    PushEventTable(L, type(), 1);
    SetString(L, "url", url);
}

void SelectChangeEvent::ThreadedPushToLua(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    PushEventTable(L, type(), 2);
    SetInteger(L, "controlId", controlId);
    SetInteger(L, "lastControlId", lastControlId);
}

void QorGuiControlNameEvent::ThreadedPushToLua(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    PushEventTable(L, type(), 1);
    Lua::lua_pushstring(L, name);
    Lua::lua_setfield(L, -2, "name");
}

}  // namespace qor
