/*
 * Turns a recipe into an indexed mesh whose triangles are grouped by material slot, and derives
 * blend shapes from the finished vertices. BuildModel has the parts built into one solid, gathers
 * the looks of the slots from the whole tree of parts, and writes the slots one after another
 * through a single MeshWriter. Blend shapes come last, because they hold one difference for each
 * vertex in the order of the mesh. ModelKind offers this to the content compiler, and reports the
 * materials that the looks name as references.
 */
#include "content/model/ModelRecipe.h"

#include "content/Kind.h"
#include "content/model/Parts.h"
#include "content/model/Words.h"

#include <algorithm>
#include <array>
#include <map>

namespace Velmora::Content {
namespace {

/// The slot of whatever names none.
constexpr std::string_view PlainSlot = "plain";

using Looks = std::map<std::string, Value>;

/// The `slots` of a part and of all parts inside it. The outermost word on a slot holds.
void CollectLooks(const Value& part, Looks& looks)
{
    // emplace keeps an entry that is already there, and a part's own slots go in before those of
    // its children, so the outer look wins. Between siblings, the earlier one and everything
    // inside it win.
    for (const Value::Entry& entry : part.Optional("slots").Entries()) {
        looks.emplace(entry.Key, entry.Value);
    }
    for (const Value& child : part.Optional("parts").Items()) {
        CollectLooks(child, looks);
    }
}

Looks LooksOf(const Value& recipe)
{
    Looks looks;
    CollectLooks(recipe, looks);
    return looks;
}

MeshSlot ReadSlot(const std::string& name, const Value& look)
{
    look.AllowKeys({"color", "emission", "gloss", "metallic", "lit", "material"});
    MeshSlot slot{.Name = name};
    for (const auto& [key, color] : {std::pair{"color", &slot.BaseColor}, {"emission", &slot.Emission}}) {
        if (look.Has(key)) {
            *color = Color::FromVec4(look[key].AsColor());
        }
    }
    // What the look leaves out keeps the default that MeshSlot gives it.
    slot.Gloss = look.Get("gloss", slot.Gloss);
    slot.Metallic = look.Get("metallic", slot.Metallic);
    slot.Lit = look.Get("lit", slot.Lit);
    slot.MaterialAddress = look.Get<std::string>("material", "");
    return slot;
}

/// Collects triangles, and shares the vertices that are alike.
class MeshWriter {
public:
    explicit MeshWriter(MeshData& mesh) : _mesh(mesh) {}

    void Add(const Face& face)
    {
        // Cuts the face into a fan around its first corner, which suits convex faces. Five corners
        // give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three corners give none.
        for (std::size_t i = 2; i < face.Corners.size(); ++i) {
            for (const std::size_t corner : {std::size_t{0}, i - 1, i}) {
                _mesh.Indices.push_back(IndexOf(face.Corners[corner]));
            }
        }
    }

private:
    std::uint32_t IndexOf(const Corner& corner)
    {
        constexpr float Precision = 4096;
        const auto& [position, normal, color, uv] = corner;
        std::array key = {position.x, position.y, position.z, normal.x, normal.y, normal.z,
                          color.r,    color.g,    color.b,    color.a,  uv.x,     uv.y};
        // Values are compared in steps of 1/4096, so that rounding noise does not split a vertex:
        // 0.5 and 0.50001 both become 2048. The mesh keeps the unrounded values of the corner that
        // came first.
        std::transform(key.begin(), key.end(), key.begin(), [](float value) { return std::round(value * Precision); });
        // The size is read before the vertex is pushed, so it is the index that a new vertex will
        // get. For a known key it is ignored.
        const auto [entry, isNew] = _indices.emplace(key, _mesh.Vertices.size());
        if (isNew) {
            _mesh.Vertices.push_back({position, normal, uv, PackedColor::Straight(Color::FromVec4(color))});
        }
        return entry->second;
    }

