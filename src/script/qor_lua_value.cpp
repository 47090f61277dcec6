// Held Lua values and the typed reads of script values.
#include "script/qor_lua_value.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "script/qor_lua_manager.h"

namespace qor {

using L_ = QorLuaLib;

// Takes the value on top of the manager's stack and keeps it in the registry under reference_.
// CreateRef removes it from the stack, so a caller pushes exactly one value first and does not pop
// it afterwards.
QorLuaValue::QorLuaValue(QorLuaManager& manager) : manager_(&manager), state_(manager.stateBox()) {
    reference_ = L_::CreateRef(manager.lua);
}

QorLuaValue::QorLuaValue(QorLuaValue&& other) noexcept
    : manager_(other.manager_), state_(std::move(other.state_)), reference_(other.reference_) {
    // Only one object may own a registry slot; without this reset both destructors would release
    // the same reference.
    other.reference_ = kReleased;
}

QorLuaValue& QorLuaValue::operator=(QorLuaValue&& other) noexcept {
    // On self-assignment, Release would give up the very reference that is about to be kept.
    if (this != &other) {
        Release();
        manager_ = other.manager_;
        state_ = std::move(other.state_);
        reference_ = other.reference_;
        other.reference_ = kReleased;
    }
    return *this;
}

QorLuaValue::~QorLuaValue() { Release(); }

// Can be called repeatedly. When the shared state box no longer has a Lua state there is nothing
// to unreference, so a value that outlives the state just forgets its number.
void QorLuaValue::Release() noexcept {
    if (reference_ != kReleased && state_ && state_->lua) L_::ReleaseRef(state_->lua, reference_);
    reference_ = kReleased;
}

// An explicit second Dispose throws, as does one on a moved-from value, while the destructor goes
// through Release and stays silent after a Dispose.
void QorLuaValue::Dispose() {
    if (reference_ == kReleased) throw DisposedError("The Lua value has already been disposed.");
    Release();
}

void QorLuaValue::PushToStack() const {
    lua_State* L = lua();
    if (!L) return;
    // A released value still pushes one slot, a nil, so that callers which pop one value
    // afterwards keep the stack balanced. With no state at all, nothing is pushed.
    if (reference_ == kReleased) {
        QorLogger::Error({"QOR", "Lua"}, "A disposed Lua value was pushed.");
        L_::lua_pushnil(L);
        return;
    }
    L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, reference_);
}

// Like the other Create methods, pushes the value and lets the constructor take it off again,
// which leaves the stack as it was.
QorLuaBool QorLuaBool::Create(QorLuaManager& manager, bool value) {
    L_::lua_pushboolean(manager.lua, value ? 1 : 0);
    return QorLuaBool(manager);
}

bool QorLuaBool::value() const {
    PushToStack();
    const bool v = L_::lua_toboolean(lua(), -1) > 0;
    L_::lua_pop(lua(), 1);
    return v;
}

QorLuaInt QorLuaInt::Create(QorLuaManager& manager, int value) {
    L_::lua_pushinteger(manager.lua, value);
    return QorLuaInt(manager);
}

int QorLuaInt::value() const {
    PushToStack();
    // Keeps the low 32 bits of the Lua integer, as QorLuaValueHelper::ToInteger does.
    const int v = static_cast<int>(static_cast<std::uint32_t>(L_::lua_tointeger(lua(), -1)));
    L_::lua_pop(lua(), 1);
    return v;
}

QorLuaNumber QorLuaNumber::Create(QorLuaManager& manager, fix value) {
    L_::lua_pushnumber(manager.lua, value);
    return QorLuaNumber(manager);
}

fix QorLuaNumber::value() const {
    PushToStack();
    const fix v = L_::lua_tonumber(lua(), -1);
    L_::lua_pop(lua(), 1);
    return v;
}

QorLuaString QorLuaString::Create(QorLuaManager& manager, const std::string& value) {
    L_::lua_pushstring(manager.lua, value);
    return QorLuaString(manager);
}

std::optional<std::string> QorLuaString::value() const {
    PushToStack();
    auto v = L_::lua_tostring(lua(), -1);
    L_::lua_pop(lua(), 1);
    return v;
}

QorLuaTable QorLuaTable::CreateEmpty(QorLuaManager& manager) {
    L_::lua_newtable(manager.lua);
    return QorLuaTable(manager);
}

