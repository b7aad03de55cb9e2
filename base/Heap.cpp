/*
 * Caps glibc's arenas and fixes its mmap and trim thresholds, which stops their automatic
 * adjustment.
 */
#include "base/Heap.h"

#include <malloc.h>

namespace Base {

void LimitHeaps() {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 33'000'000);
}

} // namespace Base
