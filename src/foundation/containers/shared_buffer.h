#pragma once
// Scratch arrays per element type, cached by exact length, so per-step code
// reuses them instead of allocating. Main thread only: workers running at the
// same time must not share one cache or one array.
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "foundation/errors/helpers_errors.h"

namespace qor {

template <typename T = void>
class QorSharedBuffer;

// QorSharedBuffer<>: the type-independent base the manager clears.
template <>
class QorSharedBuffer<void> {
public:
    virtual ~QorSharedBuffer() = default;
    virtual void Clear() = 0;

protected:
    QorSharedBuffer() = default;
};

// The caches made in this process; a fresh process has none.
class QorSharedBufferManager {
public:
    static void AddBuffer(std::shared_ptr<QorSharedBuffer<>> buffer);
    // Clears every registered cache in registration order, then forgets them.
    static void ClearBuffers();
    static const std::vector<std::shared_ptr<QorSharedBuffer<>>>& buffers();

private:
    static std::vector<std::shared_ptr<QorSharedBuffer<>>>& Buffers();
};

template <typename T>
class QorSharedBuffer : public QorSharedBuffer<void> {
public:
    // A shared array: the cache and every holder share it, so an array held
    // while the cache is cleared stays valid for its holder.
    using Array = std::shared_ptr<std::vector<T>>;

    // The cache of this element type; made and registered when there is none.
    static std::shared_ptr<QorSharedBuffer> instance() {
        auto& inst = Instance();
        if (!inst) {
            inst = std::shared_ptr<QorSharedBuffer>(new QorSharedBuffer());
            QorSharedBufferManager::AddBuffer(inst);
        }
        return inst;
    }

    // The one array of exactly `length` items, made (zero values) on first request.
    Array GetArray(int length) {
        if (length < 0) throw QorArgumentOutOfRangeError("length");
        auto& slot = arrays_[length];
        if (!slot) slot = std::make_shared<std::vector<T>>(static_cast<std::size_t>(length));
        return slot;
    }

    // The array of the list's count, with the list's items copied in.
    template <std::ranges::sized_range List>
    Array GetArray(const List& list) {
        Array a = GetArray(static_cast<int>(std::ranges::size(list)));
        std::ranges::copy(list, a->begin());
        return a;
    }

    // Sets every element to `value`, so the cache keeps no objects reachable.
    static void ClearArray(std::vector<T>& array, const T& value = T{}) {
        std::fill(array.begin(), array.end(), value);
    }

    // Forgets every cached array; the next `instance` makes a new cache.
    void Clear() override {
        arrays_.clear();
        if (Instance().get() == this) Instance().reset();
    }

    std::size_t arrayCount() const { return arrays_.size(); }

private:
    QorSharedBuffer() = default;

    static std::shared_ptr<QorSharedBuffer>& Instance() {
        static std::shared_ptr<QorSharedBuffer> instance_;
        return instance_;
    }

    std::map<int, Array> arrays_;
};

}  // namespace qor
