/*
 * Colours the corners of a solid, assigns its faces to material slots and lays textures on them.
 * PaintShape measures the solid once and passes that extent to each step, so gradients, stripes
 * and fitted textures share one frame. The steps overwrite one another: first the base paint, then
 * stripes, then single sides, and texture coordinates at the end. ShadeNearGround is separate and
 * multiplies the colours already there, so it has to run after the painting.
 */
#include "content/model/Painting.h"

#include "content/model/Words.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Content {
namespace {

/// A colour or a gradient, and a material slot.
class Paint {
public:
    /// From a colour, a list of two, or a map with `color`, `slot` and `along`.
    explicit Paint(const Value& value)
    {
        const Value& color = value.IsMap() ? value.Optional("color") : value;
        const std::span<const Value> colors = OneOrMany(color);
        if (colors.size() > 2) {
            color.FailExpecting("a colour, or two for a gradient");
        }
        if (!colors.empty()) {
            // A single colour is both front and back, which makes a gradient without change.
            // Without a colour both ends stay white.
            _from = colors.front().AsColor();
            _to = colors.back().AsColor();
        }
        if (value.IsMap()) {
            _slot = value.Get<std::string>("slot", "");
            const std::string along = value.Get<std::string>("along", "y");
            _isRadial = along == "out";
            _axis = _isRadial || along == "y" ? _axis : ReadAxis(value["along"]);
        }
    }

    void Apply(Face& face, const Bounds& extent) const
    {
        // The slot is replaced even when this paint names none, so a stripe or side with just a
        // colour leaves the slot of the base paint.
        face.Slot = _slot;
        for (Corner& corner : face.Corners) {
            // Radial progress can pass 1: the corner of a cube lies 1.73 half sides from its
            // centre. The clamp gives it the outer colour.
            corner.Color = glm::mix(_from, _to, std::clamp(Progress(corner.Position, extent), 0.0f, 1.0f));
        }
    }

private:
    float Progress(Vec3 point, const Bounds& extent) const
    {
        const Vec3 half = extent.Size() / 2.0f;
        return _isRadial ? glm::distance(point, extent.Center()) / std::max({half.x, half.y, half.z})
                         : FractionIn(extent, point)[_axis];
    }

