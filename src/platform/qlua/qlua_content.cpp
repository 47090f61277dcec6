// Packed content decoding. The real packed formats belong to the definition
// collection; until it installs its decoder the library reads a small tagged
// format of its own (see qlua.h). Every read is bounded by the buffer.
#include <cstring>
#include <string>

#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {
namespace {

constexpr int kMaxDepth = 32;

struct Reader {
    const uint8_t* p;
    size_t left;
    const char* error = nullptr;

    bool Take(void* out, size_t n) {
        if (n > left) {
            error = "the content ends too early";
            return false;
        }
        if (n) std::memcpy(out, p, n);
        p += n;
        left -= n;
        return true;
    }
    // Little-endian on every device.
    bool U32(uint32_t& v) {
        uint8_t b[4];
        if (!Take(b, 4)) return false;
        v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    bool I64(int64_t& v) {
        uint8_t b[8];
        if (!Take(b, 8)) return false;
        uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = u << 8 | b[i];
        v = static_cast<int64_t>(u);
        return true;
    }
};

bool ReadValue(lua_State* L, Reader& r, int depth);

// The string's bytes stay in the buffer: valid as long as the content.
bool ReadString(Reader& r, const char*& text, size_t& length) {
    uint32_t n = 0;
    if (!r.U32(n)) return false;
    if (n > r.left) {
        r.error = "a string runs past the end of the content";
        return false;
    }
    text = reinterpret_cast<const char*>(r.p);
    length = n;
    r.p += n;
    r.left -= n;
    return true;
}

// No stack check: a failed read leaves what it pushed, for DecodeTagged to drop.
bool ReadTable(lua_State* L, Reader& r, int depth) {
    uint32_t n = 0;
    if (!r.U32(n)) return false;
    // Each entry takes at least two bytes: a count beyond that is a lie.
    if (n > r.left / 2) {
        r.error = "a table counts more entries than the content holds";
        return false;
    }
    lua_createtable(L, 0, static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i) {
        if (!ReadValue(L, r, depth + 1) || !ReadValue(L, r, depth + 1)) return false;
        const int kt = lua_type(L, -2);
        if (kt == LUA_TNIL) {
            r.error = "a table key is nil";
            return false;
        }
        lua_rawset(L, -3);
    }
    return true;
}

// No stack check: a failed read leaves what it pushed, for DecodeTagged to drop.
bool ReadValue(lua_State* L, Reader& r, int depth) {
    if (depth > kMaxDepth) {
        r.error = "the content nests too deeply";
        return false;
    }
    if (!lua_checkstack(L, 4)) {
        r.error = "Lua stack overflow";
        return false;
    }
    uint8_t tag = 0;
    if (!r.Take(&tag, 1)) return false;
    switch (tag) {
        case 'z': lua_pushnil(L); return true;
        case 'T': lua_pushboolean(L, 1); return true;
        case 'F': lua_pushboolean(L, 0); return true;
        case 'i':
        case 'n': {
            int64_t v = 0;
            if (!r.I64(v)) return false;
            if (tag == 'i')
                lua_pushinteger(L, v);
            else
                PushNumber(L, v);
            return true;
        }
        case 's':
        case 'r': {
            const char* text = nullptr;
            size_t length = 0;
            if (!ReadString(r, text, length)) return false;
            if (tag == 's') {
                lua_pushlstring(L, text, length);
                return true;
            }
            // A reference to another definition, whose table is already generated.
            const std::string name(text, length);
            PushRegistryTable(L, kConfsKey);
            if (lua_getfield(L, -1, name.c_str()) != LUA_TTABLE || lua_getfield(L, -1, "table") == LUA_TNIL) {
                r.error = "a referenced definition has no table";
                return false;
            }
            lua_replace(L, -3);
            lua_pop(L, 1);
            return true;
        }
        case 'v': {
            uint8_t kind = 0;
            if (!r.Take(&kind, 1)) return false;
            const int count = kind == QOR_VALUE_VECTOR2 ? 2 : kind == QOR_VALUE_VECTOR3 ? 3 : 4;
            if (kind < QOR_VALUE_VECTOR2 || kind > QOR_VALUE_COLOR) {
                r.error = "unknown native value kind";
                return false;
            }
            int64_t raw[4] = {0, 0, 0, 0};
            for (int i = 0; i < count; ++i)
                if (!r.I64(raw[i])) return false;
            PushVector(L, kind, raw);
            return true;
        }
        case 't': return ReadTable(L, r, depth);
        default: r.error = "unknown value tag"; return false;
    }
}

int DecodeTagged(lua_State* L, const uint8_t* data, size_t size, const char** error) {
    QorLuaStackCheck check(L, 1);
    Reader r{data, size};
    if (!data || !ReadValue(L, r, 0) || r.left != 0) {
        check.Restore();
        *error = !data ? "no content" : r.error ? r.error : "bytes after the end of the content";
        return 0;
    }
    return 1;
}

// A definition or map entry: int32 format version, int32 headerSize and that many
// header bytes (what the entry depends on, read by the program), then the tree.
int DecodeEntry(lua_State* L, const uint8_t* data, size_t size, const char** error) {
    Reader r{data, size};
    uint32_t version = 0, headerSize = 0;
    if (!data || !r.U32(version) || !r.U32(headerSize)) {
        *error = !data ? "no content" : "the content ends before its header";
        return 0;
    }
    if (headerSize > r.left) {
        *error = "the header runs past the end of the content";
        return 0;
    }
    const size_t skip = 8 + static_cast<size_t>(headerSize);
    return DecodeTagged(L, data + skip, size - skip, error);
}

const qor_content_decoder kDefault{DecodeEntry, DecodeEntry, DecodeTagged};

}  // namespace

void DecodeContent(lua_State* L, ContentKind kind, const uint8_t* data, size_t size, const char* name) {
    QorLuaStackCheck check(L, 1);
    const qor_content_decoder& d = Ctx().decoder ? *Ctx().decoder : kDefault;
    auto fn = kind == ContentKind::Definition ? d.decode_conf
              : kind == ContentKind::Map      ? d.decode_map
                                              : d.decode_script_comps;
    const char* what = kind == ContentKind::Definition ? "definition"
                       : kind == ContentKind::Map      ? "map"
                                                       : "script components";
    const char* error = nullptr;
    const int ok = fn ? fn(L, data, size, &error) : 0;
    if (!ok || lua_gettop(L) != check.top() + 1) {
        check.Restore();
        luaL_error(L, "%s '%s': %s", what, name ? name : "", error ? error : "the content cannot be read");
    }
}

}  // namespace qlua::detail

extern "C" void qor_set_content_decoder(const qor_content_decoder* decoder) { qlua::detail::Ctx().decoder = decoder; }
