#pragma once
// The entry array of a store whose entries are plain bytes. New entries read as
// all-zero bytes. A small array lives on the heap; a large one has pages of its own,
// which the system hands out zeroed and maps only when first touched, and which
// growth remaps rather than copies: growing a store of a million entries neither
// copies nor touches the entries it holds, and the unused tail costs nothing until
// entries are taken there.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qor::detail {

// Untyped pages for EntryArray.
class ZeroedBytes {
public:
    ZeroedBytes() = default;
    ~ZeroedBytes() { Free(); }
    ZeroedBytes(const ZeroedBytes&) = delete;
    ZeroedBytes& operator=(const ZeroedBytes&) = delete;

    void* data() const { return data_; }
    // Grows to at least `bytes`, keeping the content; the new bytes read zero.
    void Grow(std::size_t used, std::size_t bytes) {
        if (bytes <= capacity_) return;
#if defined(__linux__)
        if (bytes >= kMappedFrom) {
            GrowMapped(used, bytes);
            return;
        }
#endif
        void* grown = std::realloc(data_, bytes);
        if (grown == nullptr) throw std::bad_alloc();
        data_ = grown;
        std::memset(static_cast<char*>(data_) + used, 0, bytes - used);
        capacity_ = bytes;
    }
    void Free() {
#if defined(__linux__)
        if (mapped_) {
            munmap(data_, capacity_);
        } else {
            std::free(data_);
        }
#else
        std::free(data_);
#endif
        data_ = nullptr;
        capacity_ = 0;
        mapped_ = false;
    }

private:
    static constexpr std::size_t kMappedFrom = std::size_t{64} << 10;
    static constexpr std::size_t kPage = 4096;
    static constexpr std::size_t kLargePage = std::size_t{2} << 20;

#if defined(__linux__)
    void GrowMapped(std::size_t used, std::size_t bytes) {
        const std::size_t length = (bytes + kPage - 1) / kPage * kPage;
        void* grown = MAP_FAILED;
        if (mapped_) {
            grown = mremap(data_, capacity_, length, MREMAP_MAYMOVE);
        } else {
            grown = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (grown != MAP_FAILED && used != 0) std::memcpy(grown, data_, used);
        }
        if (grown == MAP_FAILED) throw std::bad_alloc();
        // Walks whose live list has left entry order reach entries all over the
        // array; on large pages those reaches do not also miss the address cache.
        if (length >= kLargePage) madvise(grown, length, MADV_HUGEPAGE);
        if (!mapped_) std::free(data_);
        data_ = grown;
        capacity_ = length;
        mapped_ = true;
    }
#endif

    void* data_ = nullptr;
    std::size_t capacity_ = 0;  // bytes held
    bool mapped_ = false;
};

template <class E>
class EntryArray {
    static_assert(std::is_trivially_copyable_v<E> && std::is_trivially_destructible_v<E>, "entries are moved as bytes");

public:
    explicit EntryArray(std::size_t size) { resize(size); }
    EntryArray(const EntryArray&) = delete;
    EntryArray& operator=(const EntryArray&) = delete;

    E* data() { return static_cast<E*>(bytes_.data()); }
    const E* data() const { return static_cast<const E*>(bytes_.data()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    E& operator[](std::size_t i) { return data()[i]; }
    const E& operator[](std::size_t i) const { return data()[i]; }

    // Only grows. New entries are value-initialised, as a vector's; where that gives
    // all-zero bytes (the common case) the zeroed tail is left untouched.
    void resize(std::size_t size) {
        if (size <= size_) return;
        bytes_.Grow(size_ * sizeof(E), size * sizeof(E));
        if (!ValueIsZero()) std::uninitialized_value_construct_n(data() + size_, size - size_);
        size_ = size;
    }
    // Gives the memory back and starts again with `size` fresh entries.
    void Reset(std::size_t size) {
        bytes_.Free();
        size_ = 0;
        resize(size);
    }

private:
    static bool ValueIsZero() {
        static const bool zero = [] {
            alignas(E) unsigned char made[sizeof(E)] = {};
            ::new (static_cast<void*>(made)) E();
            const unsigned char none[sizeof(E)] = {};
            return std::memcmp(made, none, sizeof(E)) == 0;
        }();
        return zero;
    }

    ZeroedBytes bytes_;
    std::size_t size_ = 0;
};

}  // namespace qor::detail
