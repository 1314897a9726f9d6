// Finds the parts of the picture that differ from the frame before. A car park mostly stands still under a camera that
// does too, and drawing only those parts is what makes smooth edges and soft shadows affordable without a GPU.
#pragma once

#include "engine/render/frame/RenderQueue.h"

#include <vector>

namespace Velmora {

/// Areas are rectangles of the viewport.
class Damage {
public:
    static constexpr Rect Everything{0.0f, 0.0f, 1.0f, 1.0f};

    /// What must be drawn to turn the picture of the last call into this one, the queue's last flats aside.
    /// `shadowBlur` is how far a shadow's edge reaches, in units of the world.
    std::vector<Rect> Compare(const RenderQueue& queue, const View& view, float shadowBlur);

    /// Makes the next answer `Everything`.
    void Forget() { _last.reset(); }

    /// The copies that may show in an area.
    static MeshBatch Within(const MeshBatch& batch, const Rect& area, const Mat4& worldToClip);

    /// One thing that was drawn: a digest of all that decides its look, and where it can show.
    struct Mark {
        std::size_t Digest;
        Bounds Space;
    };

private:
    struct Frame {
        Mat4 WorldToClip;
        Color Background;
        Lighting Sunlight;
        std::vector<Mark> Marks;
        /// Digests hold addresses, which must not pass to other meshes and textures before the next frame.
        std::vector<std::shared_ptr<const void>> Held;
    };

    std::optional<Frame> _last;
};

}  // namespace Velmora
