#include "bench/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t s_Allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++s_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::int64_t Bench::CountAllocations(const std::function<void()>& work) {
    const std::int64_t before = s_Allocations;
    work();
    return s_Allocations - before;
}
