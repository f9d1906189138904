#include "platform/system/MemoryReuse.h"

#include <cstdlib> // defines __GLIBC__ with the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Free memory above the heap's top goes back only beyond 128 MiB, the
    // heap grows by 16 MiB at a time, and blocks below 32 MiB come from
    // the heap rather than mappings of their own (setting it also stops the
    // library from moving the threshold by itself).
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}
