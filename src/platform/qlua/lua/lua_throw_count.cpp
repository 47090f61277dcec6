/*
 * Holds the per-thread counter that LUAI_THROW raises and LUAI_TRY lowers through the returned
 * reference.
 */
#include "platform/qlua/lua/lua_throw_config.h"

int& qor::LuaThrowsInFlight() noexcept {
    thread_local int count = 0;
    return count;
}
