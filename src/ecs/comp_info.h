#pragma once
// QorCompInfo: one component value of any kind together with its type; the script
// component definition file keeps a list of them. (The engine component mark of a
// component type is its `DependOnUnityComp` member, see ecs/base_components.h.)
#include <any>
#include <typeinfo>
#include <utility>

#include "ecs/comp_kinds.h"

namespace qor {

class QorCompInfo {
public:
    QorCompInfo() = default;
    template <IQorComp T>
    explicit QorCompInfo(T comp) : comp_(std::move(comp)) {}

    // Null when empty or when the held value is not a T. Valid until the value is
    // replaced or the holder is destroyed.
    template <IQorComp T>
    T* comp() {
        return std::any_cast<T>(&comp_);
    }
    template <IQorComp T>
    const T* comp() const {
        return std::any_cast<T>(&comp_);
    }
    template <IQorComp T>
    void setComp(T comp) {
        comp_ = std::move(comp);
    }
    bool hasComp() const { return comp_.has_value(); }
    // The held value's type; void's when empty.
    const std::type_info& compType() const { return comp_.type(); }

private:
    std::any comp_;
};

}  // namespace qor
