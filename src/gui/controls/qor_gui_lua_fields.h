#pragma once
// Type-checked reads of a control table's fields, as the controls pop them.
#include <string>

#include "foundation/log/qor_logger.h"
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

}  // namespace qor
