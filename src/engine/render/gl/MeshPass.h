// Draws lit and shadowed meshes.
#pragma once

#include "engine/render/gl/ShadowMap.h"

#include <map>
#include <utility>

namespace Velmora::Gl {

struct ShadowQuality {
    int MapSide;
    int Taps;      ///< Lookups a pixel.
    float Spread;  ///< How far they lie from the middle, in texels.
};

class MeshPass {
public:
    MeshPass(Device& device, const ShadowQuality& quality);

    /// Brings the shadows up to date, which leaves another framebuffer bound.
    void Prepare(const RenderQueue& queue, const View& view);

    ShadowMap& Shadows() { return _shadows; }

    /// How far the soft edge of a shadow can reach, in units of the world.
    float ShadowBlur() const;

    /// Into the bound target, with the blending and the depth test that are set.
    void Draw(const MeshBatch& batch);

private:
    struct Variant {
        Program Shader;
        bool IsPrepared = false;

        explicit Variant(std::string_view defines);
    };

    Variant& VariantFor(const MeshState& state);
    void SetFrameUniforms(const Program& program) const;

    Device& _device;
    ShadowQuality _quality;
    ShadowMap _shadows;
    std::map<std::pair<bool, Shading>, Variant> _variants;
    Lighting _lighting;
    View _view;
};

}  // namespace Velmora::Gl
