#include "engine/render/Sprite.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Packing.h"

namespace Velmora {
namespace {

constexpr int LargestSide = 8192;
constexpr int OutlineBands = 12;
constexpr std::uint8_t SolidAlpha = 128;

struct CompiledSprite {
    glm::ivec2 Size;
    SpriteSettings Settings;
    std::vector<Vec2> Outline;
    Bytes Deflated;

    void Transfer(auto& stream)
    {
        stream.Value(Size);
        stream.Value(Settings);
        stream.Values(Outline);
        stream.Values(Deflated);
    }
};

/// The box around the solid pixels of some rows, in fractions of the size with y up.
std::optional<Rect> SolidPart(glm::ivec2 size, ByteView pixels, int firstRow, int endRow)
{
    glm::ivec2 min = size;
    glm::ivec2 max(0);
    for (int row = firstRow; row < endRow; ++row) {
        for (int x = 0; x < size.x; ++x) {
            if (pixels[(static_cast<std::size_t>(row) * size.x + x) * 4 + 3] >= SolidAlpha) {
                min = glm::min(min, glm::ivec2(x, size.y - row - 1));
                max = glm::max(max, glm::ivec2(x + 1, size.y - row));
            }
        }
    }
    if (min.x >= max.x) {
        return std::nullopt;
    }
    return Rect::FromCorners(Vec2(min) / Vec2(size), Vec2(max) / Vec2(size));
}

/// Down the right side of a stack of such boxes, and up the left.
std::vector<Vec2> TraceOutline(glm::ivec2 size, ByteView pixels)
{
    std::vector<Vec2> outline;
    std::vector<Vec2> leftSide;
    for (int band = 0; band < OutlineBands; ++band) {
        if (const auto box =
                SolidPart(size, pixels, band * size.y / OutlineBands, (band + 1) * size.y / OutlineBands)) {
            outline.insert(outline.end(), {box->Max(), {box->XMax(), box->YMin()}});
            leftSide.insert(leftSide.end(), {{box->XMin(), box->YMax()}, box->Min()});
        }
    }
    outline.insert(outline.end(), leftSide.rbegin(), leftSide.rend());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

}  // namespace

VELMORA_ASSET(Sprite, ".svg", ".shot");

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteSettings& settings, std::vector<Vec2> outline)
    : _texture(std::move(texture)), _settings(settings), _outline(std::move(outline))
{
    if (_outline.empty()) {
        _outline = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    }
}

Bytes Sprite::Compile(int width, int height, ByteView pixels, const SpriteSettings& settings)
{
    Packer packer;
    CompiledSprite{{width, height}, settings, TraceOutline({width, height}, pixels), Texture::Deflate(pixels)}.Transfer(
        packer);
    return packer.Take();
}

std::shared_ptr<Sprite> Sprite::Read(AssetBytes bytes, AssetResolver&)
{
    CompiledSprite compiled;
    Unpacker unpacker(bytes);
    compiled.Transfer(unpacker);

    const glm::ivec2 size = compiled.Size;
    const bool hasSize = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= LargestSide;
    const bool hasScale = compiled.Settings.Density > 0.0f && compiled.Settings.PixelsPerUnit > 0.0f;
    if (!hasSize || !hasScale || compiled.Deflated.empty()) {
        throw ContentError("the picture is damaged");
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(size.x, size.y, std::move(compiled.Deflated)),
                                    compiled.Settings, std::move(compiled.Outline));
}

Vec2 Sprite::Size() const
{
    return Vec2(_texture->Width(), _texture->Height()) / _settings.Density;
}

Rect Sprite::LocalRect() const
{
    const Vec2 size = Size() / PixelsPerUnit();
    return Rect::FromCorners(-Pivot() * size, (1.0f - Pivot()) * size);
}

std::vector<Vec2> Sprite::Outline() const
{
    const Rect rect = LocalRect();
    std::vector<Vec2> outline = _outline;
    for (Vec2& point : outline) {
        point = rect.Min() + point * rect.Size();
    }
    return outline;
}

}  // namespace Velmora
