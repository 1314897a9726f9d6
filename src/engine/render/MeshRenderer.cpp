/*
 * Decides which mesh, materials and property values a renderer is drawn with. Materials listed
 * here win slot by slot over those of the mesh, and lists may be shorter than the slots they
 * serve: reading past the end gives a default, and writing grows them. The DrawnMesh,
 * DrawnMaterial and DrawnProperties calls work out the result from that state when asked.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Describe.h"

namespace Velmora {
namespace {

// With two weights stored, index 5 reads 0.0f; a list of pointers gives null in the same way.
template <class T>
T ItemOrDefault(const std::vector<T>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? items[index] : T{};
}

template <class T>
T& GrownItem(std::vector<T>& items, int index)
{
    // The returned reference holds until the list next grows.
    assert(index >= 0);
    items.resize(std::max<std::size_t>(items.size(), index + 1));
    return items[index];
}

}  // namespace

VELMORA_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Drawable>()
        .Field("Mesh", &MeshRenderer::_mesh)
        .Field("Materials", &MeshRenderer::_materials)
        .Field("Colors", &MeshRenderer::_colors)
        .Field("Shadows", &MeshRenderer::_shadows)
        .Field("BlendWeights", &MeshRenderer::_weights);
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
}

const MeshRenderer::MaterialList& MeshRenderer::SharedMaterials() const
{
    return _materials.empty() && _mesh ? _mesh->Materials() : _materials;
}

void MeshRenderer::SetSharedMaterials(MaterialList materials)
{
    _materials = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const
{
    return ItemOrDefault(SharedMaterials(), 0);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    // Starts from the list in effect, so that setting slot 0 keeps the mesh's materials in the
    // other slots.
    _materials = SharedMaterials();
    GrownItem(_materials, 0) = std::move(material);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int slot)
{
    std::shared_ptr<Material>& own = GrownItem(_ownMaterials, slot);
    const std::shared_ptr<Material> current = SlotMaterial(slot);
    // A slot that was given another material since the last call gets a fresh copy of that one.
    if (!own || own != current) {
        own = current ? current->Clone() : std::make_shared<Material>();
        _materials = SharedMaterials();
        GrownItem(_materials, slot) = own;
    }
    return own;
}

PropertyBlock MeshRenderer::GetPropertyBlock(int slot) const
{
    return ItemOrDefault(_blocks, slot);
}

void MeshRenderer::SetPropertyBlock(int slot, const PropertyBlock& block)
{
    GrownItem(_blocks, slot) = block;
}

float MeshRenderer::BlendShapeWeight(int shape) const
{
    return ItemOrDefault(_weights, shape);
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight)
{
    GrownItem(_weights, shape) = weight;
}

Bounds MeshRenderer::WorldBounds() const
{
    return (_mesh ? DrawnMesh()->LocalBounds() : Bounds{}).Transformed(GetNode().WorldMatrix());
}

const std::shared_ptr<Mesh>& MeshRenderer::DrawnMesh() const
{
    if (_weights.empty() || BlendShapeCount() == 0) {
        return _mesh;
    }
    // Compares contents instead of relying on setters. Holding the source mesh also keeps its
    // address from being reused by a new mesh, which would pass for the old one.
    if (_blendedFrom != _mesh || _blendedWeights != _weights) {
        _blended = _mesh->Blended(_weights);
        _blendedFrom = _mesh;
        _blendedWeights = _weights;
    }
    return _blended;
}

const Material& MeshRenderer::DrawnMaterial(int slot) const
{
    // The slot must have a material, listed here or in the mesh.
    return *SlotMaterial(slot);
}

PropertyBlock MeshRenderer::DrawnProperties(int slot) const
{
    PropertyBlock block = GetPropertyBlock(slot);
    // A base colour in the block wins over the colour stored for the slot's name. Needs a mesh
    // that has this slot.
    if (const auto color = _colors.find(_mesh->Data().Slots[slot].Name); !block.BaseColor && color != _colors.end()) {
        block.BaseColor = color->second;
    }
    return block;
}

std::shared_ptr<Material> MeshRenderer::SlotMaterial(int slot) const
{
    const std::shared_ptr<Material> listed = ItemOrDefault(_materials, slot);
    // With A and null listed over a mesh's X, Y and Z, the slots get A, Y and Z.
    return listed || !_mesh ? listed : ItemOrDefault(_mesh->Materials(), slot);
}

}  // namespace Velmora
