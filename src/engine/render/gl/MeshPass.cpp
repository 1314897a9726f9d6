/*
 * Draws batches of mesh instances with a shader variant chosen by picture and shading. Prepare has
 * to run before the draws of a frame: it updates the shadow map, keeps the light and the view, and
 * marks the variants as out of date. Draw then sets the frame's uniforms in a variant at its first
 * use, and later batches rely on the program remembering them.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/gl/Shaders.h"

#include <fmt/format.h>

namespace Velmora::Gl {

MeshPass::Variant::Variant(std::string_view defines) : Shader(Shaders::MeshVertex, Shaders::MeshFragment, defines) {}

MeshPass::MeshPass(Device& device, const ShadowQuality& quality)
    : _device(device), _quality(quality), _shadows(device, quality.MapSide)
{
}

void MeshPass::Prepare(const RenderQueue& queue, const View& view)
{
    _shadows.Update(queue, view);
    _lighting = queue.Sunlight;
    _view = view;
    for (auto& [key, variant] : _variants) {
        variant.IsPrepared = false;
    }
}

float MeshPass::ShadowBlur() const
{
    // The spread, the blend with the next texel and the lift, all stretched by a slanting sun.
    constexpr float Allowance = 3.0f;
    // With texels 0.05 wide and a spread of 1.5 this gives 0.05 * 2.5 * 3 = 0.375.
    return _shadows.TexelInWorld() * (_quality.Spread + 1.0f) * Allowance;
}

void MeshPass::Draw(const MeshBatch& batch)
{
    Variant& variant = VariantFor(batch.State);
    // Comes before any Set, which writes to the program in use.
    variant.Shader.Use();
    if (!std::exchange(variant.IsPrepared, true)) {
        SetFrameUniforms(variant.Shader);
    }
    if (batch.State.Picture) {
        _device.BindPicture(batch.State.Picture, true);
        variant.Shader.Set("uTiling", batch.State.Tiling);
    }
    _device.Draw(batch);
}

MeshPass::Variant& MeshPass::VariantFor(const MeshState& state)
{
    // The number of taps is compiled in too, but is left out of the key because it stays the same
    // for the life of the pass.
    const std::pair key(state.Picture != nullptr, state.Shaded);
    if (const auto found = _variants.find(key); found != _variants.end()) {
        return found->second;
    }
    const std::string defines =
        fmt::format("#define SHADOW_TAPS {}\n{}\n{}\n{}", _quality.Taps, state.Picture ? "#define TEXTURED" : "",
                    state.Shaded == Shading::Unlit ? "#define UNLIT" : "",
                    state.Shaded == Shading::ShadowCatcher ? "#define SHADOW_CATCHER" : "");
    return _variants.try_emplace(key, defines).first->second;
}

void MeshPass::SetFrameUniforms(const Program& program) const
{
    program.Set("uViewProjection", _view.WorldToClip());
    // The vertex shader subtracts the position times w, so w = 0 gives all vertices the same
    // direction to the eye.
    program.Set("uEye", _view.Optics.Orthographic ? Vec4(-_view.Forward(), 0.0f) : Vec4(_view.Position, 1.0f));
    program.Set("uToSun", -Normalized(_lighting.Direction));
    program.Set("uSun", Vec3(_lighting.Sun.ToVec4()) * _lighting.Intensity);
    program.Set("uSky", Vec3(_lighting.Sky.ToVec4()));
    program.Set("uGround", Vec3(_lighting.Ground.ToVec4()));
    program.Set("uShadowStrength", _lighting.ShadowStrength);
    program.Set("uShadowMap", Device::ShadowUnit);
    program.Set("uWorldToShadow", _shadows.WorldToMap());
    // The spread counts texels, while the shader offsets its lookups in map coordinates.
    program.Set("uShadowSpread", _shadows.TexelInMap() * _quality.Spread);
    program.Set("uShadowLift", _shadows.TexelInWorld() * (_quality.Spread + 0.8f));
}

}  // namespace Velmora::Gl
