// How the C library's heap treats memory that is freed.
#pragma once

namespace Velmora::Platform::Heap {

/// A software rasteriser allocates and frees megabytes in every frame. Left alone, the heap returns them to the system
/// each time, and taking them back page by page can cost more than the drawing. To be called once, at the start.
void KeepFreedMemory();

}  // namespace Velmora::Platform::Heap
