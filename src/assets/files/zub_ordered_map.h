#pragma once
// A map that keeps its entries in the order they were added: the catalogue files
// store every section in that order, so it must be the map's own order.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

template <class V>
class ZubOrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    // Fails for a key that is present already.
    V& Add(const std::string& key, V value) {
        if (index_.count(key) != 0) {
            throw ArgumentError("An item with the same key has already been added. Key: " + key);
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    // Adds or replaces; a replaced entry keeps its place.
    V& Set(const std::string& key, V value) {
        if (V* v = Find(key)) return *v = std::move(value);
        return Add(key, std::move(value));
    }

    // Null when absent. Valid until the map next changes.
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }

    // Removes every entry the predicate (key, value) holds for; the rest keep their order.
    template <class P>
    void RemoveIf(P pred) {
        std::vector<Entry> kept;
        kept.reserve(entries_.size());
        for (Entry& e : entries_) {
            if (!pred(e.first, e.second)) kept.push_back(std::move(e));
        }
        entries_ = std::move(kept);
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const ZubOrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace qor
