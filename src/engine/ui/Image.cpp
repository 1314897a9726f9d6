/*
 * Turns an image's sprite, mode and fill into textured quads and triangles. Paint works out the
 * picture's rectangle and the filled part of it, then picks one of four ways to draw: a sector,
 * tiles, nine slices or a single quad. All but the sector end in Brush::Stamp, which trims the
 * picture along with the rectangle, so a part-filled image is cut off and not squeezed. Measure
 * tells the layout how much room the same sprite and mode would like.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Describe.h"
#include "engine/render/frame/DrawList.h"

#include <array>

namespace Velmora {
namespace {

constexpr Rect UnitSquare{0, 0, 1, 1};

/// Paints parts of one picture. Places in the picture run from (0, 0), bottom left, to (1, 1).
struct Brush {
    DrawList& List;
    DrawList::TexturePtr Picture;
    Color Tint;

    /// The part `source` of the picture goes onto `rect`, as far as that lies inside `window`.
    void Stamp(const Rect& rect, const Rect& source, const Rect& window) const
    {
        // With `rect` from 0 to 100 across and a window that ends at 25, a quarter is shown, and a
        // full `source` gives the picture's 0 to 0.25. The size test also keeps the divisions
        // below from meeting an empty `rect`.
        const Rect shown = rect.Intersection(window);
        if (shown.Width > 0 && shown.Height > 0) {
            const Vec2 min = source.At((shown.Min() - rect.Min()) / rect.Size());
            const Vec2 max = source.At((shown.Max() - rect.Min()) / rect.Size());
            // Texture rows count from the top while places count from the bottom, so y is flipped
            // and its two ends change places.
            List.AddQuad(Picture, shown, Tint, {min.x, 1 - max.y}, {max.x, 1 - min.y});
        }
    }
};

/// The four lines of each axis that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 low, Vec2 high)
{
    // Each entry holds one upright line in x and one level line in y. Places and sources are both
    // cut this way, so the same row and column name matching cells.
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

/// `shown` is the part of `whole` that is filled. It keeps both its ends, so a round bar stays round.
void PaintSliced(const Brush& brush, const Sprite& sprite, float borderScale, const Rect& whole, const Rect& shown)
{
    const Vec2 low(sprite.Border().x, sprite.Border().y);
    const Vec2 high(sprite.Border().z, sprite.Border().w);
    const auto roomIn = [&](const Rect& rect) {
        // An axis without borders has endless room and so never limits the scale.
        const auto room = [](float length, float borders) { return borders > 0 ? length / borders : HUGE_VALF; };
        return Vec2(room(rect.Width, low.x + high.x), room(rect.Height, low.y + high.y));
    };
    // Borders that do not fit shrink both ways alike, so that corners stay circular.
    const Vec2 scale = glm::min(roomIn(shown), std::min({borderScale, roomIn(whole).x, roomIn(whole).y}));

    const auto places = Cuts(shown, low * scale, high * scale);
    const auto sources = Cuts(UnitSquare, low / sprite.Size(), high / sprite.Size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            brush.Stamp(cell(places), cell(sources), cell(places));
        }
    }
}

void PaintTiled(const Brush& brush, Vec2 tile, const Rect& whole, const Rect& shown)
{
    // Rounded up, so the last tiles may reach past the edge, where `shown` cuts them. A width of
    // 100 with tiles of 40 takes three, the third halved. Tiles are counted from `whole`, so the
    // pattern stays put while the fill grows.
    const glm::ivec2 count = glm::ceil(whole.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 min = whole.Min() + tile * Vec2(column, row);
            brush.Stamp(Rect::FromCorners(min, min + tile), UnitSquare, shown);
        }
    }
}

/// `turn` is positive clockwise.
void PaintSector(const Brush& brush, const Rect& rect, float turn)
{
    constexpr int Eighths = 8;
    const auto vertex = [&](Vec2 place) {
        return DrawVertex{Vec3(rect.At(place), 0), {place.x, 1 - place.y}, PackedColor::Blended(brush.Tint)};
    };
    const auto onRim = [&](int eighth) {
        // The last step stops at the turn itself. A turn of 0.3 makes three triangles, ending at
        // 0.125, 0.25 and 0.3 of a circle.
        const float angle = std::copysign(std::min(float(eighth) / Eighths, std::abs(turn)), turn) * 2 * Pi;
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the longer part pushes the point from the circle out to the square's edge.
        // Steps of an eighth land on each corner and the middle of each side, so the straight rims
        // of the triangles follow the rectangle.
        return vertex(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    constexpr std::array<std::uint16_t, 3> Corners = {0, 1, 2};
    for (int eighth = 0; eighth < std::abs(turn) * Eighths; ++eighth) {
        const std::array triangle = {vertex(Vec2(0.5f)), onRim(eighth), onRim(eighth + 1)};
        brush.List.AddTriangles(brush.Picture, triangle, Corners);
    }
}

// Left at 0.25 keeps x from 0.75 to 1, so the part grows from the right edge. The round ways get
// the whole rectangle back.
Rect FilledPart(const Rect& rect, FillDirection direction, float amount)
{
    switch (direction) {
    case FillDirection::Right:
        return Rect::FromCorners(rect.Min(), rect.At({amount, 1}));
    case FillDirection::Left:
        return Rect::FromCorners(rect.At({1 - amount, 0}), rect.Max());
    case FillDirection::Up:
        return Rect::FromCorners(rect.Min(), rect.At({1, amount}));
    case FillDirection::Down:
        return Rect::FromCorners(rect.At({0, 1 - amount}), rect.Max());
    default:
        return rect;
    }
}

}  // namespace

VELMORA_COMPONENT(Image);

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>()
        .Field("Sprite", &Image::_sprite)
        .Field("Mode", &Image::_mode)
        .Field("PreserveAspect", &Image::_preservesAspect)
        .Field("BorderScale", &Image::_borderScale)
        .Field("Fill", &Image::_fill)
        .Field("FillAmount", &Image::_fillAmount);
}

void Image::SetNativeSize()
{
    if (_sprite) {
        GetRect().SetSize(_sprite->Size());
    }
}

// A picture that stretches or repeats asks only for its scaled borders, since the middle can
// shrink to nothing. Borders of 10 and 15 at a scale of 2 ask for 50. Others ask for the sprite's
// size.
LayoutSize Image::Measure(LayoutAxis axis) const
{
    if (!_sprite) {
        return {};
    }
    const Vec4 border = _sprite->Border() * _borderScale;
    const bool stretches = _mode == ImageMode::Tiled || (_mode == ImageMode::Sliced && border != Vec4(0));
    return {.Preferred = Along(stretches ? Vec2(border.x + border.z, border.y + border.w) : _sprite->Size(), axis)};
}

void Image::Paint(DrawList& list, const PaintContext& context)
{
    const Rect rect = PictureRect();
    // Clamped here too, since a value written through the described field does not pass through
    // SetFillAmount.
    const float amount = Clamp01(_fillAmount);
    if (rect.Width <= 0 || rect.Height <= 0 || amount == 0) {
        return;
    }
    const Brush brush{list, _sprite ? _sprite->GetTexture() : nullptr, GetColor() * context.Tint};
    const Rect shown = FilledPart(rect, _fill, amount);
    // A part-filled round image is drawn as a stretched picture whatever its mode. Once full, it
    // falls through to the mode's own way.
    if (amount < 1 && (_fill == FillDirection::Clockwise || _fill == FillDirection::Anticlockwise)) {
        PaintSector(brush, rect, _fill == FillDirection::Clockwise ? amount : -amount);
    } else if (_sprite && _mode == ImageMode::Tiled) {
        PaintTiled(brush, _sprite->Size(), rect, shown);
    } else if (_sprite && _mode == ImageMode::Sliced && _sprite->Border() != Vec4(0)) {
        PaintSliced(brush, *_sprite, _borderScale, rect, shown);
    } else {
        brush.Stamp(rect, UnitSquare, shown);
    }
}

Rect Image::PictureRect() const
{
    const Rect rect = GetRect().LocalRect();
    if (!_sprite || !_preservesAspect) {
        return rect;
    }
    // A rectangle of 200 by 100 has room for a 50 by 50 sprite 4 times across and 2 times up. The
    // smaller wins, giving 100 by 100 in the centre.
    const Vec2 room = rect.Size() / _sprite->Size();
    return Rect::FromCenter(rect.Center(), _sprite->Size() * std::min(room.x, room.y));
}

}  // namespace Velmora
