#pragma once
// Restores the Lua stack top on scope exit, so every path out of a function that
// works on the stack leaves it as it found it.
#include "script/qor_lua_lib.h"

namespace qor {

class QorLuaStackRestorer {
public:
    explicit QorLuaStackRestorer(lua_State* L) : _L(L), _top(QorLuaLib::lua_gettop(L)) {}
    ~QorLuaStackRestorer() { QorLuaLib::lua_settop(_L, _top); }
    QorLuaStackRestorer(const QorLuaStackRestorer&) = delete;
    QorLuaStackRestorer& operator=(const QorLuaStackRestorer&) = delete;
    int top() const { return _top; }

private:
    lua_State* _L;
    int _top;
};

}  // namespace qor