namespace {

// Pushes t[name] above the pushed table; the caller pops both.
lua_State* PushField(const QorLuaTable& t, const char* name) {
    lua_State* L = t.lua();
    t.PushToStack();
    L_::lua_getfield(L, -1, name);
    return L;
}

// Reads a field into a held value with a registry reference of its own. A closed state throws,
// because there is no value to return. A wrong type is only logged by CheckType, and whatever was
// found is still held.
template <class Field>
Field HeldField(const QorLuaTable& t, const char* name, int luaType) {
    if (!t.lua()) throw DisposedError("The Lua state of this table has been closed.");
    lua_State* L = PushField(t, name);
    QorLuaValueHelper::CheckType(L, luaType, -1);
    Field held(t.manager());
    // The constructor of held already took the field off the stack, so only the table is left to
    // pop.
    L_::lua_pop(L, 1);
    return held;
}

// Shared body of the setters; does nothing once the state is closed. push must leave exactly one
// value above the table: lua_setfield finds the table at -2 and consumes the value, and the last
// pop removes the table.
template <class Push>
void SetField(const QorLuaTable& t, const char* name, Push push) {
    lua_State* L = t.lua();
    if (!L) return;
    QorLuaStackCheck check(L);
    t.PushToStack();
    push(L);
    L_::lua_setfield(L, -2, name);
    L_::lua_pop(L, 1);
}

}  // namespace

std::optional<std::string> QorLuaTable::GetStringField(const char* name) const {
    lua_State* L = PushField(*this, name);
    auto v = QorLuaValueHelper::ToString(L, -1);
    // Two slots go: the field and, below it, the table that PushField left there.
    L_::lua_pop(L, 2);
    return v;
}

// Unlike the string getter, the vector getters make no type check of their own before converting.
FVector2 QorLuaTable::GetVector2Field(const char* name) const {
    lua_State* L = PushField(*this, name);
    const FVector2 v = L_::qor_lua_tovector2(L, -1);
    L_::lua_pop(L, 2);
    return v;
}

FVector3 QorLuaTable::GetVector3Field(const char* name) const {
    lua_State* L = PushField(*this, name);
    const FVector3 v = L_::qor_lua_tovector3(L, -1);
    L_::lua_pop(L, 2);
    return v;
}

QorLuaTable QorLuaTable::GetTableField(const char* name) const {
    return HeldField<QorLuaTable>(*this, name, L_::LUA_TTABLE);
}

QorLuaFunction QorLuaTable::GetFunctionField(const char* name) const {
    return HeldField<QorLuaFunction>(*this, name, L_::LUA_TFUNCTION);
}

void QorLuaTable::SetBoolField(const char* name, bool value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::lua_pushboolean(L, value ? 1 : 0);
    });
}
void QorLuaTable::SetIntField(const char* name, std::int64_t value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::lua_pushinteger(L, value);
    });
}
void QorLuaTable::SetFixField(const char* name, fix value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::lua_pushnumber(L, value);
    });
}
void QorLuaTable::SetStringField(const char* name, const std::string& value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::lua_pushstring(L, value);
    });
}
void QorLuaTable::SetVector2Field(const char* name, const FVector2& value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::qor_lua_pushvector2(L, value);
    });
}
void QorLuaTable::SetVector3Field(const char* name, const FVector3& value) const {
    SetField(*this, name, [&](lua_State* L) {
        QorLuaStackCheck check(L, 1);
        L_::qor_lua_pushvector3(L, value);
    });
}
// Lua tables are shared by reference, so later changes made through value show up in this field
// too. A released value pushes nil, which clears the field. value pushes onto its own state, so
// both tables must belong to the same one.
void QorLuaTable::SetTableField(const char* name, const QorLuaTable& value) const {
    SetField(*this, name, [&](lua_State*) { value.PushToStack(); });
}

// Runs the function in protected mode and drops its results. Returns false when the state is
// closed or the call fails; a script error is logged here and does not reach the caller as an
// exception.
bool QorLuaFunction::Call(std::initializer_list<const QorLuaValue*> args) const {
    lua_State* L = lua();
    if (!L) return false;
    QorLuaStackCheck check(L);
    PushToStack();
    int n = 0;
    for (const QorLuaValue* a : args) {
        // A null pointer is passed as nil, so the arguments after it keep their positions.
        if (a)
            a->PushToStack();
        else
            L_::lua_pushnil(L);
        ++n;
    }
    if (L_::qor_lua_pcall(L, n, 0) == L_::LUA_OK) return true;
    // A failed call leaves one error object in place of the function and its arguments. One with
    // no text form, such as a table, is logged as an empty message.
    const std::string message = L_::lua_tostring(L, -1).value_or("");
    L_::lua_pop(L, 1);
    QorLogger::Error({"QOR", "Lua"}, message);
    return false;
}

