// Draws the world. The picture of a world with meshes is kept, and only what has changed in it is drawn again.
#pragma once

#include "engine/render/frame/Damage.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderTarget.h"

namespace Velmora::Gl {

class WorldPass {
public:
    WorldPass(Device& device, FlatPass& flats, int samples, const ShadowQuality& shadows);

    /// Fills all of the output, and leaves it bound.
    void Draw(const RenderQueue& queue, const View& view, const RenderTarget& output);

    /// Makes the next picture owe nothing to the last.
    void Forget();

private:
    void Mend(const RenderQueue& queue, const View& view);
    void DrawLastFlats(const DrawList& list, const View& view, const RenderTarget& output);
    void DrawBox(const RenderQueue& queue, const View& view, const PixelBox& box, glm::ivec2 size);

    FlatPass& _flats;
    MeshPass _meshes;
    int _samples;
    Damage _damage;
    std::optional<RenderTarget> _kept;
    std::optional<RenderTarget> _multisampled;
};

}  // namespace Velmora::Gl
