#include "platform/system/Heap.h"

#include <malloc.h>

namespace Velmora::Platform {

void Heap::KeepFreedMemory()
{
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 16 * Megabyte);
    // Larger blocks, such as pictures, still go back at once.
    mallopt(M_MMAP_THRESHOLD, Megabyte);
}

}  // namespace Velmora::Platform
