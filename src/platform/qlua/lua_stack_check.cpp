#include "platform/qlua/lua_stack_check.h"

#include <exception>

#include "foundation/errors/assert.h"
#include "platform/qlua/lua/lua_throw_config.h"
#include "platform/qlua/lua_api.h"

namespace qor {

namespace {

// No stack check: the check itself reads through this.
const void* CurrentCall(lua_State* L) {
    lua_Debug ar;
    return lua_getstack(L, 0, &ar) ? ar.i_ci : nullptr;
}

}  // namespace

QorLuaStackCheck::QorLuaStackCheck(lua_State* L, int delta) : QorLuaStackCheck(L, delta, Exit::Check) {}

QorLuaStackCheck::QorLuaStackCheck(lua_State* L, int delta, Exit exit)
    : L_(L),
      frame_(L ? CurrentCall(L) : nullptr),
      top_(L ? lua_gettop(L) : 0),
      delta_(delta),
      exceptions_(std::uncaught_exceptions()),
      luaThrows_(LuaThrowsInFlight()),
      exit_(exit) {}

// The top may go back only where it is measured from the same call as on entry
// and no Lua throw is on its way to its handler.
bool QorLuaStackCheck::MayRestore() const { return LuaThrowsInFlight() <= luaThrows_ && CurrentCall(L_) == frame_; }

QorLuaStackCheck::~QorLuaStackCheck() {
    if (!L_) return;
    if (std::uncaught_exceptions() > exceptions_) {
        if (MayRestore()) lua_settop(L_, top_);
        return;
    }
    [[maybe_unused]] const int top = lua_gettop(L_);  // read by the asserts only
    if (exit_ == Exit::Restore) {
        QOR_ASSERT(top >= top_, "Lua stack: the scope took values it did not push");
        lua_settop(L_, top_);
        return;
    }
    QOR_ASSERT(top == top_ + delta_, "Lua stack left unbalanced");
}

void QorLuaStackCheck::Restore() {
    if (!L_) return;
    lua_settop(L_, top_);
    delta_ = 0;
}

}  // namespace qor
