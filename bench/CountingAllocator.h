#pragma once

// Replaces the global allocator with one that counts, for benchmarks that report heap
// allocations. Include it in one file of a benchmark program only.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace cadence::bench {

inline std::atomic<std::size_t> g_allocations{0};

inline std::size_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace cadence::bench

// GCC cannot see that the replacements pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    cadence::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
