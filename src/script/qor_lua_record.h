#pragma once
// The script form of a described record (QOR_DEF): the fields marked luaPush, in
// the forms' order, set on the table at the top of the stack; a described block
// inside the record becomes a table of its own. A record takes PushToStack and
// ToTable by deriving from QorRecordLua<Record>.
#include "script/qor_lua_comp_field.h"
#include "script/qor_lua_value.h"

namespace qor {

// Sets the script fields of record on the table at the top of the stack.
template <QorReflected Record>
void QorPushRecordFields(lua_State* L, const Record& record) {
    const QorLuaStackCheck check(L);
    QorLuaForFields<QorLuaPush, Record>([&](const auto& f) {
        using M = typename std::remove_cvref_t<decltype(f)>::Value;
        if constexpr (QorReflected<M>) {
            QorLuaLib::lua_createtable(L, 0, QorLuaFieldCount<QorLuaPush, M>);
            QorPushRecordFields(L, record.*(f.member));
        } else {
            QorLuaFieldTraits<M>::Push(L, record.*(f.member), nullptr);
        }
        QorLuaLib::lua_setfield(L, -2, QorLuaName(f));
    });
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
