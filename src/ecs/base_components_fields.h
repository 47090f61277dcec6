#pragma once
// Field descriptions of component records: name, member and the authoring roles of
// the definition data. One table per component type, in declaration order, walked
// by generic code (script mirroring, definition checks, tests) instead of lists kept
// by hand.
#include <cstdint>
#include <string_view>
#include <tuple>

namespace qor {

// QorDeveloperMode: the authoring roles that edit a definition field (a mask).
enum class QorDeveloperMode : std::int32_t { None = 0, Designer = 1, Artist = 2, Audio = 4, All = 7 };

constexpr QorDeveloperMode operator|(QorDeveloperMode a, QorDeveloperMode b) {
    return static_cast<QorDeveloperMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

template <class C, class M>
struct QorField {
    std::string_view name;
    M C::*member;
    // Set when the field is definition data (QorDefSerializedAttribute); roles then
    // says who edits it.
    bool serialized;
    QorDeveloperMode roles;

    constexpr M& Of(C& c) const { return c.*member; }
    constexpr const M& Of(const C& c) const { return c.*member; }
};

// A definition field edited by `roles`.
template <class C, class M>
constexpr QorField<C, M> QorDefField(std::string_view name, M C::*member, int roles) {
    return {name, member, true, static_cast<QorDeveloperMode>(roles)};
}
// A field that is not definition data.
template <class C, class M>
constexpr QorField<C, M> QorPlainField(std::string_view name, M C::*member) {
    return {name, member, false, QorDeveloperMode::None};
}

// T::Fields(), the tuple of its QorField entries in declaration order.
template <class T>
concept QorDescribedComp = requires { T::Fields(); };

template <QorDescribedComp T>
inline constexpr std::size_t QorFieldCount = std::tuple_size_v<decltype(T::Fields())>;

}  // namespace qor
