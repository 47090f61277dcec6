#include "platform/qlua/lua_stack_check.h"

#include <exception>

#include "foundation/errors/assert.h"
#include "platform/qlua/lua/lua_throw_config.h"
#include "platform/qlua/lua_api.h"

namespace qor {

namespace {

const void* CurrentCall(lua_State* L) {
    lua_Debug ar;
    return lua_getstack(L, 0, &ar) ? ar.i_ci : nullptr;
}

}  // namespace

QorLuaStackCheck::QorLuaStackCheck(lua_State* L, int delta) : QorLuaStackCheck(L, delta, Exit::Check) {}

QorLuaStackCheck::QorLuaStackCheck(lua_State* L, int delta, Exit exit)
    : _L(L),
      _frame(L ? CurrentCall(L) : nullptr),
      _top(L ? lua_gettop(L) : 0),
      _delta(delta),
      _exceptions(std::uncaught_exceptions()),
      _luaThrows(LuaThrowsInFlight()),
      _exit(exit) {}

// The top may go back only where it is measured from the same call as on entry
// and no Lua throw is on its way to its handler.
bool QorLuaStackCheck::MayRestore() const {
    return LuaThrowsInFlight() <= _luaThrows && CurrentCall(_L) == _frame;
}

QorLuaStackCheck::~QorLuaStackCheck() {
    if (!_L) return;
    if (std::uncaught_exceptions() > _exceptions) {
        if (MayRestore()) lua_settop(_L, _top);
        return;
    }
    const int top = lua_gettop(_L);
    if (_exit == Exit::Restore) {
        QOR_ASSERT(top >= _top, "Lua stack: the scope took values it did not push");
        lua_settop(_L, _top);
        return;
    }
    QOR_ASSERT(top == _top + _delta, "Lua stack left unbalanced");
}

void QorLuaStackCheck::Restore() {
    if (!_L) return;
    lua_settop(_L, _top);
    _delta = 0;
}

}  // namespace qor
