#pragma once
// Small helpers shared by the core: readable type names for messages.
#include <string>
#include <typeinfo>

namespace qor {

// The qualified name of a type as the compiler knows it ("qor::QorEntity").
std::string QorTypeName(const std::type_info& type);

template <typename T>
std::string QorTypeName() {
    return QorTypeName(typeid(T));
}

// The dynamic type's name for polymorphic objects, the static one otherwise.
template <typename T>
std::string QorTypeNameOf(const T& object) {
    return QorTypeName(typeid(object));
}

}  // namespace qor
