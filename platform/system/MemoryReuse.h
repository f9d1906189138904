#pragma once
// How the process hands freed memory back to the system. Opening a list
// allocates a row at a time, and a window that closes frees it all; with
// the C library's defaults that memory went back to the system at once
// and the next list faulted it in again page by page, and mid-sized blocks
// were mapped and unmapped one by one. The program keeps up to 128 MiB of
// freed memory for the next list instead (a desktop program opens and
// closes lists all day).

// Sets the allocator's thresholds; once, at the start of the process,
// before any thread runs. Nothing where the C library has no such tuning.
void KeepFreedMemoryForReuse();
