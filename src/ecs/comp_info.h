#pragma once
// Component metadata: QorCompInfo holds one component value of any kind together with
// its type (the script component definition file keeps a list of them), and
// QorDependOnUnityCompAttribute marks a component type with the engine component kinds
// an engine object must have for it:
//
//   struct QorCameraComp {
//       static inline const QorDependOnUnityCompAttribute dependOnUnityCompAttribute{{"Camera"}};
//       ...
//   };
#include <any>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ecs/comp_kinds.h"

namespace qor {

struct QorDependOnUnityCompAttribute {
    std::vector<std::string> unityCompTypes;  // engine component kinds, by type name
};

// T's mark, or null when T carries none.
template <class T>
const QorDependOnUnityCompAttribute* QorDependOnUnityCompOf() {
    if constexpr (requires { T::dependOnUnityCompAttribute.unityCompTypes; }) {
        return &T::dependOnUnityCompAttribute;
    } else {
        return nullptr;
    }
}

class QorCompInfo {
public:
    QorCompInfo() = default;
    template <IQorComp T>
    explicit QorCompInfo(T comp) : _comp(std::move(comp)) {}

    // Null when empty or when the held value is not a T. Valid until the value is
    // replaced or the holder is destroyed.
    template <IQorComp T>
    T* comp() {
        return std::any_cast<T>(&_comp);
    }
    template <IQorComp T>
    void setComp(T comp) {
        _comp = std::move(comp);
    }
    bool hasComp() const { return _comp.has_value(); }
    // The held value's type; void's when empty.
    const std::type_info& compType() const { return _comp.type(); }

private:
    std::any _comp;
};

}  // namespace qor
