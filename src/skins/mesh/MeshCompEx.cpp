/*
 * Wraps a node's mesh renderer and remembers the mesh and materials given to it, so that one
 * instance can serve as the model for another. Changes go to the renderer if there is one.
 * `UpdateFrom` copies the mesh first and then leaves the colours to the colour setter.
 */
#include "skins/mesh/MeshCompEx.h"

#include "Script/Utils/Extention/MeshRendererExtention.h"

namespace Velmora::Script::Game {

// A null node, or one without a renderer, is allowed: the mesh and materials then start out unset.
MeshCompEx::MeshCompEx(Node* go, bool isConvertSharedMaterialsToPropertyColorMatsWhenUpdate)
    : _meshRenderer(go ? go->Get<MeshRenderer>() : nullptr),
      _colorSetter(_meshRenderer, isConvertSharedMaterialsToPropertyColorMatsWhenUpdate)
{
    if (_meshRenderer) {
        _sharedMats = _meshRenderer->SharedMaterials();
        _sharedMesh = _meshRenderer->SharedMesh();
    }
}

void MeshCompEx::SetSharedMaterials(MeshRenderer::MaterialList materials)
{
    // Remembered even without a renderer; the same goes for the mesh below.
    _sharedMats = std::move(materials);
    if (_meshRenderer) {
        _meshRenderer->SetSharedMaterials(_sharedMats);
    }
}

void MeshCompEx::SetSharedMeshIns(std::shared_ptr<Mesh> mesh)
{
    _sharedMesh = std::move(mesh);
    if (_meshRenderer) {
        _meshRenderer->SetSharedMesh(_sharedMesh);
    }
}

void MeshCompEx::UpdateSharedMesh(const MeshCompEx& other)
{
    if (CheckValid(other)) {
        SetSharedMeshIns(other._sharedMesh);
    }
}

// Returns the colour setter's result, which `CarMeshSkin` compares with its number of sets, or
// `NotUpdated` if the two don't fit. The model's materials go to the colour setter only;
// `_sharedMats` here stays as it was.
int MeshCompEx::UpdateFrom(const MeshCompEx& other)
{
    UpdateSharedMesh(other);
    return CheckValid(other) ? _colorSetter.UpdatePropertyColorsFrom(other._sharedMats) : NotUpdated;
}

int MeshCompEx::UpdateFrom(const MeshCompEx& other, Utils::ColorSetList colorSets, bool dontFindIfNoColorSet)
{
    // Both settings must be in place before the update reads them. They also remain afterwards, so
    // a later call of the short overload works with the same sets.
    _colorSetter.ColorSets = std::move(colorSets);
    _colorSetter.IsDontFindIfNoColorSet = dontFindIfNoColorSet;
    return UpdateFrom(other);
}

// Acts on the renderer alone. The remembered mesh and materials stay, so this instance can still
// be a model for others.
void MeshCompEx::ClearSharedContent()
{
    if (_meshRenderer) {
        Utils::MeshRendererExtention::ClearSharedContent(*_meshRenderer);
    }
}

// Here too the remembered mesh and materials are left alone, so they may differ from what the
// renderer shows afterwards.
void MeshCompEx::SyncSharedContent(const Node& goOther)
{
    if (_meshRenderer) {
        Utils::MeshRendererExtention::SyncSharedContent(*_meshRenderer, goOther);
    }
}

}  // namespace Velmora::Script::Game
