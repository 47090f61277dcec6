#pragma once
// Field descriptions of component records: name, member and the authoring roles of
// the definition data. One table per component type, in declaration order, walked
// by generic code (script mirroring, definition checks, tests) instead of lists kept
// by hand.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "foundation/defs/def_describe.h"

namespace qor {

// Named apart from the type descriptions' QorField (foundation/util/utilities_reflection.h),
// so code that needs both can include both.
template <class C, class M>
struct QorCompField {
    std::string_view name;
    M C::*member;
    // Set when the field is definition data (QorDefSerializedAttribute); roles then
    // says who edits it.
    bool serialized;
    QorDeveloperMode roles;
    // QorDefCheckOptionalAttribute: the definition check accepts the field empty.
    bool checkOptional = false;

    constexpr M& Of(C& c) const { return c.*member; }
    constexpr const M& Of(const C& c) const { return c.*member; }
};

// A definition field edited by `roles`.
template <class C, class M>
constexpr QorCompField<C, M> QorDefField(std::string_view name, M C::*member, int roles) {
    return {name, member, true, static_cast<QorDeveloperMode>(roles)};
}
// A definition field that the definition check accepts empty.
template <class C, class M>
constexpr QorCompField<C, M> QorDefOptionalField(std::string_view name, M C::*member, int roles) {
    return {name, member, true, static_cast<QorDeveloperMode>(roles), true};
}
// A field that is not definition data.
template <class C, class M>
constexpr QorCompField<C, M> QorPlainField(std::string_view name, M C::*member) {
    return {name, member, false, QorDeveloperMode::None};
}

// QorDefEnumAttribute and QorDefInlineTypeAttribute: enumerations and inline value
// types that the definition data knows. A type is marked by specialising to true.
template <class T>
inline constexpr bool QorDefEnumAttribute = false;
template <class T>
inline constexpr bool QorDefInlineTypeAttribute = false;

// T::Fields(), the tuple of its QorCompField entries in declaration order.
template <class T>
concept QorDescribedComp = requires {
    T::Fields();
};

template <QorDescribedComp T>
inline constexpr std::size_t QorFieldCount = std::tuple_size_v<decltype(T::Fields())>;

}  // namespace qor
