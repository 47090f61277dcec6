#pragma once
// Key/value pairs in insertion order with linear lookup; keys need not be unique
// and the first equal key wins.
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/errors/helpers_errors.h"

namespace qor {

template <typename TKey, typename TValue>
class QorListGroup {
public:
    using Pair = std::pair<TKey, TValue>;

    int length() const { return static_cast<int>(list_.size()); }

    // The value of the first pair with an equal key. Valid until the group next grows.
    TValue& operator[](const TKey& key) { return const_cast<TValue&>(std::as_const(*this)[key]); }
    const TValue& operator[](const TKey& key) const {
        for (const auto& p : list_) {
            if (key == p.first) return p.second;
        }
        throw OutOfRangeError("Index was outside the bounds of the array.");
    }

    // The pair at `position`. Valid until the group next grows.
    const Pair& At(int position) const {
        if (position < 0 || position >= length()) throw QorArgumentOutOfRangeError("index");
        return list_[static_cast<std::size_t>(position)];
    }

    void Add(TKey key, TValue value) { list_.emplace_back(std::move(key), std::move(value)); }

    bool ContainsKey(const TKey& key) const {
        for (const auto& p : list_) {
            if (p.first == key) return true;
        }
        return false;
    }

    bool TryAdd(TKey key, TValue value) {
        if (ContainsKey(key)) return false;
        Add(std::move(key), std::move(value));
        return true;
    }

private:
    std::vector<Pair> list_;
};

}  // namespace qor
