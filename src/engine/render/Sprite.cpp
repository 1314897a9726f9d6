/*
 * Compiles RGBA pixels into a sprite's stored form and reads that form back. Compile does the slow
 * scanning of pixels ahead of time: it traces an outline for colliders and finds a cover for
 * drawing, then packs both with the settings and the deflated pixels. Read unpacks the same
 * fields, checks them and builds the sprite. Points are stored as fractions of the picture with y
 * up, so they hold at any density or scale.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Packing.h"

namespace Velmora {
namespace {

constexpr int LargestSide = 8192;
constexpr int OutlineBands = 12;
constexpr std::uint8_t SolidAlpha = 128;
/// Filtering spreads a texel this many texels when the picture is drawn small.
constexpr float FilterReach = 3.0f;
/// An octagon has three times a quad's triangles, which a smaller saving does not pay for.
constexpr float LargestUsefulCover = 0.9f;

struct CompiledSprite {
    glm::ivec2 Size;
    SpriteSettings Settings;
    std::vector<Vec2> Outline;
    SpriteCover Cover;
    Bytes Deflated;

    // Serves for packing and unpacking, so the order and types of these calls are the stored
    // format. Changing them makes sprites compiled earlier unreadable.
    void Transfer(auto& stream)
    {
        stream.Value(Size);
        stream.Value(Settings);
        stream.Values(Outline);
        stream.Values(Cover.Corners);
        stream.Value(Cover.IsBlank);
        stream.Values(Deflated);
    }
};

/// The box around those pixels of some rows that reach an alpha, in fractions of the size with y up.
std::optional<Rect> PartAtLeast(std::uint8_t alpha, glm::ivec2 size, ByteView pixels, int firstRow, int endRow)
{
    // The box starts inside out, so the first pixel found sets all four sides.
    glm::ivec2 min = size;
    glm::ivec2 max(0);
    for (int row = firstRow; row < endRow; ++row) {
        for (int x = 0; x < size.x; ++x) {
            if (pixels[(static_cast<std::size_t>(row) * size.x + x) * 4 + 3] >= alpha) {
                // Rows count from the top but y from the bottom: in a picture 4 high, row 0 covers
                // y 3 to 4.
                min = glm::min(min, glm::ivec2(x, size.y - row - 1));
                max = glm::max(max, glm::ivec2(x + 1, size.y - row));
            }
        }
    }
    // Still inside out, so no pixel reached the alpha.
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
        // Neighbouring bands share their limits, so no row is missed: a height of 100 is cut at 0,
        // 8, 16, 25 and so on. Under 12 rows some bands have no rows and give no box.
        if (const auto box = PartAtLeast(SolidAlpha, size, pixels, band * size.y / OutlineBands,
                                         (band + 1) * size.y / OutlineBands)) {
            outline.insert(outline.end(), {box->Max(), {box->XMax(), box->YMin()}});
            leftSide.insert(leftSide.end(), {{box->XMin(), box->YMax()}, box->Min()});
        }
    }
    // Reversed, the left side runs from the bottom up and closes the polygon clockwise.
    outline.insert(outline.end(), leftSide.rbegin(), leftSide.rend());
    // Touching boxes with the same side edge give the same corner twice in a row.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

/// Points around the first and last visible pixel of each row, in fractions of the size with y up.
std::vector<Vec2> VisibleRim(glm::ivec2 size, ByteView pixels)
{
    std::vector<Vec2> rim;
    for (int row = 0; row < size.y; ++row) {
        // Any alpha above zero counts here, unlike in the outline, since faint pixels have to be
        // drawn too.
        if (const auto line = PartAtLeast(1, size, pixels, row, row + 1)) {
            // In a picture 100 wide the margin is 0.03 on each side, kept within the picture.
            const Vec2 min = glm::max(line->Min() - FilterReach / Vec2(size), 0.0f);
            const Vec2 max = glm::min(line->Max() + FilterReach / Vec2(size), 1.0f);
            rim.insert(rim.end(), {min, {min.x, max.y}, max, {max.x, min.y}});
        }
    }
    return rim;
}

/// The picture's box, with each corner cut off as far as the visible pixels allow.
SpriteCover FindCover(glm::ivec2 size, ByteView pixels)
{
    const std::vector<Vec2> rim = VisibleRim(size, pixels);
    if (rim.empty()) {
        // Nothing shows, so there are no corners to find.
        return {};
    }
    Vec2 min(1.0f);
    Vec2 max(0.0f);
    for (const Vec2& point : rim) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // The smallest byte being 255 means that all of them are, alpha included.
    SpriteCover cover{.IsBlank = std::ranges::min(pixels) == UINT8_MAX};
    float area = (max.x - min.x) * (max.y - min.y);
    // Clockwise from the bottom left, with two points for each corner. The drawing code relies on
    // there being eight in order around the shape.
    for (const Vec2& inwards : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec2 corner(inwards.x > 0 ? min.x : max.x, inwards.y > 0 ? min.y : max.y);
        float cut = 1.0f;
        for (const Vec2& point : rim) {
            // The product adds up a point's distances from the corner along both axes, and the
            // smallest sum is the deepest cut that loses no point. From corner (0, 0), points (0,
            // 0.3) and (0.4, 0) allow 0.3, which gives (0.3, 0) and (0, 0.3).
            cut = std::min(cut, glm::dot(point - corner, inwards));
        }
        const Vec2 sideways = corner + Vec2(cut * inwards.x, 0.0f);
        const Vec2 upright = corner + Vec2(0.0f, cut * inwards.y);
        // Going clockwise, the bottom left and top right corners are reached along a horizontal
        // edge, the other two along an upright one.
        const bool isSidewaysFirst = inwards.x == inwards.y;
        cover.Corners.push_back(isSidewaysFirst ? sideways : upright);
        cover.Corners.push_back(isSidewaysFirst ? upright : sideways);
        // Each cut takes off a triangle: 0.3 removes 0.045 of the picture's area.
        area -= cut * cut / 2.0f;
    }
    if (area > LargestUsefulCover) {
        cover.Corners.clear();
    }
    return cover;
}

}  // namespace

VELMORA_ASSET(Sprite, ".svg", ".shot");

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteSettings& settings, std::vector<Vec2> outline,
               SpriteCover cover)
    : _texture(std::move(texture)), _settings(settings), _outline(std::move(outline)), _cover(std::move(cover))
{
    if (_outline.empty()) {
        // The whole picture, clockwise from the top right as a traced outline runs. This also
        // serves pictures with no pixel solid enough to trace.
        _outline = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    }
}

Bytes Sprite::Compile(int width, int height, ByteView pixels, const SpriteSettings& settings)
{
    Packer packer;
    const glm::ivec2 size(width, height);
    CompiledSprite{size, settings, TraceOutline(size, pixels), FindCover(size, pixels), Texture::Deflate(pixels)}
        .Transfer(packer);
    return packer.Take();
}

std::shared_ptr<Sprite> Sprite::Read(AssetBytes bytes, AssetResolver&)
{
    CompiledSprite compiled;
    Unpacker unpacker(bytes);
    compiled.Transfer(unpacker);

    const glm::ivec2 size = compiled.Size;
    const bool hasSize = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= LargestSide;
    // Size and LocalRect divide by these. Written as a test for greater than zero, it turns away
    // NaN as well.
    const bool hasScale = compiled.Settings.Density > 0.0f && compiled.Settings.PixelsPerUnit > 0.0f;
    if (!hasSize || !hasScale || compiled.Deflated.empty()) {
        throw ContentError("the picture is damaged");
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(size.x, size.y, std::move(compiled.Deflated)),
                                    compiled.Settings, std::move(compiled.Outline), std::move(compiled.Cover));
}

Vec2 Sprite::Size() const
{
    return Vec2(_texture->Width(), _texture->Height()) / _settings.Density;
}

Rect Sprite::LocalRect() const
{
    // 200 texels at density 2 are 100 logical pixels, and at 100 pixels per unit 1 unit. A pivot
    // of 0.5 then puts the edges at -0.5 and 0.5.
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
