#pragma once
// Whether a class names another among its own (direct) bases: the system table
// tells a component system from a subclass of one by it. GCC lists a class's direct
// bases; other compilers have no such list, and QOR_HAS_DIRECT_BASES is 0 there.
#include <type_traits>

#if defined(__GNUC__) && !defined(__clang__)
#define QOR_HAS_DIRECT_BASES 1

namespace qor::detail {

template <class... Bases>
struct BaseList {};

template <class T>
struct DirectBasesOf {
    using type = BaseList<__direct_bases(T)...>;
};

template <class B, class... Bases>
constexpr bool ListsBase(BaseList<Bases...>) {
    return (std::is_same_v<B, Bases> || ...);
}

template <class T, class B>
inline constexpr bool IsDirectBaseOf = ListsBase<B>(typename DirectBasesOf<T>::type{});

}  // namespace qor::detail
#else
#define QOR_HAS_DIRECT_BASES 0
#endif
