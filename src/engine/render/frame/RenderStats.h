// What a frame cost.
#pragma once

namespace Velmora {

/// Shadows included.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// False when some sprites wait for a later frame, because this one has uploaded enough.
    bool IsComplete = true;
};

}  // namespace Velmora
