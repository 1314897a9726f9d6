// Triangles in named material slots, compiled from a model or built while the game runs.
#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/PackedColor.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

class Material;

struct MeshVertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec2 Uv{0.0f};     ///< (0, 0) is the picture's bottom left corner.
    PackedColor Tint;  ///< Multiplies the material's colour.
};

/// A run of the index list that is drawn with one material, and the look it has unless a renderer gives it another.
/// Every slot of a mesh costs a draw call, however many copies are drawn: paint scenery with vertex tints.
struct MeshSlot {
    std::string Name;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    Color BaseColor{1.0f, 1.0f, 1.0f, 1.0f};  ///< An alpha below 1 makes the slot see-through.
    Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
    float Gloss = 0.0f;
    float Metallic = 0.0f;
    bool Lit = true;
    std::string MaterialAddress;  ///< A material asset to use in place of the values above.
};

/// What a full weight adds to each vertex.
struct BlendShape {
    std::string Name;
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;  ///< May be empty.
};

/// Front faces wind clockwise. Light is worked out at the vertices.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<MeshSlot> Slots;  ///< None means one slot with every triangle.
    std::vector<BlendShape> BlendShapes;

    std::vector<std::uint8_t> ToBytes() const;

    /// Throws `ContentError` on damaged bytes.
    static MeshData FromBytes(std::span<const std::uint8_t> bytes);
};

/// Never changes once made: to reshape an object, give its renderer a new mesh.
class Mesh final : public Asset {
public:
    /// The weight at which a blend shape is complete.
    static constexpr float FullWeight = 100.0f;

    /// Throws `ContentError` when an index, a slot or a blend shape does not fit the vertices.
    explicit Mesh(MeshData data);

    static std::shared_ptr<Mesh> Read(AssetBytes bytes, AssetResolver& assets);

    const MeshData& Data() const { return _data; }
    const Bounds& LocalBounds() const { return _bounds; }
    int SlotCount() const { return static_cast<int>(_data.Slots.size()); }
    int BlendShapeCount() const { return static_cast<int>(_data.BlendShapes.size()); }

    /// One for each slot, named after it.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }

    /// A copy with the blend shapes applied.
    std::shared_ptr<Mesh> Blended(std::span<const float> weights) const;

private:
    MeshData _data;
    Bounds _bounds;
    std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace Velmora
