/*
 * Builds the tree of parts into one solid, from the leaves outwards. BuildPart calls itself for
 * the children of a group, while a part with a shape goes through BuildShape, which deforms,
 * smooths, paints and hides sides in that order. Paint, smoothness and detail pass down the tree
 * through Inherited; the solids come back up, and each level crops, divides, shades, places and
 * repeats the result of the levels inside it. The order of these steps decides in whose
 * coordinates a key is meant.
 */
#include "content/model/Parts.h"

#include "content/model/Painting.h"
#include "content/model/Shapes.h"
#include "content/model/Words.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <cstdint>

namespace Velmora::Content {
namespace {

/// Blend shapes count only at the root, but a recipe that has them can still be a part of another.
constexpr std::array CommonKeys = {"at",    "rotate", "scale",    "center", "mirror",     "around",
                                   "color", "slot",   "along",    "smooth", "detail",     "shade",
                                   "crop",  "divide", "twoSided", "slots",  "blendShapes"};
// Allowed beside a shape but refused on a group, which has no surface of its own.
constexpr std::array ShapeKeys = {"taper", "shear", "rough", "seed", "hide", "faces", "stripes", "uv"};

/// The nearest parts, going outwards, that say how to paint, how to shade and how fine to be.
struct Inherited {
    // These point at parts inside the recipe, not at single values, so that `color`, `slot` and
    // `along` are taken from the same part. They start at the root and are not null, and the
    // recipe must outlive the build.
    const Value* Paint;
    const Value* Smooth;
    const Value* Detail;
};

bool IsSet(const Value& part, std::string_view key)
{
    // A key that is present but null counts as not set, so the part goes on inheriting.
    return !part.Optional(key).IsNull();
}

/// The part's shape, or null for a group. Fails on a key that means nothing for it.
const Shape* Identify(const Value& part)
{
    std::vector<std::string_view> keys(CommonKeys.begin(), CommonKeys.end());
    for (const Shape& shape : Shapes()) {
        if (part.Has(shape.Name)) {
            keys.push_back(shape.Name);
            keys.insert(keys.end(), ShapeKeys.begin(), ShapeKeys.end());
            keys.insert(keys.end(), shape.Keys.begin(), shape.Keys.end());
            part.AllowKeys(keys);
            return &shape;
        }
    }
    keys.push_back("parts");
    for (const Shape& shape : Shapes()) {
        keys.push_back(shape.Name);  // So that a misspelt shape gets the right suggestion.
    }
    part.AllowKeys(keys);
    return nullptr;
}

/// A displacement within the unit cube that depends only on the point and the seed, so that faces stay joined.
Vec3 Scatter(Vec3 point, int seed)
{
    auto state = static_cast<std::uint32_t>(seed);
    const auto stir = [&state](std::uint32_t value) {
        state = (state ^ value) * 0x9e3779b1u + 0x7f4a7c15u;
        state ^= state >> 15;
        // Maps the state to steps of 0.001 from -1 to 1.
        return static_cast<float>(state % 2001) / 1000 - 1;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Snaps the point to a fine grid, so that corners of neighbouring faces that differ by
        // rounding noise move alike. The 0.13 keeps common values off the rounding border: 0.5 *
        // 499 is 249.5, which could go either way, and becomes 249.63.
        stir(static_cast<std::uint32_t>(std::lround(point[axis] * 499 + 0.13f)));
    }
    // Braces fix the order of the three calls, each of which changes the state for the next.
    return {stir(1), stir(2), stir(3)};
}

void Deform(Solid& solid, const Value& part)
{
    const Bounds extent = solid.Measure();
    const Vec2 taper = part.Get("taper", Vec2(1));
    const Vec2 shear = part.Get("shear", Vec2(0));
    const float rough = part.Get("rough", 0.0f);
    const int seed = part.Get("seed", 0);
    solid.Reshape([&](Vec3 point) {
        const float height = FractionIn(extent, point).y;
        // Taper scales towards the y axis, not towards the middle of the shape, and shear is added
        // afterwards. With taper 0.5 and shear 1 in x, a point at x = 4 moves to 3 at the top, to
        // 3.5 halfway up, and stays put at the bottom.
        const Vec2 plan = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + shear * height;
        const Vec3 scatter = Scatter(point, seed) * rough;
        // The lowest points keep their height, so that a rock still lies on the ground.
        return Vec3(plan.x, point.y, plan.y) + scatter * Vec3(1, height > 1e-3f ? 1 : 0, 1);
    });
}

Solid BuildShape(const Shape& shape, const Value& part, Inherited inherited)
{
    Value detailed = part;
    // The detail may come from a group further out, but the builder is handed a single part, so it
    // gets a copy with the inherited value filled in.
    detailed.Set("detail", inherited.Detail->Optional("detail"));
    Solid solid = shape.Build(part[shape.Name], detailed);
    Deform(solid, part);

    const Value& smooth = inherited.Smooth->Optional("smooth");
    // Unset or true means the shape's own crease angle, false means 0, and a number is the angle
    // itself. Normals are computed after Deform, since it moves the points.
    const bool isOwn = smooth.IsNull() || (smooth.IsBool() && smooth.As<bool>());
    solid.ComputeNormals(isOwn ? shape.CreaseDegrees : smooth.IsBool() ? 0 : smooth.As<float>());

    PaintShape(solid, part, *inherited.Paint);
    const std::set<Side> hidden = HiddenSides(part);
    // Sides are hidden after painting, so that they still count towards the extent over which
    // colours and textures run.
    std::erase_if(solid.Faces, [&](const Face& face) { return hidden.contains(face.Facing); });
    return solid;
}

void Crop(Solid& solid, const Value& crop)
{
    for (const Value::Entry& entry : crop.Entries()) {
        const int axis = ReadAxis(Value::Text(entry.Key, entry.Where));
        const Vec2 range = entry.Value.As<Vec2>();
        // Cutting at both limits first leaves no face across them, so the centre of a face tells
        // whether to keep the whole of it.
        solid.Slice(axis, range[0]);
        solid.Slice(axis, range[1]);
        std::erase_if(solid.Faces, [&](const Face& face) {
            return face.Center()[axis] < range[0] || face.Center()[axis] > range[1];
        });
    }
}

/// Cuts along a grid, which gives dents and ground shade some points to work on in the middle of large faces.
void Divide(Solid& solid, const Value& spacing)
{
    constexpr float MostCells = 64;
    const Bounds extent = solid.Measure();
    // Rounds to whole cells of equal size: a length of 2 with spacing 0.3 gives 7 cells of about
    // 0.286.
    const Vec3 cells = glm::round(extent.Size() / spacing.As<Vec3>());
    for (int axis = 0; axis < 3; ++axis) {
        // Written as a negation so that NaN, from a flat side divided by a spacing of 0, fails as
        // well.
        if (!(cells[axis] >= 0 && cells[axis] <= MostCells)) {
            spacing.Fail("this divides the part too finely");
        }
        for (float cut = 1; cut < cells[axis]; ++cut) {
            solid.Slice(axis, extent.Min[axis] + extent.Size()[axis] * cut / cells[axis]);
        }
    }
}

Mat4 Placement(const Value& part)
{
    const Vec3 scale = part.Get("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) {
        part["scale"].FailExpecting("a scale other than 0");
    }
    const Value& rotate = part.Optional("rotate");
    // A single number turns the part about the y axis.
    const Vec3 angles = rotate.IsNumber() ? Vec3(0, rotate.As<float>(), 0) : part.Get("rotate", Vec3(0));
    return ComposeMatrix(part.Get("at", Vec3(0)), FromEuler(angles), scale);
}

void AddCopy(Solid& solid, Solid copy, const Mat4& matrix)
{
    // The copy is taken by value, so the solid itself can be passed in and then grow without
    // disturbing it.
    copy.Transform(matrix);
    solid.Append(copy);
}

void AddSymmetries(Solid& solid, const Value& part)
{
    for (const Value& axis : OneOrMany(part.Optional("mirror"))) {
        Vec3 flip(1);
        flip[ReadAxis(axis)] = -1;
        // Each axis mirrors everything so far, so two axes give four copies.
        AddCopy(solid, solid, glm::scale(Mat4(1), flip));
    }
    const int count = ReadCount(part, "around", 1);
    // Taken after mirroring and before turning, so that each turn repeats the mirrored whole but
    // not the earlier turns. The count includes the original: 4 adds copies at 90, 180 and 270
    // degrees.
    const Solid first = count > 1 ? solid : Solid{};
    for (int i = 1; i < count; ++i) {
        AddCopy(solid, first, glm::mat4_cast(FromYaw(360.0f * static_cast<float>(i) / static_cast<float>(count))));
    }
}

Solid BuildPart(const Value& part, Inherited inherited)
{
    const Shape* shape = Identify(part);
    // `along` by itself does not take over the painting; it counts together with a colour or a
    // slot.
    inherited.Paint = IsSet(part, "color") || IsSet(part, "slot") ? &part : inherited.Paint;
    inherited.Smooth = IsSet(part, "smooth") ? &part : inherited.Smooth;
    inherited.Detail = IsSet(part, "detail") ? &part : inherited.Detail;

    Solid solid;
    if (shape) {
        solid = BuildShape(*shape, part, inherited);
    } else {
        for (const Value& child : part["parts"].Items()) {
            // Inherited is passed by value, so what one child sets does not reach its siblings.
            solid.Append(BuildPart(child, inherited));
        }
    }

    // From here on the order matters. Centring comes before cropping, so crop ranges are measured
    // from the centre. Dividing comes before shading, which needs the new points. All of this
    // happens in the part's own coordinates, and placement follows; the symmetries come last and
    // so work about the origin of the surrounding part.
    if (part.Get("center", false)) {
        solid.Transform(glm::translate(Mat4(1), -solid.Measure().Center()));
    }
    Crop(solid, part.Optional("crop"));
    if (IsSet(part, "divide")) {
        Divide(solid, part["divide"]);
    }
    if (IsSet(part, "shade")) {
        ShadeNearGround(solid, part["shade"]);
    }
    if (part.Get("twoSided", false)) {
        solid.AddBackFaces();
    }
    solid.Transform(Placement(part));
    AddSymmetries(solid, part);
    return solid;
}

}  // namespace

Solid BuildParts(const Value& recipe)
{
    // The root stands in for all three even if it sets none of them. The lookups then find null,
    // and the defaults apply.
    return BuildPart(recipe, {&recipe, &recipe, &recipe});
}

}  // namespace Velmora::Content
