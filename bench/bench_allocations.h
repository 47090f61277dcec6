#pragma once
// Counts the binary's heap allocations by replacing the global operator new;
// include it in the one source file of a benchmark.
#include <atomic>
#include <cstdlib>
#include <new>

namespace qor::bench {
inline std::atomic<long long> g_allocations{0};
}  // namespace qor::bench

void* operator new(std::size_t size) {
    qor::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
