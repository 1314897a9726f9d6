// One node's mesh renderer, with what it takes to dress it like another's.
#pragma once

#include "Script/Utils/Materials/MaterialPropertyColorSetter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Game {

/// Around no node, or one without a renderer, it is invalid and changes nothing.
class MeshCompEx {
public:
    /// What `UpdateFrom` gives when it could do nothing.
    static constexpr int NotUpdated = -1;

    explicit MeshCompEx(Node* go, bool isConvertSharedMaterialsToPropertyColorMatsWhenUpdate = false);

    bool IsValid() const { return static_cast<bool>(_meshRenderer); }
    bool CheckValid(const MeshCompEx& other) const { return IsValid() && other.IsValid(); }
    Node* Go() const { return _meshRenderer ? &_meshRenderer->GetNode() : nullptr; }
    MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }
    Utils::MaterialPropertyColorSetter& ColorSetter() { return _colorSetter; }

    // What the renderer had at first, or was last given through these setters.
    const MeshRenderer::MaterialList& SharedMats() const { return _sharedMats; }
    void SetSharedMaterials(MeshRenderer::MaterialList materials);
    const std::shared_ptr<Mesh>& SharedMeshIns() const { return _sharedMesh; }
    void SetSharedMeshIns(std::shared_ptr<Mesh> mesh);

    void UpdateSharedMesh(const MeshCompEx& other);
    /// Takes the other's mesh and materials. Returns how many colour sets were processed.
    int UpdateFrom(const MeshCompEx& other);
    int UpdateFrom(const MeshCompEx& other, Utils::ColorSetList colorSets, bool dontFindIfNoColorSet);

    // These two change the renderer, and not what is remembered of it.
    void ClearSharedContent();
    void SyncSharedContent(const Node& goOther);

private:
    Ref<MeshRenderer> _meshRenderer;
    Utils::MaterialPropertyColorSetter _colorSetter;
    MeshRenderer::MaterialList _sharedMats;
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Velmora::Script::Game

namespace Velmora {
using Script::Game::MeshCompEx;
}
