#include "app/heap_tuning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A block the size of a page of PDF bytes with pictures comes from the heap, and once freed it
// stays there for the next composition instead of going back to the system.
TEST(HeapTuning, LargeFreedBlocksStayForReuse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#elif defined(__GLIBC__)
    HeapTuning::keepFreedMemoryForReuse();
    constexpr std::size_t kBlock = 24 * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    auto block = std::make_unique<char[]>(kBlock);
    block[kBlock - 1] = 1;
    EXPECT_EQ(mallinfo2().hblkhd, before.hblkhd) << "mapped on its own, not from the heap";
    block.reset();
    EXPECT_GE(mallinfo2().fordblks, before.fordblks + kBlock) << "given back to the system";
#else
    GTEST_SKIP() << "the tuning is for glibc's allocator";
#endif
}

}  // namespace
