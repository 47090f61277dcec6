#pragma once
// The script form of a described record (QOR_DEF): the fields marked luaPush, in
// the forms' order, set on the table at the top of the stack. A record takes
// PushToStack by deriving from QorRecordLua<Record>.
#include "script/qor_lua_comp_field.h"

namespace qor {

template <class Record>
struct QorRecordLua {
    // Sets the record's script fields on the table at the top of the stack.
    void PushToStack(lua_State* L) const {
        const Record& record = static_cast<const Record&>(*this);
        QorLuaForFields<QorLuaPush, Record>([&](const auto& f) {
            using M = typename std::remove_cvref_t<decltype(f)>::Value;
            QorLuaFieldTraits<M>::Push(L, record.*(f.member), nullptr);
            QorLuaLib::lua_setfield(L, -2, QorLuaName(f));
        });
    }

    friend bool operator==(const QorRecordLua&, const QorRecordLua&) = default;
};

}  // namespace qor