bool QorLuaFunction::Call(std::optional<QorLuaValue>& returnValue, std::initializer_list<const QorLuaValue*>) const {
    returnValue.reset();
    return false;
}

// Only reports a mismatch. It neither throws nor stops the caller, so the typed reads below go on
// and return what Lua's own conversion gives, for example 0 for a nil read as an integer.
void QorLuaValueHelper::CheckType(lua_State* L, int luaType, int stackIndex) {
    QorLuaStackCheck check(L);
    const int found = L_::lua_type(L, stackIndex);
    if (found != luaType) QorLuaErrorHelper::InteropTypeMismatch(L, found, luaType);
}

bool QorLuaValueHelper::ToBoolean(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    CheckType(L, L_::LUA_TBOOLEAN, stackIndex);
    return L_::lua_toboolean(L, stackIndex) != 0;
}

fix QorLuaValueHelper::ToNumber(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    CheckType(L, L_::LUA_TNUMBER, stackIndex);
    return L_::lua_tonumber(L, stackIndex);
}

// The number passes through fix first, so the double carries no more precision than fix does.
double QorLuaValueHelper::ToDouble(lua_State* L, int stackIndex) { return ToNumber(L, stackIndex).AsDouble(); }

int QorLuaValueHelper::ToInteger(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    CheckType(L, L_::LUA_TNUMBER, stackIndex);
    // Wraps instead of clamping: 4294967301 (2^32 + 5) reads as 5, and 3000000000 as -1294967296.
    return static_cast<int>(static_cast<std::uint32_t>(L_::lua_tointeger(L, stackIndex)));
}

std::optional<std::string> QorLuaValueHelper::ToString(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    CheckType(L, L_::LUA_TSTRING, stackIndex);
    return L_::lua_tostring(L, stackIndex);
}

void* QorLuaValueHelper::ToLightUserData(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    // Nil is a valid null pointer here and is not logged as a mismatch.
    if (L_::lua_type(L, stackIndex) == L_::LUA_TNIL) return nullptr;
    CheckType(L, L_::LUA_TLIGHTUSERDATA, stackIndex);
    return L_::lua_touserdata(L, stackIndex);
}

namespace {

// The tables being converted, outermost first. A script table that holds itself,
// or nests past the bound, would otherwise recurse until the host's stack runs out.
constexpr std::size_t kMaxTableDepth = 100;
// One path serves the whole process, so table conversions must not run on two threads at once.
std::vector<const void*>& TablePath() {
    static std::vector<const void*> path;
    return path;
}

// Keeps a table on the path exactly as long as its conversion lasts, early exits and exceptions
// included. A copy would pop an entry it never pushed.
struct TablePathEntry {
    explicit TablePathEntry(const void* table) { TablePath().push_back(table); }
    ~TablePathEntry() { TablePath().pop_back(); }
    TablePathEntry(const TablePathEntry&) = delete;
    TablePathEntry& operator=(const TablePathEntry&) = delete;
};

bool CanDescend(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    const auto& path = TablePath();
    const void* table = L_::lua_topointer(L, stackIndex);
    // Only tables still being converted count, so a table reached twice side by side, as in {a =
    // t, b = t}, is converted both times, while t.me = t reads the inner t as nil. The outermost
    // table is checked against an empty path, so 100 levels are read and the 101st is refused.
    if (path.size() >= kMaxTableDepth || std::find(path.begin(), path.end(), table) != path.end()) {
        QorLogger::Error({"QOR", "Lua"}, "Lua table holds itself or nests too deeply; read as nil");
        return false;
    }
    return true;
}

}  // namespace

QorLuaObject QorLuaValueHelper::ToValue(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, stackIndex) == L_::LUA_TTABLE && !CanDescend(L, stackIndex)) return {};
    switch (L_::lua_type(L, stackIndex)) {
        case L_::LUA_TBOOLEAN: return {ToBoolean(L, stackIndex)};
        case L_::LUA_TLIGHTUSERDATA: return {ToLightUserData(L, stackIndex)};
        case L_::LUA_TNUMBER: return {ToDouble(L, stackIndex)};
        case L_::LUA_TSTRING: {
            auto s = ToString(L, stackIndex);
            return s ? QorLuaObject{std::move(*s)} : QorLuaObject{};
        }
        case L_::LUA_TTABLE:
            // A table with any array part becomes a list, and its other keys are lost: {10, 20, x
            // = 5} gives three elements, {x = 5} a dictionary, and {} an empty list.
            if (L_::lua_rawlen(L, stackIndex) > 0) return {ToList(L, stackIndex).value_or(QorLuaList{})};
            if (!IsEmptyTable(L, stackIndex)) return {ToDictionary(L, stackIndex).value_or(QorLuaDictionary{})};
            return {QorLuaList{}};
        default: return {};
    }
}

