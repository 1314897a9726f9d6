/*
 * Packs, checks and blends meshes. Loading unpacks the bytes into `MeshData`, and the constructor
 * rejects data that does not fit together, makes a material for each slot and measures the bounds.
 * `Read` then replaces the materials of slots that name an asset. `Blended` goes through the same
 * constructor but takes over the source's materials.
 */
#include "engine/render/Mesh.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Packing.h"

namespace Velmora {
namespace {

// Serves both packing and unpacking, so the order of these calls is the byte layout. Changing it
// makes bytes that were packed before unreadable.
void Transfer(auto& stream, auto& data)
{
    stream.Values(data.Vertices);
    stream.Values(data.Indices);
    // When unpacking, the list starts out empty, so its count must come before the loop that fills
    // it.
    stream.Count(data.Slots);
    for (auto& slot : data.Slots) {
        stream.Values(slot.Name);
        stream.Value(slot.FirstIndex);
        stream.Value(slot.IndexCount);
        stream.Value(slot.BaseColor);
        stream.Value(slot.Emission);
        stream.Value(slot.Gloss);
        stream.Value(slot.Metallic);
        stream.Value(slot.Lit);
        stream.Values(slot.MaterialAddress);
    }
    stream.Count(data.BlendShapes);
    for (auto& shape : data.BlendShapes) {
        stream.Values(shape.Name);
        stream.Values(shape.Positions);
        stream.Values(shape.Normals);
    }
}

bool IsConsistent(const MeshData& data)
{
    const std::size_t vertexCount = data.Vertices.size();
    const auto isVertex = [&](std::uint32_t index) { return index < vertexCount; };
    const auto slotFits = [&](const MeshSlot& slot) {
        // Widened before adding, so that where `size_t` has 64 bits two large 32-bit values cannot
        // wrap round to a small sum. A slot at 6 with 3 indices needs at least 9 in the list.
        return std::size_t{slot.FirstIndex} + slot.IndexCount <= data.Indices.size();
    };
    const auto shapeFits = [&](const BlendShape& shape) {
        // `Blended` indexes the vertices by a shape's entries without a check of its own, and
        // relies on this one.
        return shape.Positions.size() == vertexCount && (shape.Normals.empty() || shape.Normals.size() == vertexCount);
    };
    return std::ranges::all_of(data.Indices, isVertex) && std::ranges::all_of(data.Slots, slotFits) &&
           std::ranges::all_of(data.BlendShapes, shapeFits);
}

std::shared_ptr<Material> MaterialOf(const MeshSlot& slot)
{
    auto material = std::make_shared<Material>();
    material->SetName(slot.Name);
    material->BaseColor = slot.BaseColor;
    material->Emission = slot.Emission;
    material->Gloss = slot.Gloss;
    material->Metallic = slot.Metallic;
    material->Lit = slot.Lit;
    material->Blend = slot.BaseColor.A < 1.0f ? BlendMode::Alpha : BlendMode::Opaque;
    return material;
}

}  // namespace

VELMORA_ASSET(Mesh, ".model");

Bytes MeshData::ToBytes() const
{
    Packer packer;
    Transfer(packer, *this);
    return packer.Take();
}

MeshData MeshData::FromBytes(ByteView bytes)
{
    MeshData data;
    Unpacker unpacker(bytes);
    Transfer(unpacker, data);
    return data;
}

Mesh::Mesh(MeshData data) : _data(std::move(data))
{
    if (!IsConsistent(_data)) {
        throw ContentError("the mesh's indices, slots or blend shapes do not fit its vertices");
    }
    if (_data.Slots.empty()) {
        // The slot starts at index 0 and covers the whole list, so the later code can count on at
        // least one slot.
        _data.Slots.push_back({.IndexCount = static_cast<std::uint32_t>(_data.Indices.size())});
    }
    for (const MeshSlot& slot : _data.Slots) {
        _materials.push_back(MaterialOf(slot));
    }
    if (!_data.Vertices.empty()) {
        // Starting from a vertex keeps the origin out of the box unless the mesh reaches it. A
        // mesh without vertices keeps the default bounds.
        _bounds = {_data.Vertices.front().Position, _data.Vertices.front().Position};
    }
    for (const MeshVertex& vertex : _data.Vertices) {
        _bounds.Encapsulate(vertex.Position);
    }
}

std::shared_ptr<Mesh> Mesh::Read(AssetBytes bytes, AssetResolver& assets)
{
    auto mesh = std::make_shared<Mesh>(MeshData::FromBytes(bytes));
    for (int i = 0; i < mesh->SlotCount(); ++i) {
        const MeshSlot& slot = mesh->_data.Slots[i];
        if (slot.MaterialAddress.empty()) {
            continue;
        }
        // Null both when nothing was resolved and when the asset is not a material.
        const auto material = std::dynamic_pointer_cast<Material>(assets.Resolve(slot.MaterialAddress));
        if (!material) {
            throw ContentError(fmt::format("cannot load the material {}", slot.MaterialAddress));
        }
        // Cloned because the slot's name is set on it next, which would otherwise rename the asset
        // that others share.
        mesh->_materials[i] = material->Clone();
        mesh->_materials[i]->SetName(slot.Name);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Blended(std::span<const float> weights) const
{
    // The shapes are left out, so the result has none left to apply a second time.
    MeshData blended{_data.Vertices, _data.Indices, _data.Slots, {}};
    // Surplus weights are ignored, and shapes without a weight add nothing.
    for (std::size_t index = 0; index < std::min(weights.size(), _data.BlendShapes.size()); ++index) {
        const BlendShape& shape = _data.BlendShapes[index];
        // A weight of 50 gives 0.5, so an offset of 0.2 moves the vertex by 0.1. Weights are not
        // clamped.
        const float share = weights[index] / FullWeight;
        for (std::size_t i = 0; i < shape.Positions.size(); ++i) {
            blended.Vertices[i].Position += shape.Positions[i] * share;
        }
        for (std::size_t i = 0; i < shape.Normals.size(); ++i) {
            blended.Vertices[i].Normal += shape.Normals[i] * share;
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(blended));
    // The constructor made materials from the slots' plain values. Taking the source's instead
    // keeps those that `Read` resolved, and both meshes then share them.
    mesh->_materials = _materials;
    return mesh;
}

}  // namespace Velmora
