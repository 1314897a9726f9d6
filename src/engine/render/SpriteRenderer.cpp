/*
 * Draws a sprite at its node by adding triangles to a draw list. Draw fades the colour by the
 * view's opacity, then adds the sprite's octagon if it has one and otherwise a quad of the whole
 * picture. LocalRect applies the flips for both the drawing and the bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/frame/DrawList.h"

namespace Velmora {
namespace {

constexpr std::size_t OctagonCorners = 8;

void AddOctagon(DrawList& list, const Sprite& sprite, const Rect& rect, const Color& color)
{
    // Four triangles cut off the odd corners, and two fill what is left between 0, 2, 4 and 6.
    static constexpr std::uint16_t Triangles[] = {0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 0, 0, 2, 4, 4, 6, 0};
    const PackedColor tint = PackedColor::Blended(color);
    std::array<DrawVertex, OctagonCorners> vertices;
    std::ranges::transform(sprite.Cover().Corners, vertices.begin(), [&](Vec2 corner) {
        // Corners have y up, while texture rows start at the top. A flipped rectangle mirrors only
        // the positions, so the picture turns with it.
        return DrawVertex{Vec3(rect.Min() + corner * rect.Size(), 0.0f), {corner.x, 1.0f - corner.y}, tint};
    });
    list.AddTriangles(sprite.GetTexture(), vertices, Triangles);
}

}  // namespace

VELMORA_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<Drawable>()
        .Field("Sprite", &SpriteRenderer::_sprite)
        .Field("Color", &SpriteRenderer::_color)
        .Field("FlipX", &SpriteRenderer::_flipX)
        .Field("FlipY", &SpriteRenderer::_flipY);
}

Bounds SpriteRenderer::LocalBounds() const
{
    const Rect rect = LocalRect();
    // A flipped rectangle has its corners swapped, and bounds need them in order.
    return {Vec3(glm::min(rect.Min(), rect.Max()), 0.0f), Vec3(glm::max(rect.Min(), rect.Max()), 0.0f)};
}

Bounds SpriteRenderer::WorldBounds() const
{
    return LocalBounds().Transformed(GetNode().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list, const DrawView& view) const
{
    const Color color = _color.WithAlpha(_color.A * view.Opacity);
    if (!_sprite || color.A <= 0.0f) {
        return;
    }
    const Mat4 outer = list.Transform();
    list.SetTransform(outer * GetNode().WorldMatrix());
    if (const SpriteCover& cover = _sprite->Cover(); cover.Corners.size() == OctagonCorners) {
        AddOctagon(list, *_sprite, LocalRect(), color);
    } else {
        // A blank picture needs no texture, as the colour alone looks the same.
        list.AddQuad(cover.IsBlank ? nullptr : _sprite->GetTexture(), LocalRect(), color);
    }
    // The list is shared, so what is added next must find the transform as it was.
    list.SetTransform(outer);
}

// A flip is about the pivot, and makes that side of the rectangle negative.
Rect SpriteRenderer::LocalRect() const
{
    const Rect rect = _sprite ? _sprite->LocalRect() : Rect{};
    const Vec2 flip(_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f);
    // With FlipX, a rectangle from -0.2 to 0.8 runs from 0.2 to -0.8.
    return Rect::FromCorners(rect.Min() * flip, rect.Max() * flip);
}

}  // namespace Velmora
