#include "large_blocks.h"

#include <malloc.h>

namespace {

// The C library's own starting bar; set, it stays.
constexpr int LargeBlock = 128 * 1024;

}  // namespace

void handBackLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}
