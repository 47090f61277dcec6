#pragma once
// The slot bookkeeping shared by the entity table and the component stores: a
// high-water mark and a stack of free slots below it (last freed, first reused).
// Arrays grow to twice the size needed: 4, 10, 22, 46, 94 from 4.
#include <vector>

namespace qor::detail {

// push_back for the lists of hot paths: the common case (room left) stays in
// place, the growth is one out-of-line call.
template <class V>
[[gnu::noinline]] void GrowForAppend(std::vector<V>& list) {
    list.reserve(list.empty() ? 8 : 2 * list.size());
}
template <class V>
[[gnu::always_inline]] inline void Append(std::vector<V>& list, V value) {
    if (list.size() == list.capacity()) [[unlikely]]
        GrowForAppend(list);
    // Tells the compiler that push_back will not grow the list.
    if (list.size() == list.capacity()) __builtin_unreachable();
    list.push_back(value);
}

struct SlotStack {
    int maxIndex = 0;
    std::vector<int> holeIndices;

    // The capacity an array grows to when `needed` slots do not fit in `capacity`.
    static int GrownCapacity(int capacity, int needed) { return capacity >= needed ? capacity : 2 * needed; }

    // The most recently freed slot, else the slot at maxIndex after `ensureCapacity`
    // (called with the capacity needed) has made room for it.
    template <class EnsureCapacity>
    int Take(EnsureCapacity&& ensureCapacity) {
        if (!holeIndices.empty()) {
            const int index = holeIndices.back();
            holeIndices.pop_back();
            return index;
        }
        ensureCapacity(maxIndex + 1);
        return maxIndex++;
    }

    // Frees a slot: the top one lowers maxIndex by one, any other goes on the stack.
    void Release(int index) {
        if (index == maxIndex - 1) {
            maxIndex = index;
        } else {
            Append(holeIndices, index);
        }
    }
    // Whether Release(index) needs no growth of the stack.
    bool CanReleaseInPlace(int index) const {
        return index == maxIndex - 1 || holeIndices.size() != holeIndices.capacity();
    }
    // Release for when CanReleaseInPlace holds.
    void ReleaseInPlace(int index) {
        if (index == maxIndex - 1) {
            maxIndex = index;
        } else {
            if (holeIndices.size() == holeIndices.capacity()) __builtin_unreachable();
            holeIndices.push_back(index);
        }
    }

    void Clear() {
        maxIndex = 0;
        holeIndices.clear();
    }
};

}  // namespace qor::detail
