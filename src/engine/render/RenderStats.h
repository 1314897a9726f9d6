// What a frame cost.
#pragma once

namespace Velmora {

/// Shadows included.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

}  // namespace Velmora
