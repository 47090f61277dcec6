#pragma once
// The entry array of a store whose entries are plain bytes. It grows through realloc,
// which for a large array remaps its pages rather than copying them into a fresh
// allocation, so growing a store of a million entries neither copies nor touches
// the entries it already holds. New entries are value-initialised, as a vector's.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace qor::detail {

template <class E>
class EntryArray {
    static_assert(std::is_trivially_copyable_v<E> && std::is_trivially_destructible_v<E>, "entries are moved as bytes");

public:
    explicit EntryArray(std::size_t size) { resize(size); }
    ~EntryArray() { std::free(data_); }
    EntryArray(const EntryArray&) = delete;
    EntryArray& operator=(const EntryArray&) = delete;

    E* data() { return data_; }
    const E* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    E& operator[](std::size_t i) { return data_[i]; }
    const E& operator[](std::size_t i) const { return data_[i]; }

    // Only grows.
    void resize(std::size_t size) {
        if (size <= size_) return;
        void* grown = std::realloc(data_, size * sizeof(E));
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<E*>(grown);
        std::uninitialized_value_construct_n(data_ + size_, size - size_);
        size_ = size;
    }
    // Gives the memory back and starts again with `size` fresh entries.
    void Reset(std::size_t size) {
        std::free(data_);
        data_ = nullptr;
        size_ = 0;
        resize(size);
    }

private:
    E* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace qor::detail
