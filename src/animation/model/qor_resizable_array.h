#pragma once
// The growable scratch array of the path constraint: grows only, and to the exact
// size asked, so asking for one size every update allocates once.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qor {

template <typename T>
class QorResizableArray {
public:
    static constexpr std::int32_t DefaultCapacity = 4;
    QorResizableArray() : QorResizableArray(DefaultCapacity) {}
    explicit QorResizableArray(std::int32_t capacity) : items(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)) {}

    std::vector<T> items;
    std::int32_t count() const { return count_; }

    // The items, possibly longer than n; those below the old count keep their values.
    std::vector<T>& Resize(std::int32_t n) {
        if (n > count_) {
            std::vector<T> grown(static_cast<std::size_t>(n));
            for (std::int32_t i = 0; i < count_; ++i)
                grown[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(i)];
            items = std::move(grown);
            count_ = n;
        }
        return items;
    }

private:
    std::int32_t count_ = 0;
};

}  // namespace qor
