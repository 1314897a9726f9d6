/*
 * Describes three sync components for reflection and supplies the copying step of each. DoSync in
 * their base checks SyncFrom, the target and DisableSync before it calls InnerSync, so these
 * bodies can rely on both objects being there.
 */
#include "Script/Utils/Sync/SyncComponents.h"

#include "Script/Utils/Extention/MeshRendererExtention.h"
#include "Script/Utils/Extention/TransformExtention.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(SyncCameraViewSize);
VELMORA_COMPONENT(SyncMeshRenderer);
VELMORA_COMPONENT(SyncTransform);

namespace {

// Registers the fields that the sync components share and returns the builder, so that
// SyncTransform can chain its own flags after them.
template <class Sync>
TypeBuilder<Sync>& DescribeSource(TypeBuilder<Sync>& type)
{
    return type.Field("SyncFrom", &Sync::SyncFrom)
        .Field("Timing", &Sync::Timing)
        .Field("DisableSync", &Sync::DisableSync);
}

}  // namespace

void SyncCameraViewSize::Describe(TypeBuilder<SyncCameraViewSize>& type)
{
    DescribeSource(type);
}

void SyncCameraViewSize::InnerSync(Camera& to, Camera& from)
{
    // Both values are copied whichever projection the two cameras share, so the one not in use is
    // kept equal too.
    if (to.IsOrthographic() == from.IsOrthographic()) {
        to.SetFieldOfView(from.FieldOfView());
        to.SetOrthographicSize(from.OrthographicSize());
    }
}

void SyncMeshRenderer::Describe(TypeBuilder<SyncMeshRenderer>& type)
{
    DescribeSource(type);
}

void SyncMeshRenderer::InnerSync(MeshRenderer& to, MeshRenderer& from)
{
    MeshRendererExtention::SyncSharedContent(to, &from);
}

void SyncTransform::Describe(TypeBuilder<SyncTransform>& type)
{
    DescribeSource(type)
        .Field("IsSyncPosition", &SyncTransform::IsSyncPosition)
        .Field("IsSyncRotation", &SyncTransform::IsSyncRotation)
        .Field("IsSyncScale", &SyncTransform::IsSyncScale);
}

void SyncTransform::InnerSync(Node& to, Node& from)
{
    // The flags work independently; with their defaults only the position follows.
    TransformExtention::SyncWorldTransform(to, from, IsSyncPosition, IsSyncRotation, IsSyncScale);
}

}  // namespace Velmora::Script::Utils
