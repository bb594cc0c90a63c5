#pragma once

// The live preview allocates the same large buffers (PDF bytes, page images, decoded maps) after
// every keystroke. By default the C library hands such blocks straight back to the system and
// maps fresh ones next time, and every fresh page then costs a page fault: on a virtual machine
// that made rasterising a page almost twice as slow. Keeping freed memory for reuse avoids it.
class HeapTuning {
public:
    // Call once at start, before other threads allocate. Does nothing off glibc.
    static void keepFreedMemoryForReuse();
};
