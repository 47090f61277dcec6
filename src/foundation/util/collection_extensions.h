#pragma once
// Lookups and growth of maps and lists.
#include <utility>

namespace qor::QorExtensions {

// The value under `key`, or the empty value (none) when absent; adds nothing.
template <typename Map, typename Key>
typename Map::mapped_type GetValue(const Map& dict, const Key& key) {
    const auto it = dict.find(key);
    return it == dict.end() ? typename Map::mapped_type{} : it->second;
}

// Adds when absent; an existing value is kept and false returned.
template <typename Map, typename Key, typename Value>
bool TryAdd(Map& dict, Key&& key, Value&& value) {
    return dict.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
}

template <typename List>
void EnsureCount(List& list, int count, const typename List::value_type& value = {}) {
    while (static_cast<long long>(list.size()) < count) list.push_back(value);
}

}  // namespace qor::QorExtensions
