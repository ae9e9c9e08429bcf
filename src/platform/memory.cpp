#include "platform/memory.h"

#include <malloc.h>

namespace platform::memory {

void returnLargeBlocksAtOnce() {
    // A fixed threshold: by default it rises after each large block that is freed, until pictures come from
    // the heap, which keeps the pages of whatever was freed around them.
    constexpr int threshold = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
}

}  // namespace platform::memory
