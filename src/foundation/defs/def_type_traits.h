#pragma once
// Field-type traits the readers of described types share.
#include <optional>
#include <type_traits>
#include <vector>

namespace qor::detail_defs {

template <class T>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

}  // namespace qor::detail_defs
