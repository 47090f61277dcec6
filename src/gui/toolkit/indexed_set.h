/*
 * Keeps each element twice, in a vector for access by index and in a hash map from element to
 * vector position, and updates both on every change so that they agree. Lookups go through the
 * map, RemoveAt does the work for Remove and RemoveAll, and Sort reorders the vector before
 * rewriting the positions. T must be copyable, hashable and equality-comparable.
 */
#pragma once
// A list with constant-time membership and removal: removing moves the last
// element into the hole, so the order is not kept. Callers iterate by index.
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

template <typename T>
class IndexedSet {
public:
    // An element already present is refused with ArgumentError (a duplicate key).
    void Add(const T& item) {
        // The map is tried first: a duplicate throws before the list is touched, so both stay
        // unchanged.
        if (!m_Dictionary.emplace(item, static_cast<int>(m_List.size())).second) {
            throw ArgumentError("An item with the same key has already been added.");
        }
        m_List.push_back(item);
    }
    bool AddUnique(const T& item) {
        if (Contains(item)) return false;
        Add(item);
        return true;
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw OutOfRangeError("index");
        const std::size_t i = static_cast<std::size_t>(index);
        // Erased while the slot still holds the old element, since the move below overwrites it.
        // Removing index 1 from [A, B, C, D] leaves [A, D, C] with D mapped to 1; removing the
        // last index only pops.
        m_Dictionary.erase(m_List[i]);
        if (i + 1 != m_List.size()) {
            m_List[i] = m_List.back();
            m_Dictionary[m_List[i]] = index;
        }
        m_List.pop_back();
    }
    // The last element moves into each hole and is tested next.
    template <typename Match>
    void RemoveAll(Match match) {
        int i = 0;
        while (i < Count()) {
            const T item = m_List[static_cast<std::size_t>(i)];
            if (match(item)) {
                Remove(item);
            } else {
                ++i;
            }
        }
    }
    void Clear() {
        m_List.clear();
        m_Dictionary.clear();
    }
    bool Contains(const T& item) const { return m_Dictionary.find(item) != m_Dictionary.end(); }
    int IndexOf(const T& item) const {
        const auto it = m_Dictionary.find(item);
        return it == m_Dictionary.end() ? -1 : it->second;
    }
    int Count() const { return static_cast<int>(m_List.size()); }
    // Const, so an element cannot change under its map key. A negative index converts to a huge
    // one, and at() throws.
    const T& operator[](int index) const { return m_List.at(static_cast<std::size_t>(index)); }
    bool IsReadOnly() const { return false; }
    void CopyTo(T* array, int index) const { std::copy(m_List.begin(), m_List.end(), array + index); }
    template <typename Comparison>
    void Sort(Comparison less) {
        std::stable_sort(m_List.begin(), m_List.end(), less);
        // Every key is already present, so this only overwrites positions.
        for (std::size_t i = 0; i < m_List.size(); ++i) m_Dictionary[m_List[i]] = static_cast<int>(i);
    }
    [[noreturn]] void Insert(int, const T&) {
        throw NotSupportedError(
            "Random Insertion is semantically invalid, since this structure does not guarantee ordering.");
    }
    void Reserve(std::size_t n) {
        m_List.reserve(n);
        m_Dictionary.reserve(n);
    }

private:
    std::vector<T> m_List;
    std::unordered_map<T, int> m_Dictionary;
};

}  // namespace qor
