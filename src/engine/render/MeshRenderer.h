// Draws a mesh at its node. With no materials listed, each slot looks as the model describes it.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <vector>

namespace Velmora {

enum class ShadowCasting { On, Off, Only };
VELMORA_ENUM(ShadowCasting, On, Off, Only);

class MeshRenderer final : public Drawable {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The list that was authored or set; without one, the mesh's own. A slot with no entry, or an empty one, is drawn
    /// with the mesh's own material.
    const MaterialList& SharedMaterials() const;
    void SetSharedMaterials(MaterialList materials);
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// A slot's material for this renderer alone, copied from the shared one when first asked for.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);

    PropertyBlock GetPropertyBlock(int slot) const;
    void SetPropertyBlock(int slot, const PropertyBlock& block);
    void ClearPropertyBlock(int slot) { SetPropertyBlock(slot, {}); }

    ShadowCasting Shadows() const { return _shadows; }
    void SetShadows(ShadowCasting shadows) { _shadows = shadows; }

    int BlendShapeCount() const { return _mesh ? _mesh->BlendShapeCount() : 0; }
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    Bounds WorldBounds() const;

    /// The mesh with its blend shapes applied.
    const std::shared_ptr<Mesh>& DrawnMesh() const;

    /// The material that a slot is drawn with, and the values that replace its own.
    const Material& DrawnMaterial(int slot) const;
    PropertyBlock DrawnProperties(int slot) const;

private:
    std::shared_ptr<Material> SlotMaterial(int slot) const;

    std::shared_ptr<Mesh> _mesh;
    MaterialList _materials;
    std::map<std::string, Color> _colors;  // By the name of the slot.
    ShadowCasting _shadows = ShadowCasting::On;
    std::vector<float> _weights;

    MaterialList _ownMaterials;
    std::vector<PropertyBlock> _blocks;
    mutable std::shared_ptr<Mesh> _blended;
    mutable std::shared_ptr<Mesh> _blendedFrom;  // A clip can exchange the mesh without going through the setter.
    mutable std::vector<float> _blendedWeights;
};

}  // namespace Velmora
