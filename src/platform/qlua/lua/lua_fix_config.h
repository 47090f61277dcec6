// Our configuration of Lua: the float subtype is LuaNumber (fix), the integer
// subtype stays 64-bit. It comes ahead of Lua's headers in every file that sees
// them (the build forces it onto Lua's own sources; the rest include
// platform/qlua/lua_api.h). It takes Lua's own luaconf.h first and then replaces
// its number settings, so no file of Lua's is changed.
#ifndef QOR_PLATFORM_QLUA_LUA_FIX_CONFIG_H
#define QOR_PLATFORM_QLUA_LUA_FIX_CONFIG_H

#ifdef __cplusplus

#include <cstdio>

#include "luaconf.h"
#include "platform/qlua/lua/lua_number_text.h"

// luaconf.h gives these to Lua's own files only, which say so after this header is in.
#if !defined(l_likely)
#define l_likely(x) luai_likely(x)
#define l_unlikely(x) luai_unlikely(x)
#endif

#undef LUA_NUMBER
#define LUA_NUMBER qor::LuaNumber
// Varargs (lua_pushfstring's "%f") carry the number itself: it is trivially copyable.
#undef LUAI_UACNUMBER
#define LUAI_UACNUMBER qor::LuaNumber

// Integers of up to 31 bits fit a number exactly; mixed integer/float comparisons
// outside that range go through the exact integer form of the number. l_mathop
// names our own functions and literals; nothing reaches the C maths library.
#undef l_floatatt
#define l_floatatt(n) (QOR_LUA_NUMBER_##n)
#define QOR_LUA_NUMBER_MANT_DIG 31
#define QOR_LUA_NUMBER_MAX_10_EXP 9
#undef l_mathop
#define l_mathop(op) op##_qlua
#undef l_floor
#define l_floor(x) (qor::LuaNumber::Floor(x))

#undef lua_str2number
#define lua_str2number(s, p) qor::LuaNumberParse((s), (p))
#undef lua_strx2number
#define lua_strx2number(s, p) qor::LuaNumberParse((s), (p))
#undef lua_number2str
#define lua_number2str(s, sz, n) qor::LuaNumberToText((s), (sz), (n))
#undef lua_number2strx
#define lua_number2strx(L, b, sz, f, n) ((void)(L), qor::LuaNumberFormat((b), (sz), (f), (n)))
#undef l_sprintf
#define l_sprintf(s, sz, f, i) qor::LuaFormatItem((s), (sz), (f), (i))
// Every float holds a whole number of raw steps, so any number converts to an integer.
#undef lua_numbertointeger
#define lua_numbertointeger(n, p) ((*(p) = static_cast<LUA_INTEGER>((n).Fix().AsLong())), 1)
// The same text whatever the process locale.
#undef lua_getlocaledecpoint
#define lua_getlocaledecpoint() ('.')

#define luai_numadd(L, a, b) ((a) + (b))
#define luai_numsub(L, a, b) ((a) - (b))
#define luai_nummul(L, a, b) ((a) * (b))
#define luai_numdiv(L, a, b) ((a) / (b))
#define luai_numidiv(L, a, b) ((void)(L), qor::LuaNumber::Floor((a) / (b)))
#define luai_nummod(L, a, b, m)              \
    {                                        \
        (void)(L);                           \
        (m) = qor::LuaNumber::Mod((a), (b)); \
    }
#define luai_numpow(L, a, b) ((void)(L), qor::LuaNumber::Pow((a), (b)))
#define luai_numunm(L, a) (-(a))
#define luai_numeq(a, b) ((a) == (b))
#define luai_numlt(a, b) ((a) < (b))
#define luai_numle(a, b) ((a) <= (b))
#define luai_numgt(a, b) ((a) > (b))
#define luai_numge(a, b) ((a) >= (b))
#define luai_numisnan(a) ((void)(a), 0)

// Table hashes of numbers and the sort's pivot depend on nothing but the data, so a
// run and its replay walk and sort alike.
#define l_hashfloat(n) (qor::LuaNumber::Hash(n))
#define l_randomizePivot() 0u
// Nor do string hashes: Lua would seed them from addresses and the time, and the
// host walks script tables with lua_next, so a replay would meet their string keys
// in another order than its run did.
#define luai_makeseed(L) (static_cast<void>(L), 0u)
// The API's cache of C texts picks its slot by the text's address, and a miss on a
// long text makes a string anew, which would move every later block of the state's
// heap (platform/qlua/lua/lua_heap.h). Ours (lua_text_cache.cpp) keeps long texts
// out of the cache; Lua's own, unused, keeps its body under another name (lstring.c
// is built with QLUA_LUA_STRING_FILE).
#if defined(QLUA_LUA_STRING_FILE)
#define luaS_new qlua_luaS_newUnused
#else
#define luaS_new qlua_luaS_new
#endif

namespace qlua {
// A "%p" item: the address of a block of a state's heap as its offset there,
// alike in a run and its replay (lua_heap.h); any other address as C has it.
int FormatPointer(char* buffer, std::size_t size, const char* format, const void* p);
}  // namespace qlua

#undef lua_pointer2str
#define lua_pointer2str(buff, sz, p) qlua::FormatPointer((buff), (sz), "%p", (p))

namespace qor {
// string.format's items: numbers take our formatter, pointers the heap's, the rest C's.
template <class T>
inline int LuaFormatItem(char* s, std::size_t size, const char* format, T value) {
    return std::snprintf(s, size, format, value);
}
inline int LuaFormatItem(char* s, std::size_t size, const char* format, LuaNumber value) {
    return LuaNumberFormat(s, size, format, value);
}
inline int LuaFormatItem(char* s, std::size_t size, const char* format, const void* value) {
    return qlua::FormatPointer(s, size, format, value);
}
}  // namespace qor

// The few maths names Lua's core spells through l_mathop.
constexpr qor::LuaNumber floor_qlua(qor::LuaNumber x) { return qor::LuaNumber::Floor(x); }
constexpr qor::LuaNumber fabs_qlua(qor::LuaNumber x) { return qor::fix::Abs(x.Fix()); }
constexpr qor::LuaNumber ldexp_qlua(qor::LuaNumber x, int e) { return e >= 0 ? (x.Fix() << e) : (x.Fix() >> -e); }

#endif  // __cplusplus
#endif
