#include "bench/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t s_Allocations = 0;

} // namespace

// A sanitizer brings its own of each form, so every form whose memory reaches the deletes below is replaced.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++s_Allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) {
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

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

std::int64_t Bench::CountAllocations(const std::function<void()>& work) {
    const std::int64_t before = s_Allocations;
    work();
    return s_Allocations - before;
}
