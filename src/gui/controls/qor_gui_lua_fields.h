#pragma once
// Type-checked reads of a control table's fields, as the controls pop them.
#include <string>

#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_control.h"
#include "script/qor_lua_lib.h"

namespace qor {

// Any value but nil; the vector readers check and report the kind themselves.
inline constexpr int kQorLuaAnyValue = -2;

// Calls read() with field `key` of the table on top pushed when it has the type
// `wanted`; an absent field is passed over, one of another type logged.
template <class Read>
void QorReadLuaField(lua_State* L, const char* key, int wanted, const std::string& owner, Read read) {
    QorLuaStackCheck check(L);
    const int type = QorLuaLib::lua_getfield(L, -1, key);
    if (type == wanted || (wanted == kQorLuaAnyValue && type != QorLuaLib::LUA_TNIL))
        read();
    else if (type != QorLuaLib::LUA_TNIL)
        QorLogger::Error({"QOR", "Gui"}, "Control '{0}' has a \"{1}\" of type {2}", owner, key,
                         QorLuaLib::lua_typename(L, type));
    QorLuaLib::lua_pop(L, 1);
}

// Sets field `key` of the table on top to a new empty table (command lists).
inline void QorSetEmptyTableField(lua_State* L, const char* key) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_newtable(L);
    QorLuaLib::lua_setfield(L, -2, key);
}

// A control whose table has an empty "commands" list after the base fields.
template <class Base>
class QorGuiWithCommandList : public Base {
public:
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override {
        QorLuaStackCheck check(L, 1);
        Base::ThreadedRegister(L, objectId, prototypeId, data);
        QorSetEmptyTableField(L, "commands");
    }

protected:
    QorGuiWithCommandList() = default;
    QorGuiWithCommandList(const QorGuiWithCommandList& other) : Base(other) {}
};

// Calls read() with each table entry of the list field `key` of the table on top
// pushed, in the walk's fixed key order, and removes every entry from the list
// once visited (entries that are no table unread), so each command acts once. A
// field that is no table is logged as QorReadLuaField logs it.
template <class Read>
void QorDrainLuaList(lua_State* L, const char* key, const std::string& owner, Read read) {
    QorLuaStackCheck check(L);
    QorReadLuaField(L, key, QorLuaLib::LUA_TTABLE, owner, [&] {
        const int list = QorLuaLib::lua_gettop(L);
        QorLuaLib::lua_pushnil(L);
        while (QorLuaLib::lua_next(L, list) != 0) {
            if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TTABLE) read();
            QorLuaLib::lua_settop(L, list + 1);
            QorLuaLib::lua_pushvalue(L, -1);
            QorLuaLib::lua_pushnil(L);
            QorLuaLib::lua_rawset(L, list);
        }
    });
}

}  // namespace qor
