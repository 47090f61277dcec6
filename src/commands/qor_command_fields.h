#pragma once
// Reads the fields of the command table on the stack top one at a time, without a
// type check (the contract of the entity, sound and application commands): a
// missing field, or one of another type, reads as 0, false or none. Leaves the
// stack as it found it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector3.h"

struct lua_State;

namespace qor {

class QorCommandFields {
public:
    explicit QorCommandFields(lua_State* L) : L_(L) {}
    std::int64_t Integer(const char* key) const;
    // Stored as an unsigned 32-bit value.
    std::uint32_t Id(const char* key) const { return static_cast<std::uint32_t>(Integer(key)); }
    std::int32_t Int(const char* key) const { return static_cast<std::int32_t>(Integer(key)); }
    fix Number(const char* key) const;
    // false only for nil and false.
    bool Truthy(const char* key) const;
    // true only for the boolean true.
    bool IsTrue(const char* key) const;
    std::optional<std::string> Text(const char* key) const;
    // The "id" of the nested "entity" table.
    std::int32_t EntityId() const;
    FVector3 Vector3(const char* key) const;
    FQuaternion Quaternion(const char* key) const;
    FColor Color(const char* key) const;
    // The Lua type code of the field (nil 0, boolean 1, number 3, string 4, table 5).
    int Type(const char* key) const;

private:
    lua_State* L_;
};

}  // namespace qor
