#pragma once
// Lua values held by the host as registry references, and the typed reads of
// script values. Everything works on the state of a QorLuaManager.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/core/object.h"
#include "script/qor_lua_lib.h"

namespace qor {

class QorLuaManager;

namespace detail {
// The state of a manager, shared with the values it made; cleared when the state
// closes, so a value that outlives it releases nothing.
struct QorLuaStateBox {
    lua_State* lua = nullptr;
};
}  // namespace detail

// One Lua value kept alive in the registry. Constructing one takes the value on
// top of the stack (and pops it). Dispose releases the reference; a second
// Dispose throws. A value never disposed is released when it is destroyed, if its
// state is still open. Movable, not copyable.
class QorLuaValue {
public:
    explicit QorLuaValue(QorLuaManager& manager);
    QorLuaValue(QorLuaValue&& other) noexcept;
    QorLuaValue& operator=(QorLuaValue&& other) noexcept;
    QorLuaValue(const QorLuaValue&) = delete;
    QorLuaValue& operator=(const QorLuaValue&) = delete;
    virtual ~QorLuaValue();

    void PushToStack() const;
    virtual void Dispose();
    bool disposed() const { return reference_ == kReleased; }
    QorLuaManager& manager() const { return *manager_; }
    int reference() const { return reference_; }
    lua_State* lua() const { return state_ ? state_->lua : nullptr; }

protected:
    static constexpr int kReleased = -3;
    void Release() noexcept;

    QorLuaManager* manager_;
    std::shared_ptr<detail::QorLuaStateBox> state_;
    int reference_ = kReleased;
};

class QorLuaBool : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    static QorLuaBool Create(QorLuaManager& manager, bool value);
    bool value() const;
};

class QorLuaInt : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    static QorLuaInt Create(QorLuaManager& manager, int value);
    // The low 32 bits of the integer read.
    int value() const;
};

class QorLuaNumber : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    static QorLuaNumber Create(QorLuaManager& manager, fix value);
    fix value() const;
};

class QorLuaString : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    static QorLuaString Create(QorLuaManager& manager, const std::string& value);
    // Null when the value has no string form.
    std::optional<std::string> value() const;
};

class QorLuaFunction;

class QorLuaTable : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    static QorLuaTable CreateEmpty(QorLuaManager& manager);

    std::optional<std::string> GetStringField(const char* name) const;
    FVector2 GetVector2Field(const char* name) const;
    FVector3 GetVector3Field(const char* name) const;
    // The field, held, after a logged type check; a missing field is a held nil.
    QorLuaTable GetTableField(const char* name) const;
    QorLuaFunction GetFunctionField(const char* name) const;

    void SetBoolField(const char* name, bool value) const;
    void SetIntField(const char* name, std::int64_t value) const;
    void SetFixField(const char* name, fix value) const;
    void SetStringField(const char* name, const std::string& value) const;
    void SetVector2Field(const char* name, const FVector2& value) const;
    void SetVector3Field(const char* name, const FVector3& value) const;
    void SetTableField(const char* name, const QorLuaTable& value) const;
};

class QorLuaFunction : public QorLuaValue {
public:
    using QorLuaValue::QorLuaValue;
    // Calls with the arguments in order, keeping no results. A failure is logged
    // with the tags "QOR", "Lua" and gives false.
    bool Call(std::initializer_list<const QorLuaValue*> args = {}) const;
    // Calls nothing: sets returnValue to none and gives false.
    bool Call(std::optional<QorLuaValue>& returnValue, std::initializer_list<const QorLuaValue*> args = {}) const;
};

// A script value converted to host form: none, bool, pointer, double, string,
// list, or string-keyed dictionary (sorted by key, so no hash order leaks out).
struct QorLuaObject;
using QorLuaList = std::vector<QorLuaObject>;
using QorLuaDictionary = std::map<std::string, QorLuaObject>;
struct QorLuaObject {
    std::variant<std::monostate, bool, void*, double, std::string, QorLuaList, QorLuaDictionary> value;
    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    friend bool operator==(const QorLuaObject&, const QorLuaObject&) = default;
};

// Typed reads with logged type checks. Indices are relative to the top (negative).
// A mismatch is logged, never thrown, and the value is still read as the Lua API
// reads it.
class QorLuaValueHelper {
public:
    static void CheckType(lua_State* L, int luaType, int stackIndex);
    static bool ToBoolean(lua_State* L, int stackIndex);
    static fix ToNumber(lua_State* L, int stackIndex);
    static double ToDouble(lua_State* L, int stackIndex);
    static int ToInteger(lua_State* L, int stackIndex);
    static std::optional<std::string> ToString(lua_State* L, int stackIndex);
    static void* ToLightUserData(lua_State* L, int stackIndex);
    static QorLuaObject ToValue(lua_State* L, int stackIndex);
    // The values of every entry. Array entries come first in index order, then the
    // other keys in a fixed order (numbers, strings, booleans, then the rest), so
    // the result does not depend on the state's hash seed.
    static std::optional<QorLuaList> ToList(lua_State* L, int stackIndex);
    static std::optional<QorLuaDictionary> ToDictionary(lua_State* L, int stackIndex);
    static bool IsEmptyTable(lua_State* L, int stackIndex);
    // How far a walk 1..n over the list at stackIndex may go: its length, but for
    // a length of 4096 or more never past its entry count, since a sparse table's
    // border can lie far past its entries (#t is 2^40 for 44 keys set just so). A
    // length cut short is logged, the list named by `what` ("'path' list"). 0 for
    // a value that is no table.
    static std::uint64_t ToListLength(lua_State* L, int stackIndex, const char* what);
};

class QorLuaErrorHelper {
public:
    // Logs "Type mismatch: Lua: {0}, Host: {1}" with both type names.
    static void InteropTypeMismatch(lua_State* L, int luaType, int hostType);
};

// The registry of engine objects known to the scripts, as the script layer sees
// it; the loading layer installs the real one.
class IQorUnityObjectResolver {
public:
    virtual ~IQorUnityObjectResolver() = default;
    // The object registered under the pair, or none.
    virtual engine::Handle<engine::Object> ResolveObject(const QorUnityObjectIdPair& pair) = 0;
    virtual std::string GetObjectGUID(const QorUnityObjectIdPair& pair) = 0;
};

// The engine object at index when it is a T; logs "Type mismatch: '{0}' -> '{1}'"
// with the object's and T's type names when it is some other kind.
std::string QorEngineTypeName(const engine::Object& object);
void QorLogObjectTypeMismatch(const engine::Object& object, const char* expected);

template <class T>
engine::Handle<T> ToObject(IQorUnityObjectResolver& registry, lua_State* L, int index, const char* typeName) {
    QorLuaStackCheck check(L);
    const engine::Handle<engine::Object> object = registry.ResolveObject(QorLuaLib::qor_lua_tounityobject(L, index));
    if (!object) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<T>(object.shared())) return engine::Handle<T>(typed);
    QorLogObjectTypeMismatch(*object.shared(), typeName);
    return nullptr;
}

class QorLuaUtility {
public:
    // The part of a path after the Lua script folder name (and one character);
    // the whole path, slashes made forward, when the folder name is absent.
    static std::string GetRelativePath(const std::string& fullPath, const std::string& luaFolder);
};

}  // namespace qor
