#pragma once
// Explicit type descriptions in place of runtime reflection. A type takes part
// through its one description, the QOR_DEF line of foundation/defs/def_describe.h,
// which specialises QorReflect with the type's name, base and fields (each with a
// name, a member pointer and an access); an optional `Interfaces` tuple lists the
// interfaces in order. Private members need `friend struct qor::QorReflect<Foo>;`
// and the nonPublic mark. Fields are listed in declaration order; that order is
// the one every walk here uses.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/util/helpers.h"

namespace qor {

template <typename T>
struct QorReflect;

template <typename T>
concept QorReflected = requires {
    QorReflect<T>::name;
    QorReflect<T>::fields;
};

enum class QorFieldAccess : std::uint8_t { Public, NonPublic };

enum class QorBindingFlags : std::uint32_t {
    Default = 0,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};
constexpr QorBindingFlags operator|(QorBindingFlags a, QorBindingFlags b) {
    return static_cast<QorBindingFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(QorBindingFlags set, QorBindingFlags flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

struct QorTypeInfo;

// The fields of one describe line: a flat list of differently typed values,
// lighter to instantiate than a tuple. QorGetField<I> and QorApplyFields read
// it, called qualified: looked up by argument, they would complete every type
// the fields name.
template <std::size_t I, class F>
struct QorFieldSlot {
    F field;
};
template <class Seq, class... F>
struct QorFieldPackBase;
template <std::size_t... I, class... F>
struct QorFieldPackBase<std::index_sequence<I...>, F...> : QorFieldSlot<I, F>... {
    constexpr explicit QorFieldPackBase(const F&... f) : QorFieldSlot<I, F>{f}... {}
};
template <class... F>
struct QorFieldPack : QorFieldPackBase<std::index_sequence_for<F...>, F...> {
    static constexpr std::size_t size = sizeof...(F);
    constexpr QorFieldPack(const F&... f) : QorFieldPackBase<std::index_sequence_for<F...>, F...>(f...) {}
};
template <class... F>
QorFieldPack(F...) -> QorFieldPack<F...>;

template <std::size_t I, class F>
constexpr const F& QorGetField(const QorFieldSlot<I, F>& slot) {
    return slot.field;
}
template <class Fn, class... F>
constexpr decltype(auto) QorApplyFields(Fn&& fn, const QorFieldPack<F...>& pack) {
    return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
        return fn(::qor::QorGetField<I>(pack)...);
    }
    (std::index_sequence_for<F...>{});
}

// One declared instance field, as the walks hand it out.
struct QorFieldInfo {
    std::string_view name;
    QorFieldAccess access = QorFieldAccess::Public;
    const QorTypeInfo* declaringType = nullptr;
    std::string fieldTypeName;
};

// A type's description: its base, its interfaces in listed order and its own
// declared fields in declaration order. Lives for the whole process.
struct QorTypeInfo {
    std::string_view name;
    const QorTypeInfo* base = nullptr;
    std::vector<const QorTypeInfo*> interfaces;
    std::vector<QorFieldInfo> fields;
};

namespace reflection_detail {
template <typename T>
struct BaseOf {
    using type = void;
};
template <typename T>
requires requires { typename QorReflect<T>::Base; }
struct BaseOf<T> {
    using type = typename QorReflect<T>::Base;
};
template <typename T>
struct InterfacesOf {
    using type = std::tuple<>;
};
template <typename T>
requires requires { typename QorReflect<T>::Interfaces; }
struct InterfacesOf<T> {
    using type = typename QorReflect<T>::Interfaces;
};
}  // namespace reflection_detail

template <typename T>
using QorBaseOf = typename reflection_detail::BaseOf<T>::type;

template <QorReflected T>
const QorTypeInfo& QorTypeOf();

namespace reflection_detail {
template <typename Tuple, std::size_t... I>
std::vector<const QorTypeInfo*> InterfaceList(std::index_sequence<I...>) {
    return {&QorTypeOf<std::tuple_element_t<I, Tuple>>()...};
}
}  // namespace reflection_detail

template <QorReflected T>
const QorTypeInfo& QorTypeOf() {
    static const QorTypeInfo info = [] {
        QorTypeInfo t;
        t.name = QorReflect<T>::name;
        if constexpr (!std::is_void_v<QorBaseOf<T>>) t.base = &QorTypeOf<QorBaseOf<T>>();
        using Ifs = typename reflection_detail::InterfacesOf<T>::type;
        t.interfaces = reflection_detail::InterfaceList<Ifs>(std::make_index_sequence<std::tuple_size_v<Ifs>>());
        return t;
    }();
    // Fields point back at the type, so they are filled once the object has its address.
    static const bool filled = [] {
        auto& t = const_cast<QorTypeInfo&>(info);
        ::qor::QorApplyFields(
            [&](const auto&... f) {
                (t.fields.push_back(
                     QorFieldInfo{f.name, f.access, &info,
                                  QorTypeName<std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>>()}),
                 ...);
            },
            QorReflect<T>::fields);
        return true;
    }();
    (void)filled;
    return info;
}

// Calls fn(field info, member reference) for every registered instance field of
// `obj`, base-most class first, each class in declaration order.
template <QorReflected T, typename Obj, typename Fn>
void QorVisitFieldsBaseFirst(Obj& obj, Fn&& fn) {
    if constexpr (!std::is_void_v<QorBaseOf<T>>) {
        QorVisitFieldsBaseFirst<QorBaseOf<T>>(obj, fn);
    }
    const QorTypeInfo& info = QorTypeOf<T>();
    std::size_t i = 0;
    ::qor::QorApplyFields([&](const auto&... f) { ((fn(info.fields[i++], obj.*(f.member))), ...); },
                          QorReflect<T>::fields);
}

class QorReflectionUtility {
public:
    // The fields `flags` select, base-most class first; each class contributes
    // only what it declares itself.
    static std::vector<const QorFieldInfo*> GetFieldsOrderByInherite(const QorTypeInfo& type, QorBindingFlags flags);
};

}  // namespace qor

template <class... F>
struct std::tuple_size<qor::QorFieldPack<F...>> : std::integral_constant<std::size_t, sizeof...(F)> {};
