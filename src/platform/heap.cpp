#include "platform/heap.h"

#include <malloc.h>

namespace {

constexpr int kMb = 1024 * 1024;

}  // namespace

// The renderer allocates and frees its scratch memory every frame. By default the C library
// hands freed memory at the heap's top back to the system (past 128 KB) and serves blocks past
// 128 KB by mapping pages of their own, unmapped on free; either way the next frame faults
// every page in again, which costs a busy garden more than drawing it. Setting any of these
// also stops the library from moving its thresholds by itself.
// - Trim threshold 64 MB: free memory at the top is kept up to what a large garden's frame
//   needs, yet a screen that freed far more (pictures let go of) still gives it back.
// - Top pad 16 MB: the heap grows in steps large enough that a frame rarely moves its end.
// - Mmap threshold 32 MB (the largest the library accepts): a frame's buffers come from the
//   heap and are reused; only blocks larger than any frame's get pages of their own.
void SetHeapPolicy() {
  mallopt(M_TRIM_THRESHOLD, 64 * kMb);
  mallopt(M_TOP_PAD, 16 * kMb);
  mallopt(M_MMAP_THRESHOLD, 32 * kMb);
}
