#pragma once
// A list of named values, a field type of definitions.
#include <cstdint>
#include <string>
#include <vector>

#include "data/defs/detail/def_walk.h"
#include "foundation/defs/def_base.h"
#include "foundation/math/fix.h"

namespace qor {

class QorValueTable {
public:
    enum class Type : std::int32_t { Int = 0, Fix = 1, String = 2 };
    struct Value {
        Type type = Type::Fix;
        QorString name = std::string();
        std::int32_t intValue = 0;
        fix fixValue;
        QorString stringValue = std::string();
        Value Clone() const { return *this; }
    };

    std::vector<Value> values;

    bool ContainsKey(const QorString& name) const { return GetValue(name) != nullptr; }
    // The first value with that name, or null; valid until `values` changes.
    const Value* GetValue(const QorString& name) const {
        for (const auto& v : values)
            if (v.name == name) return &v;
        return nullptr;
    }
    QorValueTable Clone() const { return *this; }
};

}  // namespace qor

QOR_DEF(qor::QorValueTable::Value, "QorValueTable.Value", void, QOR_FIELD(type), QOR_FIELD(name), QOR_FIELD(intValue),
        QOR_FIELD(fixValue), QOR_FIELD(stringValue));
QOR_DEF(qor::QorValueTable, "QorValueTable", void, QOR_FIELD(values));
