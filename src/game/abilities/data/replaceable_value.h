#pragma once
// A value that the scripts may replace by a key.
#include "foundation/defs/def_base.h"
#include "foundation/math/fix.h"

namespace qor {

// Made with nothing set (a null key); Reset gives the zero value and an empty key.
template <class T>
struct ReplaceableValue {
    T value{};
    QorString key;
    void Reset() {
        value = T{};
        key = std::string();
    }
};

struct FixReplaceableValue : ReplaceableValue<fix> {};

}  // namespace qor

QOR_DEF_TEMPLATE(qor::ReplaceableValue, "ReplaceableValue<T>", void, QOR_FIELD(value),
                 QOR_FIELD(key, qor::mark::optional));
QOR_DEF(qor::FixReplaceableValue, "FixReplaceableValue", qor::ReplaceableValue<qor::fix>);