namespace {

// The order of non-array keys in a list: numbers by value, strings by text,
// booleans, then anything else in traversal order (those have no stable order).
struct KeyedValue {
    // 0 for the array part, 1 for other numbers, 2 for strings, 3 for booleans, 4 for the rest.
    int rank;
    detail::i128 number;  // a number key's exact value in raw steps (integers too)
    std::string text;
    // Place in the traversal, the last tie-breaker.
    std::size_t seen;
    QorLuaObject value;
};

bool KeyBefore(const KeyedValue& a, const KeyedValue& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.rank == 1 && a.number != b.number) return a.number < b.number;
    if ((a.rank == 2 || a.rank == 3) && a.text != b.text) return a.text < b.text;
    return a.seen < b.seen;
}

}  // namespace

// Collects every value, then sorts by key, because lua_next promises no order. Holes close up:
// with only indexes 1 and 3 set, the list has two elements. stackIndex must count from the top (be
// negative), since the walk reaches the table at stackIndex - 1 once a key lies above it.
std::optional<QorLuaList> QorLuaValueHelper::ToList(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, stackIndex) != L_::LUA_TTABLE) {
        CheckType(L, L_::LUA_TTABLE, stackIndex);
        return std::nullopt;
    }
    // Must be in place before the loop, where ToValue checks nested tables against the path.
    const TablePathEntry onPath(L_::lua_topointer(L, stackIndex));
    const std::uint64_t n = L_::lua_rawlen(L, stackIndex);
    std::vector<KeyedValue> rest;
    QorLuaList list;
    L_::lua_pushnil(L);
    while (L_::lua_next(L, stackIndex - 1)) {
        KeyedValue kv{4, 0, {}, rest.size(), ToValue(L, -1)};
        const int kt = L_::lua_type(L, -2);
        if (kt == L_::LUA_TNUMBER) {
            kv.rank = 1;
            // A float key is never whole (Lua stores those as integers), so a key
            // is an integer exactly when its floor converts back to it.
            const fix value = L_::lua_tonumber(L, -2);
            const std::int64_t i = L_::lua_tointeger(L, -2);
            const bool integer = fix(i) == value;
            // Multiplied in 128 bits, since a large integer key times fix::ONE may not fit in 64.
            kv.number = integer ? static_cast<detail::i128>(i) * fix::ONE : value.RawValue();
            if (integer && i >= 1 && static_cast<std::uint64_t>(i) <= n)
                kv.rank = 0;  // the array part keeps index order
        } else if (kt == L_::LUA_TSTRING) {
            kv.rank = 2;
            L_::lua_pushvalue(L, -2);
            kv.text = L_::lua_tostring(L, -1).value_or("");
            L_::lua_pop(L, 1);
        } else if (kt == L_::LUA_TBOOLEAN) {
            kv.rank = 3;
            kv.text = L_::lua_toboolean(L, -2) ? "true" : "false";
        }
        rest.push_back(std::move(kv));
        // Pops the value only; lua_next needs the key to go on from.
        L_::lua_pop(L, 1);
    }
    // KeyBefore would order the array part by traversal, so rank 0 is compared by index here. With
    // a length of 2, the keys "b", 0, 2, true, 1, "a" come out as 1, 2, 0, "a", "b", true.
    std::stable_sort(rest.begin(), rest.end(), [](const KeyedValue& a, const KeyedValue& b) {
        if (a.rank == 0 && b.rank == 0) return a.number < b.number;
        return KeyBefore(a, b);
    });
    list.reserve(rest.size());
    for (auto& kv : rest) list.push_back(std::move(kv.value));
    return list;
}