    Vec4 _from{1};
    Vec4 _to{1};
    int _axis = 1;
    bool _isRadial = false;
    std::string _slot;
};

Paint ReadNestedPaint(const Value& value)
{
    // The keys are checked here but not in Paint, which also reads whole parts with many other
    // keys.
    if (value.IsMap()) {
        value.AllowKeys({"color", "slot", "along"});
    }
    return Paint(value);
}

/// From 0 to 1, once round the y axis. A face that looks south is centred on 0, so the turn starts a little before it.
float TurnOf(Vec3 point)
{
    constexpr float Margin = 1e-3f;
    // Straight south, the angle jumps between -Pi and Pi, and a tiny x decides which. With the
    // margin both sides of the jump land near 0.001, in the first stripe. A point due east gives
    // 0.751.
    return glm::fract(std::atan2(point.x, point.z) / (2 * Pi) + 0.5f + Margin);
}

void PaintStripes(Solid& solid, const Value& stripes, const Bounds& extent)
{
    stripes.AllowKeys({"colors", "count", "along"});
    std::vector<Paint> paints;
    for (const Value& color : stripes["colors"].Items()) {
        paints.push_back(ReadNestedPaint(color));
    }
    if (paints.empty()) {
        stripes["colors"].FailExpecting("at least one colour");
    }
    const int count = ReadCount(stripes, "count", static_cast<int>(paints.size()));
    const std::string along = stripes.Get<std::string>("along", "y");
    const bool goesAround = along == "around";
    const int axis = goesAround || along == "y" ? 1 : ReadAxis(stripes["along"]);

    for (int i = 1; i < count && !goesAround; ++i) {
        // Cuts at the borders between stripes, so that a face does not lie in two of them. Four
        // stripes on a height of 2 cut at 0.5, 1 and 1.5. Stripes that go around cut nothing and
        // take faces whole, by their centres.
        solid.Slice(axis, extent.Min[axis] + extent.Size()[axis] * static_cast<float>(i) / static_cast<float>(count));
    }
    for (Face& face : solid.Faces) {
        const float progress = goesAround ? TurnOf(face.Center()) : FractionIn(extent, face.Center())[axis];
        // A face at the very top has progress 1, which would give `count`; the clamp puts it into
        // the last stripe.
        const int stripe = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
        // Colours repeat when there are more stripes than paints: two paints over five stripes go
        // 0, 1, 0, 1, 0. A gradient inside a stripe still runs over the whole shape.
        paints[static_cast<std::size_t>(stripe) % paints.size()].Apply(face, extent);
    }
}

void PaintFaces(Solid& solid, const Value& faces, const Bounds& extent)
{
    for (const Value::Entry& entry : faces.Entries()) {
        const std::set<Side> sides = SidesNamed(entry.Key, entry.Value);
        const Paint paint = ReadNestedPaint(entry.Value);
        for (Face& face : solid.Faces) {
            if (sides.contains(face.Facing)) {
                // Where two entries name the same side, the later one holds.
                paint.Apply(face, extent);
            }
        }
    }
}

/// Lays the texture on each face from the nearest of the six directions, upright.
void ProjectTexture(Solid& solid, const Value& uv, const Bounds& extent)
{
    const bool fits = uv.IsText() && uv.As<std::string>() == "fit";
    const float tile = fits ? 1 : ReadPositive(uv);
    for (Face& face : solid.Faces) {
        const Vec3 normal = face.AreaNormal();
        const Vec3 weight = glm::abs(normal);
        for (Corner& corner : face.Corners) {
            // A number is the length of one tile, so a side from 0 to 6 with tiles of 2 runs from
            // 0 to 3. "fit" stretches the texture once over the extent.
            const Vec3 point = fits ? FractionIn(extent, corner.Position) : corner.Position / tile;
            // The largest part of the normal picks the direction. On a tie y goes before the
            // others, and z before x.
            if (weight.y >= std::max(weight.x, weight.z)) {
                corner.Uv = {point.x, point.z};
            } else if (weight.x > weight.z) {
                // Opposite sides run in opposite directions, so that the texture is not mirrored
                // on one of them.
                corner.Uv = {normal.x > 0 ? point.z : 1 - point.z, point.y};
            } else {
                corner.Uv = {normal.z < 0 ? point.x : 1 - point.x, point.y};
            }
        }
    }
}

}  // namespace

void PaintShape(Solid& solid, const Value& part, const Value& paint)
{
    const Bounds extent = solid.Measure();
    const Paint base(paint);
    for (Face& face : solid.Faces) {
        base.Apply(face, extent);
    }
    if (const Value& stripes = part.Optional("stripes"); !stripes.IsNull()) {
        PaintStripes(solid, stripes, extent);
    }
    PaintFaces(solid, part.Optional("faces"), extent);
    if (const Value& uv = part.Optional("uv"); !uv.IsNull()) {
        ProjectTexture(solid, uv, extent);
    }
}

void ShadeNearGround(Solid& solid, const Value& shade)
{
    // Blue fades least, since what light does reach a corner comes from the sky.
    const Vec3 loss(1, 0.95f, 0.75f);
    const Vec2 setting = shade.IsList() ? shade.As<Vec2>() : Vec2(shade.As<float>(), 1);
    // The height is a divisor below, so 0 must be refused. A lone amount gets the height 1.
    if (setting[0] < 0 || setting[0] > 1 || setting[1] <= 0) {
        shade.FailExpecting("an amount from 0 to 1 and a height above 0");
    }
    solid.ForEachCorner([&](Corner& corner) {
        const float nearness = 1 - std::clamp(corner.Position.y / setting[1], 0.0f, 1.0f);
        // With [0.4, 2], a corner at y = 1 has nearness 0.5, so red is multiplied by 0.8, green by
        // 0.81 and blue by 0.85. Alpha stays as it is.
        corner.Color *= Vec4(1.0f - loss * setting[0] * nearness, 1);
    });
}

}  // namespace Velmora::Content
