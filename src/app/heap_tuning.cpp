#include "app/heap_tuning.h"

// The C library says who it is only once one of its headers is in: without this the check
// below saw no glibc, and the tuning was compiled out.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void HeapTuning::keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (glibc's largest) come from the heap, and up to 256 MB of free heap is
    // kept before any is returned.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
