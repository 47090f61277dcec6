#pragma once
// Lua's C API as our build has it: include this, never <lua.h> itself, so that
// lua_Number is LuaNumber (fix) in every file that calls the runtime.
#include "platform/qlua/lua/lua_fix_config.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

static_assert(std::is_same_v<lua_Number, qor::LuaNumber>, "Lua's headers came in ahead of our configuration");
