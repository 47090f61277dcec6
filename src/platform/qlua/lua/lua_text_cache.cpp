// luaS_new for every caller of Lua's C API (see lua_fix_config.h). The cache slot
// still comes from the text's address, but only short texts enter the cache: they
// are interned, so a hit and a miss give the same string and make nothing more. A
// long text makes its own string every time, wherever it sits in memory.
#include <lstate.h>
#include <lstring.h>

#include <cstring>

TString* qlua_luaS_new(lua_State* L, const char* str) {
    TString** slot = G(L)->strcache[point2uint(str) % STRCACHE_N];
    for (int j = 0; j < STRCACHE_M; ++j) {
        if (std::strcmp(str, getstr(slot[j])) == 0) return slot[j];
    }
    const std::size_t length = std::strlen(str);
    if (length > LUAI_MAXSHORTLEN) return luaS_newlstr(L, str, length);
    for (int j = STRCACHE_M - 1; j > 0; --j) slot[j] = slot[j - 1];
    slot[0] = luaS_newlstr(L, str, length);
    return slot[0];
}
