#pragma once
// A list with constant-time membership and removal: removing moves the last
// element into the hole, so the order is not kept. Callers iterate by index.
// The index map is an open-addressing table, so adding and removing allocate
// nothing once the set has held as many elements before.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

template <typename T>
class IndexedSet {
public:
    // An element already present is refused with ArgumentError (a duplicate key).
    void Add(const T& item) {
        if (Contains(item)) throw ArgumentError("An item with the same key has already been added.");
        m_List.push_back(item);
        m_Dictionary.Set(item, static_cast<int>(m_List.size()) - 1);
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
        m_Dictionary.Erase(m_List[i]);
        if (i + 1 != m_List.size()) {
            m_List[i] = m_List.back();
            m_Dictionary.Set(m_List[i], index);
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
    bool Contains(const T& item) const { return m_Dictionary.Find(item) >= 0; }
    int IndexOf(const T& item) const { return m_Dictionary.Find(item); }
    int Count() const { return static_cast<int>(m_List.size()); }
    const T& operator[](int index) const { return m_List.at(static_cast<std::size_t>(index)); }
    bool IsReadOnly() const { return false; }
    void CopyTo(T* array, int index) const { std::copy(m_List.begin(), m_List.end(), array + index); }
    template <typename Comparison>
    void Sort(Comparison less) {
        std::stable_sort(m_List.begin(), m_List.end(), less);
        for (std::size_t i = 0; i < m_List.size(); ++i) m_Dictionary.Set(m_List[i], static_cast<int>(i));
    }
    [[noreturn]] void Insert(int, const T&) {
        throw NotSupportedError(
            "Random Insertion is semantically invalid, since this structure does not guarantee ordering.");
    }

private:
    // Linear probing with backward-shift removal: no tombstones.
    class IndexMap {
    public:
        int Find(const T& key) const {
            if (slots_.empty()) return -1;
            for (std::size_t i = Home(key);; i = Next(i)) {
                const Slot& s = slots_[i];
                if (s.index < 0) return -1;
                if (s.key == key) return s.index;
            }
        }
        void Set(const T& key, int index) {
            if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
            for (std::size_t i = Home(key);; i = Next(i)) {
                Slot& s = slots_[i];
                if (s.index < 0) {
                    s = {key, index};
                    ++count_;
                    return;
                }
                if (s.key == key) {
                    s.index = index;
                    return;
                }
            }
        }
        void Erase(const T& key) {
            if (slots_.empty()) return;
            std::size_t i = Home(key);
            while (slots_[i].index >= 0 && !(slots_[i].key == key)) i = Next(i);
            if (slots_[i].index < 0) return;
            // Shift later members of the probe run back into the hole.
            for (std::size_t j = Next(i);; j = Next(j)) {
                if (slots_[j].index < 0) break;
                const std::size_t home = Home(slots_[j].key);
                const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
                if (movable) {
                    slots_[i] = slots_[j];
                    i = j;
                }
            }
            slots_[i] = Slot{};
            --count_;
        }
        void clear() {
            for (Slot& s : slots_) s = Slot{};
            count_ = 0;
        }

    private:
        struct Slot {
            T key{};
            int index = -1;
        };
        // The high bits of a Fibonacci hash: aligned pointers differ only there.
        std::size_t Home(const T& key) const {
            return static_cast<std::size_t>((static_cast<std::uint64_t>(std::hash<T>{}(key)) * 0x9E3779B97F4A7C15ull) >>
                                            shift_);
        }
        std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
        void Grow() {
            std::vector<Slot> old = std::move(slots_);
            slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
            shift_ = 64;
            for (std::size_t n = slots_.size(); n > 1; n >>= 1) --shift_;
            count_ = 0;
            for (const Slot& s : old) {
                if (s.index >= 0) Set(s.key, s.index);
            }
        }
        std::vector<Slot> slots_;  // a power of two in size
        std::size_t count_ = 0;
        int shift_ = 64;
    };

    std::vector<T> m_List;
    IndexMap m_Dictionary;
};

}  // namespace qor
