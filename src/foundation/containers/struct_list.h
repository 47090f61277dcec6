#pragma once
// A growable list of value records that is itself a small value record, so it
// can live inside a component and be emptied by the component's Reset. Copies
// share one item array but keep their own capacity and count: change the list
// where it is stored, never a temporary copy.
#include <algorithm>
#include <functional>
#include <memory>

#include "foundation/errors/helpers_errors.h"

namespace qor {

template <typename T>
class QorStructList {
public:
    static constexpr int DefaultCapacity = 4;
    using Predicate = std::function<bool(const T&)>;

    // The storage; slots [0, count) are live. Null for a zeroed record.
    std::shared_ptr<T[]> items;

    // A zeroed record: no slots; Clear or Reset gives it some.
    QorStructList() = default;
    explicit QorStructList(int capacity) {
        if (capacity < 0) throw QorArgumentOutOfRangeError("capacity");
        capacity_ = capacity;
        items = std::make_shared<T[]>(static_cast<std::size_t>(capacity));
    }

    int capacity() const { return capacity_; }
    int count() const { return count_; }
    // Growing past the capacity enlarges to exactly `value`; slots coming into
    // the live range keep what they held.
    void count(int value) {
        if (value < 0) throw QorArgumentOutOfRangeError("value");
        if (value > capacity_) Enlarge(value);
        count_ = value;
    }

    T& operator[](int index) { return items[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return items[static_cast<std::size_t>(index)]; }

    // A list without slots cannot grow: it asks for twice zero and fails.
    void Add(const T& item) {
        if (count_ >= capacity_) Enlarge(2 * capacity_);
        items[static_cast<std::size_t>(count_++)] = item;
    }

    int IndexOf(const T& item) const {
        for (int i = 0; i < count_; ++i) {
            if ((*this)[i] == item) return i;
        }
        return -1;
    }

    int FindIndex(const Predicate& match) const { return Scan(0, count_, match); }
    int FindIndex(int startIndex, const Predicate& match) const {
        CheckStart(startIndex);
        return Scan(startIndex, count_, match);
    }
    // `end` is exclusive and must lie below the count, so the last item is never examined.
    int FindIndex(int startIndex, int end, const Predicate& match) const {
        CheckStart(startIndex);
        if (end < startIndex || end >= count_) {
            throw QorArgumentError("count < startIndex || count >= count", "count");
        }
        return Scan(startIndex, end, match);
    }

    // Without ensureOrder the last item fills the hole. The vacated slot keeps its old copy.
    void RemoveAt(int index, bool ensureOrder = false) {
        if (index < 0 || index >= count_) throw QorArgumentError("index < 0 || index >= count", "index");
        if (index != count_ - 1) {
            T* p = items.get();
            if (ensureOrder) {
                std::move(p + index + 1, p + count_, p + index);
            } else {
                p[index] = p[count_ - 1];
            }
        }
        --count_;
    }

    bool Remove(const T& item, bool ensureOrder = false) {
        const int i = IndexOf(item);
        if (i != -1) RemoveAt(i, ensureOrder);
        return i != -1;
    }

    // Empties the list and zeroes every slot; a list without slots gets DefaultCapacity.
    void Clear() {
        count_ = 0;
        if (!items || capacity_ == 0) {
            capacity_ = DefaultCapacity;
            items = std::make_shared<T[]>(static_cast<std::size_t>(capacity_));
        }
        std::fill(items.get(), items.get() + capacity_, T{});
    }

    void Reset() { Clear(); }

    // Copies this list into `destination`, enlarging it to exactly our count when
    // needed; its slots beyond keep their values.
    void Overwrite(QorStructList& destination) const {
        if (destination.capacity_ < count_) destination.Enlarge(count_);
        destination.count_ = count_;
        if (count_ > 0 && destination.items != items) {
            std::copy(items.get(), items.get() + count_, destination.items.get());
        }
    }

private:
    void Enlarge(int size) {
        if (size <= capacity_) throw QorArgumentError("size <= capacity", "size");
        auto fresh = std::make_shared<T[]>(static_cast<std::size_t>(size));
        if (items) std::copy(items.get(), items.get() + count_, fresh.get());
        items = std::move(fresh);
        capacity_ = size;
    }

    void CheckStart(int startIndex) const {
        if (startIndex < 0 || startIndex >= count_) {
            throw QorArgumentError("startIndex < 0 || startIndex >= count", "startIndex");
        }
    }

    int Scan(int from, int to, const Predicate& match) const {
        for (int i = from; i < to; ++i) {
            if (match((*this)[i])) return i;
        }
        return -1;
    }

    int capacity_ = 0;
    int count_ = 0;
};

}  // namespace qor