    MeshData& _mesh;
    std::map<std::array<float, 12>, std::uint32_t> _indices;
};

/// Slots come in the order in which the recipe first paints with them.
void WriteSlots(MeshData& mesh, Solid solid, Looks looks)
{
    std::vector<std::string> names;
    for (Face& face : solid.Faces) {
        // Naming the empty slot before the names are gathered puts these faces into the same slot
        // as faces that ask for "plain" themselves.
        face.Slot = face.Slot.empty() ? PlainSlot : face.Slot;
        if (std::find(names.begin(), names.end(), face.Slot) == names.end()) {
            names.push_back(face.Slot);
        }
    }
    MeshWriter writer(mesh);
    for (const std::string& name : names) {
        MeshSlot slot = ReadSlot(name, looks[name]);
        // The faces of a slot form one unbroken run of indices. If the first slot writes 36, the
        // second starts at 36. Vertices may still be shared between slots, as the writer is the
        // same.
        slot.FirstIndex = static_cast<std::uint32_t>(mesh.Indices.size());
        for (const Face& face : solid.Faces) {
            if (face.Slot == name) {
                writer.Add(face);
            }
        }
        slot.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size()) - slot.FirstIndex;
        mesh.Slots.push_back(std::move(slot));
    }
}

/// Pushes its centre the whole way, and what lies around it less and less.
struct Dent {
    Vec3 Center;
    float Radius;
    Vec3 Push;

    // At the centre smoothstep is 0 and the push is whole; at half the radius half of it is left,
    // and from the radius on nothing. The radius must be above 0, which BuildBlendShape checks
    // with ReadPositive.
    Vec3 OffsetAt(Vec3 point) const { return Push * (1 - glm::smoothstep(0.0f, Radius, glm::distance(point, Center))); }
};

BlendShape BuildBlendShape(const Value::Entry& recipe, const std::vector<MeshVertex>& vertices)
{
    std::vector<Dent> dents;
    for (const Value& dent : OneOrMany(recipe.Value)) {
        dent.AllowKeys({"at", "radius", "push"});
        dents.push_back({dent["at"].As<Vec3>(), ReadPositive(dent["radius"]), dent["push"].As<Vec3>()});
    }
    const auto moved = [&](Vec3 point) {
        Vec3 offset(0);
        for (const Dent& dent : dents) {
            // Each dent is measured from the unmoved point, so overlapping dents add up and their
            // order does not matter.
            offset += dent.OffsetAt(point);
        }
        return point + offset;
    };

    BlendShape shape{.Name = recipe.Key};
    for (const MeshVertex& vertex : vertices) {
        // Two short strokes along the surface show how the dent tilts it.
        constexpr float Stroke = 0.02f;
        const Quat frame(Axis::Up, vertex.Normal);
        const Vec3 position = moved(vertex.Position);
        const Vec3 north = moved(vertex.Position + frame * Axis::Forward * Stroke) - position;
        const Vec3 east = moved(vertex.Position + frame * Axis::Right * Stroke) - position;
        shape.Positions.push_back(position - vertex.Position);
        // The order of the cross product decides which way the normal points; swapped, it would
        // face into the surface. Both strokes are scaled back up, so that the product of such
        // short vectors does not get tiny before it is normalised.
        shape.Normals.push_back(Normalized(glm::cross(north / Stroke, east / Stroke)) - vertex.Normal);
    }
    return shape;
}

class ModelKind final : public Kind {
public:
    std::string_view Ending() const override { return ".model"; }
    std::string Version() const override { return "1"; }
    std::string AssetType(const Source&) const override { return "Mesh"; }

    std::vector<Reference> References(const Source& source) const override
    {
        std::vector<Reference> references;
        // Goes through the merged looks, so a material that an outer part overrides is not
        // reported.
        for (const auto& [name, look] : LooksOf(source.Document)) {
            if (const Value& material = look.Optional("material"); !material.IsNull()) {
                references.push_back(
                    {.Name = material.As<std::string>(), .AssetType = "Material", .Where = material.Where()});
            }
        }
        return references;
    }

    std::vector<std::uint8_t> Compile(const Source& source) const override
    {
        return BuildModel(source.Document).ToBytes();
    }
};

VELMORA_CONTENT_KIND(ModelKind);

}  // namespace

MeshData BuildModel(const Value& recipe)
{
    Solid solid = BuildParts(recipe);
    if (solid.Faces.empty()) {
        recipe.Fail("the model has no faces");
    }
    MeshData mesh;
    // Must come before the blend shapes, which read the shared vertices that this writes.
    WriteSlots(mesh, std::move(solid), LooksOf(recipe));
    for (const Value::Entry& entry : recipe.Optional("blendShapes").Entries()) {
        mesh.BlendShapes.push_back(BuildBlendShape(entry, mesh.Vertices));
    }
    return mesh;
}

}  // namespace Velmora::Content
