#pragma once
// A stable sort for the few elements of one raycast: it never allocates, where
// std::stable_sort takes a temporary buffer on every call.
#include <utility>
#include <vector>

namespace qor {

template <typename T, typename Less>
void StableInsertionSort(std::vector<T>& v, Less less) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        std::size_t j = i;
        if (!less(v[j], v[j - 1])) continue;
        T moving = std::move(v[i]);
        while (j > 0 && less(moving, v[j - 1])) {
            v[j] = std::move(v[j - 1]);
            --j;
        }
        v[j] = std::move(moving);
    }
}

}  // namespace qor
