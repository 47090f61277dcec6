/*
 * Fetches single fields of the command table on the Lua stack top and converts each with the
 * matching library call. The readers share the Read template, except EntityId, which needs a
 * nested table on top. Nothing is cached, so the command table must be on top again whenever a
 * reader is called.
 */
#include "commands/qor_command_fields.h"

#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {
using L_ = QorLuaLib;
constexpr int kBoolean = 1;

// Pushes the field, reads it with `read`, pops it.
template <class F>
auto Read(lua_State* L, const char* key, F&& read) {
    const QorLuaStackCheck check(L);
    L_::lua_getfield(L, -1, key);
    // Converted before the pop, while the field is still held by the stack.
    auto value = read(L);
    L_::lua_pop(L, 1);
    return value;
}
}  // namespace

std::int64_t QorCommandFields::Integer(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::lua_tointeger(L, -1);
    });
}

fix QorCommandFields::Number(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::lua_tonumber(L, -1);
    });
}

bool QorCommandFields::Truthy(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::lua_toboolean(L, -1) != 0;
    });
}

bool QorCommandFields::IsTrue(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        // The type test keeps out values such as 1 or "true", which lua_toboolean alone would
        // accept.
        return L_::lua_type(L, -1) == kBoolean && L_::lua_toboolean(L, -1) != 0;
    });
}

std::optional<std::string> QorCommandFields::Text(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::lua_tostring(L, -1);
    });
}

std::int32_t QorCommandFields::EntityId() const {
    const QorLuaStackCheck check(L_);
    L_::lua_getfield(L_, -1, "entity");
    // With the nested table now on top, a second reader on the same state finds its fields: for
    // {entity = {id = 12}} this gives 12. An "id" in the command table itself is not looked at.
    const std::int32_t id = QorCommandFields(L_).Int("id");
    L_::lua_pop(L_, 1);
    return id;
}

FVector3 QorCommandFields::Vector3(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::qor_lua_tovector3(L, -1);
    });
}

FQuaternion QorCommandFields::Quaternion(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::qor_lua_toquaternion(L, -1);
    });
}

FColor QorCommandFields::Color(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::qor_lua_tocolor(L, -1);
    });
}

int QorCommandFields::Type(const char* key) const {
    return Read(L_, key, [](lua_State* L) {
        QorLuaStackCheck check(L);
        return L_::lua_type(L, -1);
    });
}

}  // namespace qor
