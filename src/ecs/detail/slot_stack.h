#pragma once
// The slot bookkeeping shared by the entity table and the component stores: a
// high-water mark and a stack of free slots below it (last freed, first reused).
// Arrays grow to twice the size needed: 4, 10, 22, 46, 94 from 4.
#include <vector>

namespace qor::detail {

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
            holeIndices.push_back(index);
        }
    }

    void Clear() {
        maxIndex = 0;
        holeIndices.clear();
    }
};

}  // namespace qor::detail
