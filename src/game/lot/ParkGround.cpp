/*
 * Lays a single quad as a backdrop, sized from the metrics' `VisibleRect`. The mesh is computed
 * once in `Build`, so the camera fit must have set that rectangle before.
 */
#include "game/lot/ParkGround.h"

#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "game/lot/FloorMesh.h"
#include "game/lot/Metrics.h"

namespace Velmora {

VELMORA_COMPONENT(ParkGround);

MeshData ParkGround::CreateGroundMesh(const Metrics& metrics)
{
    constexpr float Depth = 0.01f;

    const Rect& view = metrics.VisibleRect;
    const Rect quad = Rect::FromCorners(view.Min(), {view.XMax(), metrics.GetExitPosition().y});
    MeshData mesh;
    mesh.Indices.assign(FloorMesh::Clockwise.begin(), FloorMesh::Clockwise.end());
    for (const Vec2& uv : FloorMesh::UnitSquare) {
        // The rectangle's second axis goes into the local y, so the quad lies flat only if its
        // node is turned.
        mesh.Vertices.push_back({.Position = {quad.At(uv), Depth}, .Normal = -Axis::Forward, .Uv = uv});
    }
    return mesh;
}

void ParkGround::Build(const Metrics& metrics)
{
    GetNode().Require<MeshRenderer>().SetSharedMesh(std::make_shared<Mesh>(CreateGroundMesh(metrics)));
}

}  // namespace Velmora
