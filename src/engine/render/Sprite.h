// A picture with a size, a pivot and slice borders, for the interface, the world and particles.
#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Velmora {

/// Lengths are in logical pixels, the unit of the interface.
struct SpriteSettings {
    float Density = 1.0f;          ///< Texels per logical pixel.
    float PixelsPerUnit = 100.0f;  ///< Logical pixels per unit of the world.
    Vec2 Pivot{0.5f, 0.5f};        ///< From (0, 0), bottom left, to (1, 1).
    Vec4 Border{0.0f};             ///< Left, bottom, right and top: what a sliced image does not stretch.
};

/// The part of a picture that is worth drawing. A software rasteriser pays as much for a clear pixel as for any other.
struct SpriteCover {
    /// An octagon around all that shows, in fractions of the size with y up; empty when that would save little.
    std::vector<Vec2> Corners;
    /// All of the picture is white, so plain colour does as well.
    bool IsBlank = false;
};

class Sprite final : public Asset {
public:
    explicit Sprite(std::shared_ptr<Texture> texture, const SpriteSettings& settings = {},
                    std::vector<Vec2> outline = {}, SpriteCover cover = {});

    /// The compiled form of RGBA pixels: top row first, colour not multiplied by the alpha.
    static std::vector<std::uint8_t> Compile(int width, int height, std::span<const std::uint8_t> pixels,
                                             const SpriteSettings& settings);

    /// Throws `ContentError` on damaged bytes.
    static std::shared_ptr<Sprite> Read(AssetBytes bytes, AssetResolver& assets);

    /// The sprite covers all of it.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// In logical pixels.
    Vec2 Size() const;
    Vec4 Border() const { return _settings.Border; }
    Vec2 Pivot() const { return _settings.Pivot; }
    float PixelsPerUnit() const { return _settings.PixelsPerUnit; }

    /// What it covers in units of the world, with the pivot at the origin.
    Rect LocalRect() const;

    /// A polygon around the visible pixels, in the same units: the shape for a 2-D collider.
    std::vector<Vec2> Outline() const;

    const SpriteCover& Cover() const { return _cover; }

private:
    std::shared_ptr<Texture> _texture;
    SpriteSettings _settings;
    std::vector<Vec2> _outline;  // As fractions of the size, y up.
    SpriteCover _cover;
};

}  // namespace Velmora
