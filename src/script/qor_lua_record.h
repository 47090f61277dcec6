#pragma once
// The script form of a described record (QOR_DEF): the fields marked luaPush, in
// the forms' order, set on the table at the top of the stack; a field marked When
// only while its selector chooses it. A described block inside the record becomes
// a table of its own, a list an array, a list of keyed elements a table indexed
// by each element's key, and a list of bytes a string. A record takes PushToStack
// and ToTable by deriving from QorRecordLua<Record>.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "script/qor_lua_comp_field.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace detail_record_lua {
template <class V>
struct ListOf {
    using Element = void;
};
template <class E>
struct ListOf<std::vector<E>> {
    using Element = E;
};

// The place in E's own line of its field marked key, or the field count when none is.
template <QorReflected E>
constexpr std::size_t KeyIndex() {
    std::size_t at = std::tuple_size_v<std::remove_cvref_t<decltype(QorReflect<E>::fields)>>;
    std::size_t k = 0;
    ::qor::QorApplyFields([&](const auto&... f) { ((f.marks.key ? (at = k) : 0, ++k), ...); }, QorReflect<E>::fields);
    return at;
}
template <class E>
concept Keyed = QorReflected<E> && KeyIndex<E>()
< std::tuple_size_v<std::remove_cvref_t<decltype(QorReflect<E>::fields)>>;
}  // namespace detail_record_lua

// How many fields the script form of record holds.
template <QorReflected Record>
int QorLuaPushedCount(const Record& record) {
    int n = 0;
    QorForEachFormField<Record>([&]<class Ref>(Ref) {
        if constexpr ((Ref::field.marks.lua & QorLuaPush) != 0) n += QorFieldChosen<Ref>(record) ? 1 : 0;
    });
    return n;
}

template <class V>
void QorPushRecordValue(lua_State* L, const V& value);

// Sets the script fields of record on the table at the top of the stack.
template <QorReflected Record>
void QorPushRecordFields(lua_State* L, const Record& record) {
    const QorLuaStackCheck check(L);
    QorForEachFormField<Record>([&]<class Ref>(Ref) {
        if constexpr ((Ref::field.marks.lua & QorLuaPush) != 0) {
            if (!QorFieldChosen<Ref>(record)) return;
            QorPushRecordValue(L, record.*(Ref::field.member));
            QorLuaLib::lua_setfield(L, -2, QorLuaName(Ref::field));
        }
    });
}

// Pushes the script form of one value.
template <class V>
void QorPushRecordValue(lua_State* L, const V& value) {
    QorLuaStackCheck check(L, 1);
    using E = typename detail_record_lua::ListOf<V>::Element;
    if constexpr (QorReflected<V>) {
        QorLuaLib::lua_createtable(L, 0, QorLuaPushedCount(value));
        QorPushRecordFields(L, value);
    } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
        QorLuaLib::lua_pushlstring(L, reinterpret_cast<const char*>(value.data()), value.size());
    } else if constexpr (detail_record_lua::Keyed<E>) {
        QorLuaLib::lua_createtable(L, 0, static_cast<int>(value.size()));
        constexpr std::size_t key = detail_record_lua::KeyIndex<E>();
        for (const E& e : value) {
            QorPushRecordValue(L, e);
            QorLuaLib::lua_rawseti(L, -2, e.*(::qor::QorGetField<key>(QorReflect<E>::fields).member));
        }
    } else if constexpr (!std::is_void_v<E>) {
        QorLuaLib::lua_createtable(L, static_cast<int>(value.size()), 0);
        int i = 1;
        for (const E& e : value) {
            QorPushRecordValue(L, e);
            QorLuaLib::lua_rawseti(L, -2, i++);
        }
    } else {
        QorLuaFieldTraits<V>::Push(L, value, nullptr);
    }
}

template <class Record>
struct QorRecordLua {
    void PushToStack(lua_State* L) const { QorPushRecordFields(L, static_cast<const Record&>(*this)); }
    // A new held table with the record's script fields; the caller releases it.
    QorLuaTable ToTable(QorLuaManager& manager) const {
        QorLuaTable table = QorLuaTable::CreateEmpty(manager);
        lua_State* L = table.lua();
        table.PushToStack();
        PushToStack(L);
        QorLuaLib::lua_pop(L, 1);
        return table;
    }

    friend bool operator==(const QorRecordLua&, const QorRecordLua&) = default;
};

}  // namespace qor
