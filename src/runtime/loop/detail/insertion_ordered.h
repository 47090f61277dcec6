#pragma once
// Small containers that keep insertion order (the order records are written in)
// while lookups stay logarithmic, so a crafted record with many keys cannot make
// reading quadratic.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor::detail {

// A set of ints that iterates in insertion order; adding a present value does nothing.
class InsertionOrderedSet {
public:
    // True when the value was new.
    bool Add(std::int32_t value) {
        if (!index_.emplace(value, order_.size()).second) return false;
        order_.push_back(value);
        return true;
    }
    bool Contains(std::int32_t value) const { return index_.contains(value); }
    void Clear() {
        order_.clear();
        index_.clear();
    }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }
    friend bool operator==(const InsertionOrderedSet& a, const InsertionOrderedSet& b) { return a.order_ == b.order_; }

private:
    std::vector<std::int32_t> order_;
    std::map<std::int32_t, std::size_t> index_;
};

// A map from int keys that iterates in insertion order. Adding a present key fails.
template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<std::int32_t, V>;

    // Throws ArgumentError when the key is already present; the map is unchanged then.
    V& Add(std::int32_t key, V value) {
        if (index_.contains(key))
            throw ArgumentError("An item with the same key has already been added. Key: " + std::to_string(key));
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    // Adds or replaces.
    void Set(std::int32_t key, V value) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            Add(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
    }
    // Null when absent; valid until the map next changes.
    const V* Find(std::int32_t key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(std::int32_t key) const { return index_.contains(key); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) {
        return a.entries_ == b.entries_;
    }

private:
    std::vector<Entry> entries_;
    std::map<std::int32_t, std::size_t> index_;
};

}  // namespace qor::detail
