// How Lua's errors and yields unwind: as C++ exceptions, as a C++ build of Lua
// does by default, but counted while they are in flight. Host code that unwinds
// at the same moment (QorLuaStackCheck) can so tell one of Lua's own throws,
// whose stack Lua resets where it catches it, from an exception of the host.
// The build forces this header onto Lua's own sources.
#ifndef QOR_PLATFORM_QLUA_LUA_THROW_CONFIG_H
#define QOR_PLATFORM_QLUA_LUA_THROW_CONFIG_H

#ifdef __cplusplus

namespace qor {
// Lua's throws on this thread that no protected call of Lua's has caught yet.
int& LuaThrowsInFlight() noexcept;
}  // namespace qor

#define LUAI_THROW(L, c) (++qor::LuaThrowsInFlight(), throw(c))
#define LUAI_TRY(L, c, a)                       \
    try {                                       \
        a                                       \
    } catch (struct lua_longjmp*) {             \
        --qor::LuaThrowsInFlight();             \
        if ((c)->status == 0) (c)->status = -1; \
    } catch (...) {                             \
        if ((c)->status == 0) (c)->status = -1; \
    }
#define luai_jmpbuf int

#endif  // __cplusplus
#endif