// As in ToList, stackIndex must be negative. Keys become text, so 1 and "1" fall on the same entry
// and the one met later wins.
std::optional<QorLuaDictionary> QorLuaValueHelper::ToDictionary(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, stackIndex) != L_::LUA_TTABLE) {
        CheckType(L, L_::LUA_TTABLE, stackIndex);
        return std::nullopt;
    }
    const TablePathEntry onPath(L_::lua_topointer(L, stackIndex));
    QorLuaDictionary dict;
    L_::lua_pushnil(L);
    while (L_::lua_next(L, stackIndex - 1)) {
        // Read the key from a copy, so that a number key is not turned into a
        // string in the slot the walk goes on from. A key that is not a string is
        // reported; a number key is still read in its text form.
        L_::lua_pushvalue(L, -2);
        std::optional<std::string> key = ToString(L, -1);
        L_::lua_pop(L, 1);
        QorLuaObject value = ToValue(L, -1);
        // Entries whose key has no text form, such as a boolean, or whose value reads as null,
        // such as a function, are left out.
        if (key && !value.isNull()) dict.insert_or_assign(std::move(*key), std::move(value));
        L_::lua_pop(L, 1);
    }
    return dict;
}

// Takes a single step of the walk, because the length cannot tell: {x = 1} has length 0. Anything
// that is not a table counts as empty, and stackIndex must be negative.
bool QorLuaValueHelper::IsEmptyTable(lua_State* L, int stackIndex) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, stackIndex) != L_::LUA_TTABLE) return true;
    L_::lua_pushnil(L);
    if (L_::lua_next(L, stackIndex - 1)) {
        L_::lua_pop(L, 2);
        return false;
    }
    return true;
}

// Lua's length of a table with holes may be any border, far past the number of entries: with only
// the keys 1, 2, 4 and so on up to 8192 set, it can be 8192 for 14 entries, and 14 is returned.
// The count includes keys of every kind.
std::uint64_t QorLuaValueHelper::ToListLength(lua_State* L, int stackIndex, const char* what) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, stackIndex) != L_::LUA_TTABLE) return 0;
    const std::uint64_t length = L_::lua_rawlen(L, stackIndex);
    // A short list is read as it is (its holes as defaults): only a far border
    // needs the count, which would walk every list a second time.
    constexpr std::uint64_t kCountedFrom = 4096;
    if (length < kCountedFrom) return length;
    // The walk moves the top of the stack, so a relative index is made absolute first: -1 with
    // five slots in use becomes 5.
    const int table = stackIndex < 0 ? L_::lua_gettop(L) + stackIndex + 1 : stackIndex;
    std::uint64_t entries = 0;
    L_::lua_pushnil(L);
    while (entries < length && L_::lua_next(L, table)) {
        L_::lua_pop(L, 1);
        ++entries;
    }
    // When the count stops early, the last key is still on the stack.
    check.Restore();
    if (entries == length) return length;
    QorLogger::Error({"QOR", "Lua"}, "The Lua {0} has the length {1} but only {2} entries; {2} are read", what, length,
                     entries);
    return entries;
}

// Both numbers are Lua type tags; hostType is the one the host expected.
void QorLuaErrorHelper::InteropTypeMismatch(lua_State* L, int luaType, int hostType) {
    QorLuaStackCheck check(L);
    QorLogger::Error({"QOR", "Lua"}, "Type mismatch: Lua: {0}, Host: {1}", L_::lua_typename(L, luaType),
                     L_::lua_typename(L, hostType));
}

// Walks the mangled name, jumping over each counted part: "N6engine6ObjectE" yields "engine", then
// "Object", which is returned. A name without digits comes back whole.
std::string QorEngineTypeName(const engine::Object& object) {
    std::string name = typeid(object).name();
    // Itanium names: digits of length then the name; keep the last component.
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] >= '0' && name[i] <= '9') {
            std::size_t len = 0;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9')
                len = len * 10 + static_cast<std::size_t>(name[i++] - '0');
            out = name.substr(i, len);
            i += len;
        } else {
            ++i;
        }
    }
    return out.empty() ? name : out;
}

void QorLogObjectTypeMismatch(const engine::Object& object, const char* expected) {
    QorLogger::Error({"QOR", "Lua"}, "Type mismatch: '{0}' -> '{1}'", QorEngineTypeName(object),
                     std::string(expected ? expected : ""));
}

std::string QorLuaUtility::GetRelativePath(const std::string& fullPath, const std::string& luaFolder) {
    std::string path = fullPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t at = luaFolder.empty() ? std::string::npos : path.find(luaFolder);
    if (at == std::string::npos) return path;
    // The extra 1 skips the slash after the folder; a path that ends at the folder gives an empty
    // string.
    const std::size_t start = at + luaFolder.size() + 1;
    return start >= path.size() ? std::string() : path.substr(start);
}

}  // namespace qor
