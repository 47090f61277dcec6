// Packed content decoding. The real packed formats belong to the definition
// collection; until it installs its decoder the library reads a small tagged
// format of its own (see qlua.h). Every read is bounded by the buffer.
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"
#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {
namespace {

constexpr int kMaxDepth = 32;

// A read past the end throws EndOfStreamError, which DecodeTagged reports; the
// other faults are named in `error`.
struct Reader {
    qor::BinaryReader in;
    const char* error = nullptr;
};

bool ReadValue(lua_State* L, Reader& r, int depth);

// The string's bytes stay in the buffer: valid as long as the content.
bool ReadString(Reader& r, const char*& text, size_t& length) {
    const uint32_t n = r.in.ReadUInt32();
    if (n > r.in.Remaining()) {
        r.error = "a string runs past the end of the content";
        return false;
    }
    text = reinterpret_cast<const char*>(r.in.ReadBytes(n).data());
    length = n;
    return true;
}

// No stack check: a failed read leaves what it pushed, for DecodeTagged to drop.
bool ReadTable(lua_State* L, Reader& r, int depth) {
    const uint32_t n = r.in.ReadUInt32();
    // Each entry takes at least two bytes: a count beyond that is a lie.
    if (n > r.in.Remaining() / 2) {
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
    const uint8_t tag = r.in.ReadByte();
    switch (tag) {
        case 'z': lua_pushnil(L); return true;
        case 'T': lua_pushboolean(L, 1); return true;
        case 'F': lua_pushboolean(L, 0); return true;
        case 'i':
        case 'n': {
            const int64_t v = r.in.ReadInt64();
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
            const uint8_t kind = r.in.ReadByte();
            const int count = kind == QOR_VALUE_VECTOR2 ? 2 : kind == QOR_VALUE_VECTOR3 ? 3 : 4;
            if (kind < QOR_VALUE_VECTOR2 || kind > QOR_VALUE_COLOR) {
                r.error = "unknown native value kind";
                return false;
            }
            int64_t raw[4] = {0, 0, 0, 0};
            for (int i = 0; i < count; ++i) raw[i] = r.in.ReadInt64();
            PushVector(L, kind, raw);
            return true;
        }
        case 't': return ReadTable(L, r, depth);
        default: r.error = "unknown value tag"; return false;
    }
}

int DecodeTagged(lua_State* L, const uint8_t* data, size_t size, const char** error) {
    if (!data) {
        *error = "no content";
        return 0;
    }
    QorLuaStackCheck check(L, 1);
    Reader r{qor::BinaryReader({data, size})};
    bool read = false;
    try {
        read = ReadValue(L, r, 0);
    } catch (const qor::EndOfStreamError&) {
        r.error = "the content ends too early";
    }
    if (!read || !r.in.AtEnd()) {
        check.Restore();
        *error = r.error ? r.error : "bytes after the end of the content";
        return 0;
    }
    return 1;
}

// A definition or map entry: int32 format version, int32 headerSize and that many
// header bytes (what the entry depends on, read by the program), then the tree.
int DecodeEntry(lua_State* L, const uint8_t* data, size_t size, const char** error) {
    if (!data) {
        *error = "no content";
        return 0;
    }
    qor::BinaryReader in({data, size});
    uint32_t headerSize = 0;
    try {
        in.Skip(4);  // the format version is the program's to check
        headerSize = in.ReadUInt32();
    } catch (const qor::EndOfStreamError&) {
        *error = "the content ends before its header";
        return 0;
    }
    if (headerSize > in.Remaining()) {
        *error = "the header runs past the end of the content";
        return 0;
    }
    in.Skip(headerSize);
    return DecodeTagged(L, data + in.Position(), in.Remaining(), error);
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
