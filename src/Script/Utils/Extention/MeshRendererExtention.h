// Setting and copying what a mesh renderer draws.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils::MeshRendererExtention {

// Sets, clears or copies the mesh and materials of a renderer through its shared setters. Clearing
// is setting with two nulls, and copying from a node first looks up that node's renderer and hands
// it to the other overload.
inline void SetSharedContent(MeshRenderer& renderer, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
{
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterials({std::move(material)});
}

inline void ClearSharedContent(MeshRenderer& renderer)
{
    // Passes a list of one null material, not an empty list.
    SetSharedContent(renderer, nullptr, nullptr);
}

inline void SyncSharedContent(MeshRenderer& to, Ref<MeshRenderer> from, bool isSyncMesh = true,
                              bool isSyncMaterial = true)
{
    // A null source leaves the target as it was, whatever the flags say.
    if (from && isSyncMesh) {
        to.SetSharedMesh(from->SharedMesh());
    }
    if (from && isSyncMaterial) {
        to.SetSharedMaterials(from->SharedMaterials());
    }
}

inline void SyncSharedContent(MeshRenderer& to, const Node& from, bool isSyncMesh = true, bool isSyncMaterial = true)
{
    SyncSharedContent(to, from.Get<MeshRenderer>(), isSyncMesh, isSyncMaterial);
}

}  // namespace Velmora::Script::Utils::MeshRendererExtention
